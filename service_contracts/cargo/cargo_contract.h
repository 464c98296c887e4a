#pragma once
// The cargo integration service's contract (unit WSCargas): the interface
// ICargas, 101 operations through which an outside system exchanges loads,
// orders, loadings, bookings, cancellations, toll vouchers, freight values
// and transport documents, with its 468 classes, 89 arrays and 91
// enumerations (cargo_contract_types.h). Registered at module load, first of all
// contracts; nothing calls it.
#include <span>

#include "platform/soap/data_contract.h"
#include "platform/soap/operation_registration.h"
#include "platform/soap/registries.h"
#include "platform/soap/type_registration.h"

namespace quelm::service_contracts::cargo::WSCargas {

QUELM_SOAP_CONTRACT_SCOPE("WSCargas")

// Identifier {84AE44A1-D31A-3469-0250-07F89224BC94}; every operation answers
// with a result envelope of ZUR.WebService.
QUELM_SOAP_INTERFACE(ICargas)

// The contract's types in registration order (type_registrations.cpp): the
// 89 arrays, the 91 enumerations, then the classes namespace by namespace,
// each type class directly followed by its global-element class.
std::span<const soap::TypeRegistration> typeRegistrations();

// What ICargas registers per operation: method entries 0x0005 and return
// elements 0x0004 in ZUR.WebService; strings 0x0004 without namespace;
// classes and arrays 0x0004 with their type's namespace (arrays with their
// item name); [nillable] Boolean and decimal parameters 0x0004 without
// namespace; the [not nillable] enumeration parameter 0 with its namespace;
// other Integer, Boolean and decimal parameters nothing.
const soap::ParameterPolicy& parameterPolicy();

// The unit's registrations, in order: the interface in the default service
// namespace with encoding "utf-8", its default SOAP action (that namespace +
// "ICargas/%operationName%"), the document invoke option; the operations
// (soap::registerOperations); then the types (soap::registerTypes).
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::cargo::WSCargas
