#pragma once
// The order detail's purchase-order page ("Ordem Compra", tabOrdemCompra):
// the purchase orders linked to the order (cxgOrdemCompraTB over
// Q_OrdemCompra) and its three buttons, which either work on them through
// the direct purchase order forms (foundation/purchase_order_opener.h) or,
// for companies that link existing purchase orders (INFORMAR_ORDEM_COMPRA
// 1), link and unlink them by document number. Its handlers are members of
// the detail form (order_detail_form.h).

namespace quelm::export_order {

class TF_OrdemVendaExportacaoDetalhe;

// Declares the grid's columns (the grid, its view and the data source exist).
void DeclarePurchaseOrderTab(TF_OrdemVendaExportacaoDetalhe& form);

}  // namespace quelm::export_order
