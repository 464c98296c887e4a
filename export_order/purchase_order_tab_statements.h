#pragma once
// The statements of the order's purchase-order page ("Ordem Compra"): the
// purchase orders linked to the order through QUELM_MAT.ORDEM_COMPRA's
// ID_ORDEM_VENDA, the search of the free ones and the link and unlink by
// document number of the companies that link existing purchase orders.
// Values are bound parameters (":name" in the text).
#include <string>

namespace quelm::export_order {

// Q_OrdemCompra: the purchase orders of :ID_ORDEM_VENDA, newest first (year,
// number), with their own columns, supplier, category (2 when none),
// currency, company, delivery place and carrier, the derived columns
// (ORIGEM_DESCRICAO, TIPO_ACRESCIMO / TIPO_DESCONTO "P" when empty,
// REDESPACHO "0" when empty, descriptions) and SITUACAO_COMPRA, the first of
// the ten purchase-situation rules that holds over the rows of the same year
// and number (today is the server's).
std::string PurchaseOrderTabListSql();

// The link search: the purchase orders of every company linked to no export
// order, with the supplier's city and state by its postal code, by issue
// date, newest first; its tenth column is the document number.
std::string PurchaseOrderLinkSearchSql();
// The column of the search's result (1-based) and the column searched first.
inline constexpr int kLinkSearchResultColumn = 10;
inline constexpr int kLinkSearchDefaultColumn = 2;

// Links to :id_ordem_venda every purchase order of document number
// :numero_ordem that no export order holds yet.
std::string LinkPurchaseOrdersSql();
// Unlinks from :id_ordem_venda every purchase order of document number
// :numero_ordem; those of other export orders stay where they are.
std::string UnlinkPurchaseOrdersSql();

}  // namespace quelm::export_order
