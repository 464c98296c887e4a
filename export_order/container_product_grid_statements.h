#pragma once
// The statements of the invoices grid's product level: the company and
// product searches, the order item a product row takes its prices from, and
// the price lists of the order's items of a product.
#include <string>

namespace quelm::export_order {

// Every company ("Código", "Razão Social").
std::string ProductCompanySearchSql();
// The products of the items of the order :id_ordem_venda ("Código",
// "Descrição").
std::string OrderProductSearchSql();
// BuscaDadosProduto: unit and prices of the items of the order
// :id_ordem_venda with the product coded :codigo_produto (text).
std::string ProductOrderItemSql();
// Q_LocalizaItem: VALOR, the sale prices, and QTDE, their count, of the
// items of the order :id_ordem_venda and the product :sequencial_produto
// (0 in either means any).
std::string OrderItemPricesSql();
// Q_LocalizaProduto: VALOR_UNITARIO_FOB, VALOR_FRETE, VALOR_UNITARIO and
// QTDE of the same items.
std::string OrderItemFobPricesSql();

}  // namespace quelm::export_order
