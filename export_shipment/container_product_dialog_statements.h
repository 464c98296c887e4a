#pragma once
// The statements of the container product dialog: the searches of its four
// lookups and the order item a product takes its unit, prices and the
// customer's description from. Parameters are named in each comment.
#include <string>

namespace quelm::export_shipment {

// Every company ("Código", "Razão Social").
std::string ProductDialogCompanySearchSql();
// The products of the items of the order :id_ordem_venda ("Código",
// "Descrição").
std::string ProductDialogProductSearchSql();
// The items of the order :id_ordem_venda with the product
// :sequencial_produto: "Valor Unitário" (the sale price, or the FOB price
// for the FOB search), "Código", "Descrição".
std::string ProductDialogSalePriceSearchSql();
std::string ProductDialogFobPriceSearchSql();
// The items of the order :id_ordem_venda with the product coded
// :codigo_produto (text), in item order: SEQUENCIAL_PRODUTO, TIPO_UNIDADE,
// VALOR_UNITARIO, VALOR_UNITARIO_FOB, VALOR_FRETE and DESCRICAO_IDIOMA, the
// product's description in the language :id_idioma.
std::string ProductDialogOrderItemSql();

}  // namespace quelm::export_shipment
