/*
 * Supplies the product level's searches and price statements as text. The two price lists append
 * one shared FROM and WHERE to their own column lists, so a change to that filter reaches both.
 */
#include "export_order/container_product_grid_statements.h"

namespace quelm::export_order {

namespace {

// The items of an order and a product, 0 meaning any.
const char* kOrderItemsOfProduct =
    "  FROM QUELM_VEN.ORDEM_VENDA_ITEM oi\r\n"
    " WHERE oi.id_ordem_venda = DECODE(:id_ordem_venda, 0, oi.id_ordem_venda, :id_ordem_venda)\r\n"
    "   AND oi.sequencial_produto = DECODE(:sequencial_produto, 0, oi.sequencial_produto, :sequencial_produto)";

}  // namespace

std::string ProductCompanySearchSql() {
    return "SELECT /*PRG# 7313*/ codigo_empresa \"Código\", razao_social \"Razão Social\" FROM quelm_fis.Empresa E";
}

// EXISTS lists a product once even when several items of the order carry it.
std::string OrderProductSearchSql() {
    return "SELECT /*PRG# 7313*/ p.codigo_produto \"Código\", p.descricao \"Descrição\"\r\n"
           "  FROM QUELM_VEN.PRODUTO P\r\n"
           " WHERE EXISTS (SELECT 1 FROM QUELM_VEN.ORDEM_VENDA_ITEM OI\r\n"
           "                WHERE OI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\r\n"
           "                  AND OI.ID_ORDEM_VENDA = :id_ordem_venda)";
}

// The sort decides which item's prices a row gets, since BuscaDadosProduto reads only the first.
std::string ProductOrderItemSql() {
    return "SELECT /*PRG# 7313*/ oi.tipo_unidade, oi.valor_unitario, oi.valor_unitario_fob, oi.valor_frete\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_ITEM oi, QUELM_VEN.PRODUTO p\r\n"
           " WHERE oi.sequencial_produto = p.sequencial_produto\r\n"
           "   AND oi.id_ordem_venda = :id_ordem_venda\r\n"
           "   AND p.codigo_produto = :codigo_produto\r\n"
           " ORDER BY oi.id_ordem_venda_item";
}

// A parameter of 0 compares the column with itself: order 0 with product 5 gives product 5 in all
// orders. A null parameter matches nothing. The window count repeats the total on each row, so
// three items give three rows with qtde 3.
std::string OrderItemPricesSql() {
    return std::string("SELECT /*PRG# 7313*/ oi.valor_unitario valor, count(*) over() qtde\r\n") +
           kOrderItemsOfProduct;
}

std::string OrderItemFobPricesSql() {
    return std::string("SELECT /*PRG# 7313*/ oi.valor_unitario_fob, oi.valor_frete, oi.valor_unitario,\r\n"
                       "       count(*) over() qtde\r\n") +
           kOrderItemsOfProduct;
}

}  // namespace quelm::export_order
