#pragma once
// The controls of the order detail's money pages. "Financeiro": the
// discounts (group " Descontos " with the buttons of Panel3, the grid
// cxGrid2 / DTV_Desconto and its pop-up menu PopupMenu3), the exchange
// contracts linked to the order's invoices with their totals, the order's
// financial summary (planned and received) and the contract-interest
// payables. "Ordens Pagamento": the summary panel with its history grid,
// the payment orders, their movements and the invoice grid grdInvoice with
// the exchange contracts of each invoice link.
namespace quelm::export_order {

class TF_OrdemVendaExportacaoDetalhe;

// Makes them, owned by form, after its pages, grids and datasets exist.
void DeclareOrderFinance(TF_OrdemVendaExportacaoDetalhe& form);

}  // namespace quelm::export_order
