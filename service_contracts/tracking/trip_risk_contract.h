#pragma once
// The trip risk-management provider's contract (unit ApisulLog): a trip is
// registered as an SMP with its drivers, vehicles, trackers and route
// points, looked up, listed, cancelled, finished, re-planned or extended with
// points; a trip can be pre-registered (pre-SMP) and its loading updated;
// load types and trip plans can be queried. The interface ISMP with 12
// operations, 19 arrays and 88 classes in seven data-contract namespaces
// (trip_risk_contract_types.h); no enumerations. Registered at module load;
// nothing calls it. The access token is a plain operation parameter; the
// contract stores no credential.
#include <span>

#include "platform/soap/data_contract.h"
#include "platform/soap/operation_registration.h"
#include "platform/soap/registries.h"
#include "platform/soap/type_registration.h"

namespace quelm::service_contracts::tracking::ApisulLog {

QUELM_SOAP_CONTRACT_SCOPE("ApisulLog")

// {5B2B023F-CFF0-626F-907F-6461A5C8AB92}; the first parameter of every
// operation is the Integer `token`; each answers with a class of the return
// chain RetornoModelo2 <- RetornoMensagemModelo2.
QUELM_SOAP_INTERFACE(ISMP)

// The 107 types in registration order, arrays and classes interleaved; each
// numbered class under its own name with its namesake's XML name.
std::span<const soap::TypeRegistration> typeRegistrations();

// What ISMP registers per operation: the method entry 0x0005; the class or
// array parameter 0x0004 with its type's namespace (the array with its item
// name); the return element 0x0004 in its result class's namespace; nothing
// for the Integer `token` and the Int64 `idSMP`.
const soap::ParameterPolicy& parameterPolicy();

// The unit's registrations, in order (174 calls): the interface in the
// default service namespace with encoding "utf-8", its default SOAP action
// (that namespace + "ISMP/%operationName%"), the document invoke option; the
// operations (soap::registerOperations); then the types (soap::registerTypes),
// with their 29 item names.
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::tracking::ApisulLog
