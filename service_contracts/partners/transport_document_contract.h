#pragma once
// The transport-document service's contract (unit WSCTe): the interface
// ICTe, 42 operations through which the electronic transport documents are
// queried, confirmed, corrected, annulled and paid, their invoices, titles
// and insurance endorsements queried, and earlier documents and their XML
// files sent; with its 119 classes, 49 arrays and 62 enumerations
// (transport_document_contract_types.h). Registered at module load; nothing
// calls it.
#include <span>

#include "platform/soap/data_contract.h"
#include "platform/soap/operation_registration.h"
#include "platform/soap/registries.h"
#include "platform/soap/type_registration.h"

namespace quelm::service_contracts::partners::WSCTe {

QUELM_SOAP_CONTRACT_SCOPE("WSCTe")

// {34419398-8DEB-8BCA-3692-08ABF2F5E622}; every operation answers with a
// result envelope of ZUR.WebService.
QUELM_SOAP_INTERFACE(ICTe)

// The contract's types in registration order (402 registry calls with the
// item names registerTypes() adds right after each class): the arrays, the
// enumerations, then each type class right before its element class.
std::span<const soap::TypeRegistration> typeRegistrations();

// What ICTe registers per operation: method entries 0x0005 and return
// elements 0x0004 in ZUR.WebService; strings 0x0004 without namespace;
// classes 0x0004 with their type's namespace, arrays also with their item
// name; the [not nillable] tipoDocumentoRetorno and byte stream 0 with their
// type's namespace; Integer and decimal parameters nothing.
const soap::ParameterPolicy& parameterPolicy();

// The unit's registrations, in order (557 calls): the interface in the
// default service namespace with encoding "utf-8", its default SOAP action
// (that namespace + "ICTe/%operationName%"), the document invoke option; the
// operations (soap::registerOperations); then the types
// (soap::registerTypes).
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::partners::WSCTe
