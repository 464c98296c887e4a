#include "service_contracts/cargo/cargo_contract.h"

#include "service_contracts/wire_types/provider_parameter_policy.h"

namespace quelm::service_contracts::cargo::WSCargas {

const soap::ParameterPolicy& parameterPolicy() { return kProviderParameterPolicy; }

void registerContract(soap::Registries& registries) {
    registries.invocation.registerStaticDocumentLiteralService(ICargas::info(), parameterPolicy(), typeRegistrations());
    registries.types.registerStaticTable(typeRegistrations());
}

}  // namespace quelm::service_contracts::cargo::WSCargas
