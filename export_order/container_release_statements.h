#pragma once
// The statements of the release of a container for expedition or invoicing
// and of the closing of the order's expedition.
#include <string>

namespace quelm::export_order {

// The container :id_container read afresh: TIPO_ESTUFAGEM, SEQUENCIAL_PEDIDO,
// NUMERO_NOTA (the first 100 characters of the sales order's output notes,
// null without sales order) and INICIOU_EXPEDICAO (lots picked for the sales
// order's items).
std::string ContainerReleaseStateSql();

// The release blocks (:id_invoice, :id_container): for expedition (flag 1)
// and for invoicing (flag 0); the undo of either (:id_container).
std::string ReleaseForExpeditionSql();
std::string ReleaseForInvoicingSql();
std::string UndoReleaseSql();

// The order :id_ordem_venda's expedition closed (:data_conclusao_expedicao,
// :usuario_conclusao_expedicao, situation 1) or reopened (all cleared,
// situation 0).
std::string CloseExpeditionSql();
std::string ReopenExpeditionSql();

}  // namespace quelm::export_order
