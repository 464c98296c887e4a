/*
 * Builds the SQL texts behind the lookups and defaults of a product row. The functions only return
 * text: the caller binds the named parameters and runs the statement. Except for the company
 * search, each one is limited to the items of one order through :id_ordem_venda, and the two price
 * searches share one builder that differs in a single column.
 */
#include "export_shipment/container_product_dialog_statements.h"

namespace quelm::export_shipment {

namespace {

// The column name is joined into the text, not bound, so it has to be a fixed column of
// ORDEM_VENDA_ITEM, as both callers pass. There is one row per order item: two items of the
// product at 10 and 12.50 give two rows.
std::string PriceSearch(const char* column) {
    return std::string("SELECT /*PRG #8209*/ OI.") + column +
           " \"Valor Unitário\", P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_ITEM OI, QUELM_VEN.PRODUTO P\r\n"
           " WHERE OI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\r\n"
           "   AND OI.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           "   AND OI.SEQUENCIAL_PRODUTO = :sequencial_produto";
}

}  // namespace

std::string ProductDialogCompanySearchSql() {
    return "SELECT /*PRG #8209*/ E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\"\r\n"
           "  FROM QUELM_FIS.EMPRESA E";
}

std::string ProductDialogProductSearchSql() {
    // EXISTS instead of a join lists a product once even when several items of the order carry it.
    return "SELECT /*PRG #8209*/ P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\r\n"
           "  FROM QUELM_VEN.PRODUTO P\r\n"
           " WHERE EXISTS (SELECT 1 FROM QUELM_VEN.ORDEM_VENDA_ITEM OI\r\n"
           "                WHERE OI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\r\n"
           "                  AND OI.ID_ORDEM_VENDA = :id_ordem_venda)";
}

std::string ProductDialogSalePriceSearchSql() { return PriceSearch("VALOR_UNITARIO"); }

std::string ProductDialogFobPriceSearchSql() { return PriceSearch("VALOR_UNITARIO_FOB"); }

std::string ProductDialogOrderItemSql() {
    // The description is a subselect, so an item without a text in that language still comes back,
    // with DESCRICAO_IDIOMA null.
    return "SELECT /*PRG #8209*/ OI.SEQUENCIAL_PRODUTO, OI.TIPO_UNIDADE, OI.VALOR_UNITARIO, OI.VALOR_UNITARIO_FOB,\r\n"
           "       OI.VALOR_FRETE,\r\n"
           "       (SELECT PP.DESCRICAO FROM QUELM_VEN.PRODUTO_PCP PP\r\n"
           "         WHERE PP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\r\n"
           "           AND PP.ID_IDIOMA = :id_idioma) DESCRICAO_IDIOMA\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_ITEM OI, QUELM_VEN.PRODUTO P\r\n"
           " WHERE OI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\r\n"
           "   AND OI.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           "   AND P.CODIGO_PRODUTO = :codigo_produto\r\n"
           " ORDER BY OI.ID_ORDEM_VENDA_ITEM";
}

}  // namespace quelm::export_shipment
