#include "service_contracts/cargo/cargo_contract.h"

#include <string>

#include "platform/soap/namespaces.h"

namespace quelm::service_contracts::cargo::WSCargas {

const soap::ParameterPolicy& parameterPolicy() {
    static constexpr soap::ParameterPolicy policy{
        .methodFlags = soap::kOptional | soap::kNillable,
        .returnFlags = soap::kNillable,
        .text = {true, soap::kNillable, false},
        .object = {true, soap::kNillable, true},
        .array = {true, soap::kNillable, true},
        .value = {false, 0, false},
        .nillable = {true, soap::kNillable, false},
        .notNillable = {true, 0, true},
    };
    return policy;
}

void registerContract(soap::Registries& registries) {
    const soap::InterfaceInfo& cargas = ICargas::info();
    const std::string nameSpace(soap::kDefaultServiceNamespace);
    registries.invocation.registerInterface(cargas, nameSpace, "utf-8");
    registries.invocation.registerDefaultSOAPAction(cargas, nameSpace + "ICargas/%operationName%");
    registries.invocation.registerInvokeOptions(cargas, soap::InvokeOption::ioDocument);
    soap::registerOperations(registries.invocation, cargas, parameterPolicy(), typeRegistrations());
    soap::registerTypes(registries.types, typeRegistrations());
}

}  // namespace quelm::service_contracts::cargo::WSCargas
