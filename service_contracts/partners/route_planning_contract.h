#pragma once
// Route-planning contract (unit U_RoterizacaoVisilogWS): the document-style
// interface VisiLog_Rotas_PRO_WSSoap (routes of a batch, removal of a batch's
// orders). Registered at module load; nothing calls it.
#include "platform/soap/data_contract.h"
#include "platform/soap/registries.h"

namespace quelm::service_contracts::partners::U_RoterizacaoVisilogWS {

QUELM_SOAP_CONTRACT_SCOPE("U_RoterizacaoVisilogWS")

// getRotas(SeacAut, Lote, status, codRota, date: string): string
// deletePedidosLote(SeacAut, Lote, Justificativa: string): string
// getRotasPer(SeacAut, Lote, status, codRota, dateI, dateF: string): string
QUELM_SOAP_INTERFACE(VisiLog_Rotas_PRO_WSSoap)

// The unit's registrations, in order: the interface in the default service
// namespace ("utf-8"), the action pattern "<namespace>%operationName%", the
// document invoke option (3 calls).
void registerContract(soap::Registries& registries);

}  // namespace quelm::service_contracts::partners::U_RoterizacaoVisilogWS
