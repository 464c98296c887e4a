#pragma once
// Host names of partner providers whose published namespaces embed them.
//
// The contracts give these namespaces only by their form (an "http://" URI
// made of the provider's web-service host name, with or without a trailing
// "/"). The values below are placeholders under the reserved ".invalid"
// domain, so they can never reach a real host by accident. For production,
// set each one to the host name in the provider's published WSDL (the
// namespace registered must equal the provider's own, or its messages will
// not be recognised), and rebuild.
#include <string_view>

namespace quelm::service_contracts {

// Meat-traceability provider (LeitorCarnesWS): namespace "http://<host>/".
inline constexpr std::string_view kTraceabilityProviderHost = "traceability-provider.invalid";

// Freight-payment provider (WSTransacional): namespace "http://<host>", no path, no trailing "/".
inline constexpr std::string_view kFreightPaymentProviderHost = "freight-payment-provider.invalid";

// Vehicle-tracking provider (SiviraFullWebServiceSoap and its HTTP bindings):
// namespace "http://<host>/sivirafull/Service.asmx".
inline constexpr std::string_view kTrackingProviderHost = "tracking-provider.invalid";

}  // namespace quelm::service_contracts
