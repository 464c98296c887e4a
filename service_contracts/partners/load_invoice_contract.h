#pragma once
// The load-invoice service's contract (unit WSNFe): the interface INFe, 34
// operations through which the electronic invoices of loads and orders are
// integrated, listed, linked, cancelled and removed, their delivery receipts
// and images sent and fetched, and the cancellation of an order requested;
// with its 174 classes, 30 arrays and 50 enumerations
// (load_invoice_contract_types.h). Registered at module load; nothing calls
// it.
#include <array>
#include <span>

#include "platform/soap/data_contract.h"
#include "platform/soap/operation_registration.h"
#include "platform/soap/registries.h"
#include "platform/soap/type_registration.h"

namespace quelm::service_contracts::partners::WSNFe {

QUELM_SOAP_CONTRACT_SCOPE("WSNFe")

// The service publishes no interface identifier: the descriptor keeps it
// empty, and nothing keys on it. Every operation answers with a result
// envelope of ZUR.WebService.
QUELM_SOAP_INTERFACE(INFe)

// The contract's types in registration order: the rows of the three steps
// below, one after the other.
std::span<const soap::TypeRegistration> typeRegistrations();

// The service's three type-registration steps, in order (107, 106 and 73
// registry calls with their item names); each a part of typeRegistrations().
std::array<std::span<const soap::TypeRegistration>, 3> typeRegistrationSteps();

// What INFe registers per operation: method entries 0x0005 and return
// elements 0x0004 in ZUR.WebService; strings and the [nillable] date-time
// 0x0004 without namespace; classes 0x0004 with their type's namespace,
// arrays (of classes or strings) also with their item name; the
// [not nillable] byte streams 0 in the message namespace; Integer and
// decimal parameters nothing.
const soap::ParameterPolicy& parameterPolicy();

// The unit's registrations, in order (405 calls): the interface in the
// default service namespace with encoding "utf-8", its default SOAP action
// (that namespace + "INFe/%operationName%"), the document invoke option; the
// operations (soap::registerOperations); then the three type steps
// (soap::registerTypes).
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::partners::WSNFe
