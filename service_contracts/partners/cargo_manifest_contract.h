#pragma once
// The cargo-manifest service's contract (unit WSMDFe): the interface IMDFe,
// 11 operations through which electronic cargo manifests are searched,
// issued, closed and followed up (the manual and waterway manifests
// included), with its 94 classes, 17 arrays and 32 enumerations
// (cargo_manifest_contract_types.h). Registered at module load after the
// load-invoice contract; nothing calls it.
#include <span>

#include "platform/soap/data_contract.h"
#include "platform/soap/operation_registration.h"
#include "platform/soap/registries.h"
#include "platform/soap/type_registration.h"

namespace quelm::service_contracts::partners::WSMDFe {

QUELM_SOAP_CONTRACT_SCOPE("WSMDFe")

// {5C66A51F-2581-396D-29FE-2EF0CA825275}; every operation answers with a
// result envelope of ZUR.WebService.
QUELM_SOAP_INTERFACE(IMDFe)

// The contract's types in the service's registration order (164 registry
// calls with the item names registerTypes() adds right after each class).
std::span<const soap::TypeRegistration> typeRegistrations();

// What IMDFe registers per operation: method entries 0x0005 and return
// elements 0x0004 in ZUR.WebService; strings 0x0004 without namespace;
// classes 0x0004 with their type's namespace; the [not nillable] enumeration
// and byte-stream parameters 0 with their type's namespace; Integer and
// date-time parameters nothing.
const soap::ParameterPolicy& parameterPolicy();

// The unit's registrations, in order (206 calls): the interface in the
// default service namespace with encoding "utf-8", its default SOAP action
// (that namespace + "IMDFe/%operationName%"), the document invoke option;
// the operations (soap::registerOperations); then the types
// (soap::registerTypes).
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::partners::WSMDFe
