#pragma once
// The vehicle-tracking provider's contract (unit WSIntegracaoRavex): trip and
// loading schedules, deliveries, drivers, carriers, products, route
// coordinates, returns and anomalies, vehicle status and performance
// indicators, through one service published with three bindings: SOAP
// (SiviraFullWebServiceSoap, 27 operations) and HTTP GET and POST (11
// operations each, every parameter text). 16 arrays and 35 classes
// (vehicle_tracking_contract_types.h), all in the tracking namespace.
// Registered at module load; nothing calls it. Login and password travel as
// plain operation parameters; the contract stores no credential.
#include <span>

#include "platform/soap/data_contract.h"
#include "platform/soap/registries.h"
#include "platform/soap/type_registration.h"
#include "service_contracts/wire_types/provider_hosts.h"

namespace quelm::service_contracts::tracking::WSIntegracaoRavex {

QUELM_SOAP_CONTRACT_SCOPE("WSIntegracaoRavex")

// The tracking namespace: "http://" + kTrackingProviderHost +
// "/sivirafull/Service.asmx"; every binding and every type of the contract
// lies in it.
inline constexpr soap::TypeNamespace kTrackingNamespace =
    soap::providerNamespace(kTrackingProviderHost, "/sivirafull/Service.asmx");

// {E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}; document/literal. Where a result
// has a numbered twin, this binding returns the twin (Retorno2, ...).
QUELM_SOAP_INTERFACE(SiviraFullWebServiceSoap)
// {B967EE7D-5068-8102-A688-E873E4CF59D9} and
// {6C49A10C-1583-6431-6EDC-3E776CC236E0}: the same 11 operations, every
// parameter a string, the unnumbered results.
QUELM_SOAP_INTERFACE(SiviraFullWebServiceHttpGet)
QUELM_SOAP_INTERFACE(SiviraFullWebServiceHttpPost)

// The 51 types in registration order, arrays and classes interleaved; a
// numbered twin under its own name with its namesake's XML name.
std::span<const soap::TypeRegistration> typeRegistrations();

// The unit's registrations, in order (64 calls): the SOAP binding (tracking
// namespace, "utf-8", default SOAP action the namespace + "/%operationName%",
// the document invoke option), then the HTTP GET and POST bindings (tracking
// namespace, "utf-8", an empty default SOAP action, no invoke option); no
// method or parameter data; then the types (soap::registerTypes), with their
// 6 item names.
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::tracking::WSIntegracaoRavex
