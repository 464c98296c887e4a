/*
 * Supplies the SQL text behind the items of an export order: the item list, the checks and lookups
 * by code, the product's export template and the label file's read and write. Each function
 * returns fixed text and touches no database or shared state, so callers bind the named parameters
 * and run it themselves. The item list and the template query give their descriptive columns the
 * same aliases, so a change to an alias in one has to be matched in the other. The lookups pair a
 * search list with a statement that finds the description for a code.
 */
#include "export_order/order_item_statements.h"

namespace quelm::export_order {

// The (+) joins keep an item whose layouts, image, technical sheet or payment form are missing;
// product and order must exist. SUM(...) OVER () runs over the whole result, so every row carries
// the same advance: items of 10 x 5.00 and 4 x 12.50 total 100.00, and at 30 percent each row
// shows 30.00. Without a payment form the percentage and the advance are null. DECODE labels
// anything but 'P', null included, as 'Unidade'.
std::string ItemListSql() {
    return "SELECT /*PROG# 7313*/ OI.*, P.CODIGO_PRODUTO, P.DESCRICAO DESC_PRODUTO,\r\n"
           "       LT.DESCRICAO DESCRICAO_LAYOUT_TESTEIRA, LI.DESCRICAO DESCRICAO_LAYOUT_INTERNA,\r\n"
           "       OI.QUANTIDADE * OI.VALOR_UNITARIO VALOR_TOTAL,\r\n"
           "       DECODE(OI.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESCRICAO_TIPO_UNIDADE,\r\n"
           "       NVL(OI.NOME_ARQUIVO_ETIQUETA, '<nenhum>') ARQUIVO,\r\n"
           "       IE.DESCRICAO DESC_IMAGEM_ETIQUETA,\r\n"
           "       FT.CODIGO_FICHA_TECNICA, FT.DESCRICAO DESC_FICHA_TECNICA,\r\n"
           "       FP.PERCENTUAL_ADIANTAMENTO,\r\n"
           "       ROUND(SUM(OI.QUANTIDADE * OI.VALOR_UNITARIO) OVER () * FP.PERCENTUAL_ADIANTAMENTO / 100, 2)"
           " TOTAL_ADIANTAMENTO\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_ITEM OI, QUELM_VEN.PRODUTO P, QUELM_VEN.LAYOUT_EXP LT,\r\n"
           "       QUELM_VEN.LAYOUT_EXP LI, QUELM_VEN.IMAGEM_ETIQUETA IE, QUELM_PCP.FICHA_TECNICA FT,\r\n"
           "       QUELM_VEN.ORDEM_VENDA OV, QUELM_VEN.FORMA_PAGAMENTO_EXPORTACAO FP\r\n"
           " WHERE P.SEQUENCIAL_PRODUTO = OI.SEQUENCIAL_PRODUTO\r\n"
           "   AND LT.ID_LAYOUT_EXP (+) = OI.LAYOUT_TESTEIRA\r\n"
           "   AND LI.ID_LAYOUT_EXP (+) = OI.LAYOUT_INTERNA\r\n"
           "   AND IE.ID_IMAGEM_ETIQUETA (+) = OI.ID_IMAGEM_ETIQUETA\r\n"
           "   AND FT.ID_FICHA_TECNICA (+) = OI.ID_FICHA_TECNICA\r\n"
           "   AND OV.ID_ORDEM_VENDA = OI.ID_ORDEM_VENDA\r\n"
           "   AND FP.ID_FORMA_PAGAMENTO_EXPORTACAO (+) = OV.ID_FORMA_PAGAMENTO_EXPORTACAO\r\n"
           "   AND OI.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           " ORDER BY P.CODIGO_PRODUTO";
}

// The codes must agree with the DECODE in ItemListSql, where 'P' is the weight unit.
std::string UnitTypeListSql() {
    return "SELECT /*PROG# 7313*/ 'U' TIPO_UNIDADE, 'Unidade' DESCRICAO FROM DUAL\r\n"
           "UNION ALL\r\n"
           "SELECT 'P' TIPO_UNIDADE, 'Peso' DESCRICAO FROM DUAL";
}

// Writes the file's content only; NOME_ARQUIVO_ETIQUETA has to be stored separately. The item row
// must already exist, since an unknown key updates zero rows without raising an error.
std::string ItemLabelFileWriteSql() {
    return "UPDATE QUELM_VEN.ORDEM_VENDA_ITEM \r\n"
           "SET ARQUIVO_ETIQUETA = :ARQUIVO\r\n"
           "WHERE ID_ORDEM_VENDA_ITEM = :ID_ORDEM_VENDA_ITEM";
}

// An unknown product code gives an empty result, not a null key.
std::string ProductKeySql() {
    return "SELECT /*PROG# 7313*/ SEQUENCIAL_PRODUTO FROM QUELM_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO";
}

std::string ProductDescriptionSql() {
    return "SELECT /*PROG# 7313*/ DESCRICAO FROM QUELM_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO";
}

// COUNT returns one row in every case: 0 means the id is null, unknown or belongs to an image of
// another TIPO.
std::string PrintingImageCountSql() {
    return "SELECT /*PROG# 7313*/ COUNT(*) FROM QUELM_VEN.IMAGEM_ETIQUETA\r\n"
           " WHERE ID_IMAGEM_ETIQUETA = :ID_IMAGEM_ETIQUETA AND TIPO = 'PR'";
}

// Returns TIPO instead of filtering on it, so a sheet of the wrong type can be told apart from a
// code that doesn't exist.
std::string TechnicalSheetSql() {
    return "SELECT /*PROG# 7313*/ ID_FICHA_TECNICA, TIPO FROM QUELM_PCP.FICHA_TECNICA\r\n"
           " WHERE CODIGO_FICHA_TECNICA = :CODIGO_FICHA_TECNICA";
}

// Matches by product and order, not by item key, so two items of one order with the same product
// get the same figures. With no lots the row reads 0 and 0, because NVL replaces the null SUM.
std::string ItemProducedLabelsSql() {
    return "SELECT /*PROG# 7313*/ COUNT(*) QUANTIDADE, NVL(SUM(L.PESO), 0) PESO\r\n"
           "  FROM QUELM_PCP.LOTE_ENTRADA L, QUELM_PCP.ITEM_TABELA_PCP I, QUELM_VEN.PRODUTO P\r\n"
           " WHERE I.ID_TABELA_PCP = L.ID_TABELA_PCP\r\n"
           "   AND L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\r\n"
           "   AND I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\r\n"
           "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\r\n"
           "   AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA";
}

std::string GridProductSearchSql() {
    return "SELECT /*PRG# 7313*/ codigo_produto \"Código\", descricao \"Descrição\" FROM quelm_ven.produto ";
}

std::string DialogProductSearchSql() {
    return "SELECT  /*PROG# 7463*/ codigo_produto \"Código\", descricao \"Descrição\" FROM quelm_ven.produto ";
}

// The inner join to the template makes the result empty for a product that has none, while a
// template lacking a sheet, image or layout still comes back with null descriptions.
std::string ExportTemplateSql() {
    return "SELECT /*PROG# 7463*/ T.*, P.CODIGO_PRODUTO, P.DESCRICAO DESC_PRODUTO,\r\n"
           "       FT.CODIGO_FICHA_TECNICA, FT.DESCRICAO DESC_FICHA_TECNICA,\r\n"
           "       NVL(T.NOME_ARQUIVO_ETIQUETA, '<nenhum>') ARQUIVO,\r\n"
           "       IE.DESCRICAO DESC_IMAGEM_ETIQUETA,\r\n"
           "       LT.DESCRICAO DESCRICAO_LAYOUT_TESTEIRA, LI.DESCRICAO DESCRICAO_LAYOUT_INTERNA\r\n"
           "  FROM QUELM_VEN.PRODUTO_TEMPLATE_EXPORTACAO T, QUELM_VEN.PRODUTO P, QUELM_PCP.FICHA_TECNICA FT,\r\n"
           "       QUELM_VEN.IMAGEM_ETIQUETA IE, QUELM_VEN.LAYOUT_EXP LT, QUELM_VEN.LAYOUT_EXP LI\r\n"
           " WHERE P.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO\r\n"
           "   AND FT.ID_FICHA_TECNICA (+) = T.ID_FICHA_TECNICA\r\n"
           "   AND IE.ID_IMAGEM_ETIQUETA (+) = T.ID_IMAGEM_ETIQUETA\r\n"
           "   AND LT.ID_LAYOUT_EXP (+) = T.LAYOUT_TESTEIRA\r\n"
           "   AND LI.ID_LAYOUT_EXP (+) = T.LAYOUT_INTERNA\r\n"
           "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO";
}

// Names come from stored rows, so one typed but not yet written is absent from the list.
std::string SummaryNamesSql() {
    return "SELECT  /*PROG# 7463*/  DISTINCT I.NOME\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_ITEM I\r\n"
           " WHERE I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "   AND I.NOME IS NOT NULL\r\n"
           " ORDER BY I.NOME";
}

std::string StoredLabelFileSql() {
    return "SELECT /*PROG# 7463*/ OI.NOME_ARQUIVO_ETIQUETA, oi.arquivo_etiqueta\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_ITEM OI\r\n"
           " WHERE OI.Id_Ordem_Venda_Item = :Id_Ordem_Venda_Item";
}

// Doesn't test TIPO, unlike PrintingImageCountSql.
std::string PrintingImageFileSql() {
    return "SELECT /*PROG# 7463*/ ARQUIVO_IMAGEM_JPG, DESCRICAO_ARQUIVO_IMAGEM_JPG\r\n"
           "  FROM QUELM_VEN.IMAGEM_ETIQUETA\r\n"
           " WHERE ID_IMAGEM_ETIQUETA = :ID_IMAGEM_ETIQUETA";
}

// The number between the two statements matches the position of the "Código" column in the search
// list, so reordering those columns means changing it too.
ItemLookupStatements LayoutLookupSql() {
    return {"SELECT /*PRG #7463*/ id_layout_exp \"Código\", descricao \"Descrição\" FROM quelm_ven.layout_exp ", 1,
            "SELECT /*PRG #7463*/ descricao FROM quelm_ven.layout_exp WHERE id_layout_exp = :codigo"};
}

ItemLookupStatements ImageLookupSql() {
    return {"SELECT /*PRG #7463*/ ID_IMAGEM_ETIQUETA \"Código\", DESCRICAO \"Descrição\" FROM "
            "QUELM_VEN.IMAGEM_ETIQUETA ",
            1, "SELECT /*PRG #7463*/ DESCRICAO FROM QUELM_VEN.IMAGEM_ETIQUETA WHERE ID_IMAGEM_ETIQUETA = :codigo"};
}

// Here the description comes first, hence 2 for the code column. Only the search is limited to
// TIPO 'P'; the description statement finds sheets of any type.
ItemLookupStatements TechnicalSheetLookupSql() {
    return {"SELECT /*PRG #7463*/ descricao \"Descrição\", codigo_ficha_tecnica \"Código\" FROM "
            "quelm_pcp.ficha_tecnica WHERE tipo = 'P'",
            2, "SELECT /*PRG #7463*/ descricao FROM quelm_pcp.ficha_tecnica WHERE codigo_ficha_tecnica = :codigo"};
}

}  // namespace quelm::export_order
