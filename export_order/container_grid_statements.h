#pragma once
// The search statements of the container level of the invoices grid: the
// export warehouses, the remittance notes of the order's storage
// remittances to a warehouse, and the carriers.
#include <string>

namespace quelm::export_order {

// "Código", "Armazem Exportação".
std::string WarehouseSearchSql();
// The output invoices of the storage remittances of the order
// (:id_ordem_venda) to the warehouse (:id_armazem_exportacao): "Nota
// Saída", "Emissão", "Pedido", "Cliente", "Razão Social", "Código" (the
// note's sequence).
std::string RemittanceNoteSearchSql();
// "Transportadora", "Razão Social".
std::string CarrierSearchSql();

}  // namespace quelm::export_order
