#pragma once
// The three source statements of the advanced order search
// (TF_OrdemVendaLocalizaInvoice): every order, invoice or container of one
// company and situation, as one flat list whose columns carry the titles the
// user reads. Each binds :codigo_empresa and :situacao ("A" open orders,
// "F" closed ones, "AB" both, as the order list reads them).
//
// Besides the titled columns each selects the key columns the search opens
// its screens by (never shown): ID_ORDEM_VENDA; ID_ORDEM_VENDA and
// ID_INVOICE; ID_CONTAINER, ID_ORDEM_VENDA and ID_INVOICE.
#include <string>
#include <vector>

namespace quelm::export_order {

// One row per order and linked proforma, by proforma number, then order.
std::string AdvancedSearchOrdersSql();
// One row per invoice of the company's orders, with its proforma.
std::string AdvancedSearchInvoicesSql();
// One row per container of those invoices.
std::string AdvancedSearchContainersSql();

// The key columns the searches select and never show.
const std::vector<std::string>& AdvancedSearchKeyColumns();

}  // namespace quelm::export_order
