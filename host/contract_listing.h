#pragma once
// The listing of `quelm-host contracts`: what the SOAP registries hold, one
// contract (unit) at a time, so that an integrator can hold a contract
// against the partner's published description. docs/quelm-host-contracts.md
// describes the format.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/soap/registries.h"

namespace quelm::host {

// The units that registered anything, in registration order.
std::vector<std::string> registeredContracts(const soap::Registries& registries);

// Writes the listing of every registered contract, or of the one named
// `unitName`. Raises quelm::Exception when no registered contract has that name.
void writeContracts(const soap::Registries& registries, const std::optional<std::string>& unitName,
                    std::ostream& out);

}  // namespace quelm::host
