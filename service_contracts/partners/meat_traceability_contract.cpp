/*
 * Describes a one-operation SOAP interface as constant tables and registers it for invocation.
 * info() links the parameter table to the operation and the operation to the descriptor;
 * registerContract() hands that one descriptor to each of its three calls, so namespace, action
 * and document option all attach to the same interface.
 */
#include "service_contracts/partners/meat_traceability_contract.h"

#include "service_contracts/wire_types/provider_hosts.h"

namespace quelm::service_contracts::partners::WSIntegracaoSafeTrace {

namespace {
constexpr soap::TypeRef kWideString = &soap::typeOf<soap::WideString>;
}

const soap::InterfaceInfo& LeitorCarnesWS::info() {
    // Static storage is required: the descriptor is returned by reference and refers to these
    // tables after info() has returned.
    static constexpr soap::ParameterInfo xmlParameters[] = {
        {"xml", kWideString}, {"codigoEmpresa", kWideString}, {"senha", kWideString}};
    // The operation and its first parameter are both called xml; the last entry is the result
    // type.
    static constexpr soap::OperationInfo operations[] = {{"xml", xmlParameters, kWideString}};
    static constexpr soap::InterfaceInfo descriptor{
        "LeitorCarnesWS", "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}", &kContractScope, operations};
    return descriptor;
}

std::string targetNamespace() { return "http://" + std::string(kTraceabilityProviderHost) + "/"; }

void registerContract(soap::Registries& registries) {
    const soap::InterfaceInfo& reader = LeitorCarnesWS::info();
    registries.invocation.registerInterface(reader, targetNamespace(), "UTF-8");
    registries.invocation.registerDefaultSOAPAction(reader, "");
    registries.invocation.registerInvokeOptions(reader, soap::InvokeOption::ioDocument);
}

}  // namespace quelm::service_contracts::partners::WSIntegracaoSafeTrace
