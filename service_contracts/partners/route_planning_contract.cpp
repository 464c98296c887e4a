/*
 * Describes a route-planning interface of three string-only operations and registers it in the
 * document style. info() builds the constant tables and returns their descriptor by reference;
 * registerContract() uses it for all three calls and derives both the interface namespace and the
 * action pattern from one default namespace string.
 */
#include "service_contracts/partners/route_planning_contract.h"

#include <string>

#include "platform/soap/namespaces.h"

namespace quelm::service_contracts::partners::U_RoterizacaoVisilogWS {

namespace {
constexpr soap::TypeRef kString = &soap::typeOf<soap::String>;
}

const soap::InterfaceInfo& VisiLog_Rotas_PRO_WSSoap::info() {
    static constexpr soap::ParameterInfo getRotas[] = {
        {"SeacAut", kString}, {"Lote", kString}, {"status", kString}, {"codRota", kString}, {"date", kString}};
    static constexpr soap::ParameterInfo deletePedidosLote[] = {
        {"SeacAut", kString}, {"Lote", kString}, {"Justificativa", kString}};
    // Differs from getRotas in its end: the single date gives way to the pair dateI and dateF.
    static constexpr soap::ParameterInfo getRotasPer[] = {{"SeacAut", kString}, {"Lote", kString},
                                                          {"status", kString},  {"codRota", kString},
                                                          {"dateI", kString},   {"dateF", kString}};
    static constexpr soap::OperationInfo operations[] = {
        {"getRotas", getRotas, kString},
        {"deletePedidosLote", deletePedidosLote, kString},
        {"getRotasPer", getRotasPer, kString},
    };
    static constexpr soap::InterfaceInfo descriptor{
        "VisiLog_Rotas_PRO_WSSoap", "{9077118E-58D1-808B-0617-66BCB229FBDB}", &kContractScope, operations};
    return descriptor;
}

void registerContract(soap::Registries& registries) {
    // An owning string is made because the action pattern below is built by concatenation.
    const std::string nameSpace(soap::kDefaultServiceNamespace);
    const soap::InterfaceInfo& visilog = VisiLog_Rotas_PRO_WSSoap::info();
    registries.invocation.registerInterface(visilog, nameSpace, "utf-8");
    // Nothing is inserted between the two parts, so any separator has to be the namespace's own
    // last character.
    registries.invocation.registerDefaultSOAPAction(visilog, nameSpace + "%operationName%");
    // Switches the interface to the document style; the call needs the interface registered above.
    registries.invocation.registerInvokeOptions(visilog, soap::InvokeOption::ioDocument);
}

}  // namespace quelm::service_contracts::partners::U_RoterizacaoVisilogWS
