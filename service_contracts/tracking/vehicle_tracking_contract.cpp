// The vehicle-tracking contract's registration (unit WSIntegracaoRavex): the
// three bindings of the service, then the types in the provider's order.
#include "service_contracts/tracking/vehicle_tracking_contract.h"

#include <string>

#include "service_contracts/tracking/vehicle_tracking_contract_types.h"

namespace quelm::service_contracts::tracking::WSIntegracaoRavex {

namespace {

using soap::typeOf;

// Each numbered twin comes before its namesake, except ReturnDataset2, which
// directly follows ReturnDataset; registerTypes() adds each class's item
// names right after it.
constexpr soap::TypeRegistration kTypes[] = {
    {&typeOf<sgrRetornaReservasClienteResult2>, kTrackingNamespace, "sgrRetornaReservasClienteResult"},
    {&typeOf<ReturnDataset>, kTrackingNamespace, "ReturnDataset"},
    {&typeOf<ReturnDataset2>, kTrackingNamespace, "ReturnDataset"},
    {&typeOf<ArrayOfEntrega>, kTrackingNamespace, "ArrayOfEntrega"},
    {&typeOf<ArrayOfTable1>, kTrackingNamespace, "ArrayOfTable1"},
    {&typeOf<sgrRetornaReservasCliente>, kTrackingNamespace, "sgrRetornaReservasCliente"},
    {&typeOf<sgrRetornaReservasClienteResult>, kTrackingNamespace, "sgrRetornaReservasClienteResult"},
    {&typeOf<ArrayOfDestinatarioProgramacao>, kTrackingNamespace, "ArrayOfDestinatarioProgramacao"},
    {&typeOf<sgrAdicionarProgramacaoResult>, kTrackingNamespace, "sgrAdicionarProgramacaoResult"},
    {&typeOf<Retorno2>, kTrackingNamespace, "Retorno"},
    {&typeOf<Retorno>, kTrackingNamespace, "Retorno"},
    {&typeOf<Table1>, kTrackingNamespace, "Table1"},
    {&typeOf<sgrCancelaProgramacaoResult2>, kTrackingNamespace, "sgrCancelaProgramacaoResult"},
    {&typeOf<sgrCancelaProgramacaoResult>, kTrackingNamespace, "sgrCancelaProgramacaoResult"},
    {&typeOf<sgrEditarProgramacaoResult>, kTrackingNamespace, "sgrEditarProgramacaoResult"},
    {&typeOf<programacao>, kTrackingNamespace, "programacao"},
    {&typeOf<DestinatarioProgramacao>, kTrackingNamespace, "DestinatarioProgramacao"},
    {&typeOf<Viagem>, kTrackingNamespace, "Viagem"},
    {&typeOf<ArrayOfAnomalia2>, kTrackingNamespace, "ArrayOfAnomalia"},
    {&typeOf<ArrayOfAnomalia>, kTrackingNamespace, "ArrayOfAnomalia"},
    {&typeOf<ArrayOfItemAnomalia>, kTrackingNamespace, "ArrayOfItemAnomalia"},
    {&typeOf<Anomalia>, kTrackingNamespace, "Anomalia"},
    {&typeOf<CoordenadaRoteiro>, kTrackingNamespace, "CoordenadaRoteiro"},
    {&typeOf<Indicadores>, kTrackingNamespace, "Indicadores"},
    {&typeOf<ArrayOfCoordenadaRoteiro>, kTrackingNamespace, "ArrayOfCoordenadaRoteiro"},
    {&typeOf<RoteiroViagem>, kTrackingNamespace, "RoteiroViagem"},
    {&typeOf<ArrayOfEntregaPlanejada>, kTrackingNamespace, "ArrayOfEntregaPlanejada"},
    {&typeOf<ViagemPlanejada>, kTrackingNamespace, "ViagemPlanejada"},
    {&typeOf<EntregaPlanejada>, kTrackingNamespace, "EntregaPlanejada"},
    {&typeOf<StatusVeiculo2>, kTrackingNamespace, "StatusVeiculo"},
    {&typeOf<StatusVeiculo>, kTrackingNamespace, "StatusVeiculo"},
    {&typeOf<ItemAnomalia>, kTrackingNamespace, "ItemAnomalia"},
    {&typeOf<ArrayOfNotaEntregue2>, kTrackingNamespace, "ArrayOfNotaEntregue"},
    {&typeOf<ArrayOfNotaEntregue>, kTrackingNamespace, "ArrayOfNotaEntregue"},
    {&typeOf<NotaEntregue>, kTrackingNamespace, "NotaEntregue"},
    {&typeOf<ArrayOfIndicadores>, kTrackingNamespace, "ArrayOfIndicadores"},
    {&typeOf<Pessoa>, kTrackingNamespace, "Pessoa"},
    {&typeOf<Motorista>, kTrackingNamespace, "Motorista"},
    {&typeOf<Item>, kTrackingNamespace, "Item"},
    {&typeOf<ArrayOfNotaFiscal>, kTrackingNamespace, "ArrayOfNotaFiscal"},
    {&typeOf<Entrega>, kTrackingNamespace, "Entrega"},
    {&typeOf<ArrayOfItem>, kTrackingNamespace, "ArrayOfItem"},
    {&typeOf<NotaFiscal>, kTrackingNamespace, "NotaFiscal"},
    {&typeOf<ArrayOfItemDevolucao>, kTrackingNamespace, "ArrayOfItemDevolucao"},
    {&typeOf<RetornoDevolucao>, kTrackingNamespace, "RetornoDevolucao"},
    {&typeOf<ItemDevolucao>, kTrackingNamespace, "ItemDevolucao"},
    {&typeOf<ArrayOfRetornoDevolucao2>, kTrackingNamespace, "ArrayOfRetornoDevolucao"},
    {&typeOf<ArrayOfRetornoDevolucao>, kTrackingNamespace, "ArrayOfRetornoDevolucao"},
    {&typeOf<Cliente>, kTrackingNamespace, "Cliente"},
    {&typeOf<Transportadora>, kTrackingNamespace, "Transportadora"},
    {&typeOf<Produto>, kTrackingNamespace, "Produto"},
};

}  // namespace

// The span points straight into kTypes, which is constexpr data at namespace scope, so it stays
// valid for the whole run and callers may keep it without copying. Its length comes from the array
// itself: a row added to kTypes is picked up here, but the counts written in the header's comments
// have to be changed by hand.
std::span<const soap::TypeRegistration> typeRegistrations() { return kTypes; }

// The call total in the header adds up as 3 for the SOAP binding, 2 for each HTTP binding, 51
// types and 6 item names: 3 + 4 + 51 + 6 = 64. Bindings go to registries.invocation and types to
// registries.types, and both are changed in place.
void registerContract(soap::Registries& registries) {
    // Built once as a std::string because it serves twice: as the namespace of all three bindings
    // and as the left side of the concatenation that forms the SOAP action.
    const std::string nameSpace = kTrackingNamespace.uri();
    const soap::InterfaceInfo& soapBinding = SiviraFullWebServiceSoap::info();
    // The interface is registered before its action and options, and the same InterfaceInfo object
    // is passed to all three calls, so they describe one binding.
    registries.invocation.registerInterface(soapBinding, nameSpace, "utf-8");
    // The text between the percent signs is passed on unexpanded. One template therefore covers
    // all 27 operations, and a new operation needs no line of its own here.
    registries.invocation.registerDefaultSOAPAction(soapBinding, nameSpace + "/%operationName%");
    // Only the SOAP binding gets this option. It matches the document/literal style noted at the
    // interface's declaration, and the GET and POST bindings in the loop below go without it.
    registries.invocation.registerInvokeOptions(soapBinding, soap::InvokeOption::ioDocument);
    // The list holds pointers because an initializer list cannot hold references; taking the
    // address also avoids copying the descriptions. GET comes first, so the registration order is
    // SOAP, GET, POST.
    for (const soap::InterfaceInfo* httpBinding :
         {&SiviraFullWebServiceHttpGet::info(), &SiviraFullWebServiceHttpPost::info()}) {
        // Namespace and encoding repeat those of the SOAP binding, so only the InterfaceInfo tells
        // the three registrations apart.
        registries.invocation.registerInterface(*httpBinding, nameSpace, "utf-8");
        registries.invocation.registerDefaultSOAPAction(*httpBinding, "");
    }
    // One call hands over the whole table, in row order. A new type needs its row in kTypes and no
    // change in this function.
    registries.types.registerStaticTable(typeRegistrations());
}

}  // namespace quelm::service_contracts::tracking::WSIntegracaoRavex
