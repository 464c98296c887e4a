/*
 * Builds the Oracle SQL that the container editor runs, as plain text without state, so the
 * functions can be called in any order. Values reach the statements through named parameters,
 * never by joining them into the text. Each editable list has a select and three writes; the write
 * parameters carry the column names, and an OLD_ parameter holds the key of the row to change or
 * delete. The repair of rows without id is the one sequence: list the groups first, then give each
 * group's product rows and criteria the same new id.
 */
#include "export_shipment/container_editor_statements.h"

namespace quelm::export_shipment {

namespace {

// A product row's total at price: the stored shipped weight (weight rows)
// or quantity, the ordered quantity when none was shipped, rounded to 2.
std::string RowTotal(const std::string& price, const std::string& alias) {
    // The price is put in parentheses because callers pass subtractions: with quantity 10, value 5
    // and discount 1 the total is 10 * (5 - 1) = 40, where 10 * 5 - 1 would give 49. A weight row
    // with 120.5 shipped at 2.35 gives 283.175, rounded to 283.18. Only a null shipped amount
    // falls back to QUANTIDADE; a shipped 0 gives a total of 0. A null price gives a null total.
    return "ROUND(NVL(DECODE(CP.TIPO_UNIDADE, 'P', CP.PESO_EXPEDIDO, CP.QUANTIDADE_EXPEDIDO), CP.QUANTIDADE) * (" +
           price + "), 2) " + alias;
}

// The columns of one branch of the product rows (both branches read the same).
std::string ProductBranch(const std::string& releaseCondition) {
    // The condition is appended to the WHERE, so it must start with AND and end with a line break,
    // as more text follows it. Column order matters: the caller sorts by position, and a column
    // inserted among the first five would change the sort. A row without a company stays through
    // the outer join, while product, container and invoice must exist. NUMERO_NOTA is filled only
    // when the container has an order. TOTAL_SEM_ID counts the rows without id in the whole
    // container and repeats on each row.
    return "SELECT /*PROG# 7313*/ CP.ID_CONTAINER_PRODUTO, CP.ID_CONTAINER, CP.CODIGO_EMPRESA,\r\n"
           "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, CP.SEQUENCIA_EMBARQUE, CP.SEQUENCIAL_PRODUTO,\r\n"
           "       P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, CP.TIPO_UNIDADE,\r\n"
           "       DECODE(CP.TIPO_UNIDADE, 'P', 'Peso', 'Unidade') DESCRICAO_TIPO_UNIDADE,\r\n"
           "       CP.QUANTIDADE, CP.VALOR, CP.VALOR_UNITARIO_FOB, CP.VALOR_FRETE, CP.VALOR_DESCONTO_TRANSFERENCIA,\r\n"
           "       ROUND(CP.QUANTIDADE_EXPEDIDO, 3) QUANTIDADE_EXPEDIDO, ROUND(CP.PESO_EXPEDIDO, 3) PESO_EXPEDIDO,\r\n"
           "       ROUND(CP.PESO_BRUTO_EXPEDIDO, 3) PESO_BRUTO_EXPEDIDO,\r\n"
           "       CP.PERMITE_CARREGAR_PRODUCAO_DIA, CP.DESATIVAR_CONTRATO, CP.DESATIVAR_TOLERANCIA_EXPEDICAO,\r\n"
           "       CP.DESCRICAO_CLIENTE, CP.NUMERO_RE, CP.DRAWBACK, CP.LOCAL_EXPEDICAO,\r\n"
           "       DECODE(CP.LOCAL_EXPEDICAO, 'L', 'Local', 'Terceiro') DESCRICAO_LOCAL_EXPEDICAO,\r\n"
           "       CP.SEQUENCIAL_ITEM_PEDIDO, C.ID_INVOICE, I.ID_ORDEM_VENDA,\r\n"
           "       DECODE(C.SEQUENCIAL_PEDIDO, NULL, NULL,\r\n"
           "              SUBSTR(QUELM_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100)) NUMERO_NOTA,\r\n"
           "       " + RowTotal("CP.VALOR", "VALOR_TOTAL") + ",\r\n"
           "       " + RowTotal("CP.VALOR_UNITARIO_FOB", "VALOR_TOTAL_FOB") + ",\r\n"
           "       " + RowTotal("CP.VALOR - NVL(CP.VALOR_DESCONTO_TRANSFERENCIA, 0)", "VALOR_TOTAL_TRANSFERENCIA") +
           ",\r\n"
           "       " +
           RowTotal("CP.VALOR_UNITARIO_FOB - NVL(CP.VALOR_DESCONTO_TRANSFERENCIA, 0)",
                    "VALOR_TOTAL_FOB_TRANSFERENCIA") +
           ",\r\n"
           "       DECODE((SELECT COUNT(*) FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER CE\r\n"
           "                WHERE CE.ID_CONTAINER_PRODUTO = CP.ID_CONTAINER_PRODUTO), 0, 'Não', 'Sim') CRITERIOS,\r\n"
           "       (SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO SI\r\n"
           "         WHERE SI.ID_CONTAINER = CP.ID_CONTAINER\r\n"
           "           AND SI.ID_CONTAINER_PRODUTO IS NULL) TOTAL_SEM_ID\r\n"
           "  FROM QUELM_VEN.CONTAINER_PRODUTO CP, QUELM_VEN.PRODUTO P, QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I,\r\n"
           "       QUELM_FIS.EMPRESA E\r\n"
           " WHERE CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\r\n"
           "   AND CP.ID_CONTAINER = C.ID_CONTAINER\r\n"
           "   AND C.ID_INVOICE = I.ID_INVOICE\r\n"
           "   AND CP.CODIGO_EMPRESA = E.CODIGO_EMPRESA (+)\r\n"
           "   AND CP.ID_CONTAINER = :id_container\r\n" +
           releaseCondition;
}

// The order must match the VALUES list of ContainerProductInsertSql() position by position; a
// column added here needs its parameter at the same place there.
const char* kProductColumns =
    "ID_CONTAINER_PRODUTO, ID_CONTAINER, SEQUENCIAL_PRODUTO, TIPO_UNIDADE, QUANTIDADE, VALOR, VALOR_UNITARIO_FOB,\r\n"
    "   VALOR_FRETE, QUANTIDADE_EXPEDIDO, PESO_EXPEDIDO, PERMITE_CARREGAR_PRODUCAO_DIA, DESATIVAR_CONTRATO,\r\n"
    "   DESATIVAR_TOLERANCIA_EXPEDICAO, SEQUENCIA_EMBARQUE, CODIGO_EMPRESA, VALOR_DESCONTO_TRANSFERENCIA,\r\n"
    "   PESO_BRUTO_EXPEDIDO, DESCRICAO_CLIENTE, NUMERO_RE, DRAWBACK, LOCAL_EXPEDICAO";

}  // namespace

std::string ContainerProductsSql() {
    // A container is either released or not, so only one branch returns rows and UNION ALL cannot
    // repeat any. Before release all its product rows are listed. After release only those of the
    // container's own order remain: with order 70, a row of order 71 or with no order drops out.
    // The sort applies to the whole union: container, then SEQUENCIA_EMBARQUE, then
    // CODIGO_EMPRESA.
    return ProductBranch("   AND C.USUARIO_LIBERACAO_EXPEDICAO IS NULL\r\n") + "UNION ALL\r\n" +
           ProductBranch("   AND C.USUARIO_LIBERACAO_EXPEDICAO IS NOT NULL\r\n"
                         "   AND CP.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\r\n") +
           " ORDER BY 2, 5, 3";
}

std::string ContainerProductInsertSql() {
    // Oracle pairs columns and values by position, not by name, so swapping two parameters would
    // store values in the wrong columns. Only columns of CONTAINER_PRODUTO are written; the
    // descriptions and totals of the select are computed on reading.
    return std::string("INSERT INTO QUELM_VEN.CONTAINER_PRODUTO /*PROG# 7313*/\r\n  (") + kProductColumns +
           ")\r\nVALUES\r\n  (:ID_CONTAINER_PRODUTO, :ID_CONTAINER, :SEQUENCIAL_PRODUTO, :TIPO_UNIDADE, :QUANTIDADE,\r\n"
           "   :VALOR, :VALOR_UNITARIO_FOB, :VALOR_FRETE, :QUANTIDADE_EXPEDIDO, :PESO_EXPEDIDO,\r\n"
           "   :PERMITE_CARREGAR_PRODUCAO_DIA, :DESATIVAR_CONTRATO, :DESATIVAR_TOLERANCIA_EXPEDICAO,\r\n"
           "   :SEQUENCIA_EMBARQUE, :CODIGO_EMPRESA, :VALOR_DESCONTO_TRANSFERENCIA, :PESO_BRUTO_EXPEDIDO,\r\n"
           "   :DESCRICAO_CLIENTE, :NUMERO_RE, :DRAWBACK, :LOCAL_EXPEDICAO)";
}

std::string ContainerProductModifySql() {
    // The row is found by the id it was read with, and the id itself is not changed. A row whose
    // id is null matches nothing, since a comparison with null is not true in SQL; it needs the id
    // repair first. A null SEQUENCIA_EMBARQUE is stored as 1, while 3 stays 3.
    return "UPDATE QUELM_VEN.CONTAINER_PRODUTO /*PROG# 7313*/\r\n"
           "   SET ID_CONTAINER = :ID_CONTAINER,\r\n"
           "       SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,\r\n"
           "       TIPO_UNIDADE = :TIPO_UNIDADE,\r\n"
           "       QUANTIDADE = :QUANTIDADE,\r\n"
           "       VALOR = :VALOR,\r\n"
           "       VALOR_UNITARIO_FOB = :VALOR_UNITARIO_FOB,\r\n"
           "       VALOR_FRETE = :VALOR_FRETE,\r\n"
           "       QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,\r\n"
           "       PESO_EXPEDIDO = :PESO_EXPEDIDO,\r\n"
           "       PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA,\r\n"
           "       DESATIVAR_CONTRATO = :DESATIVAR_CONTRATO,\r\n"
           "       DESATIVAR_TOLERANCIA_EXPEDICAO = :DESATIVAR_TOLERANCIA_EXPEDICAO,\r\n"
           "       SEQUENCIA_EMBARQUE = NVL(:SEQUENCIA_EMBARQUE, 1),\r\n"
           "       CODIGO_EMPRESA = :CODIGO_EMPRESA,\r\n"
           "       VALOR_DESCONTO_TRANSFERENCIA = :VALOR_DESCONTO_TRANSFERENCIA,\r\n"
           "       PESO_BRUTO_EXPEDIDO = :PESO_BRUTO_EXPEDIDO,\r\n"
           "       DESCRICAO_CLIENTE = :DESCRICAO_CLIENTE,\r\n"
           "       NUMERO_RE = :NUMERO_RE,\r\n"
           "       DRAWBACK = :DRAWBACK,\r\n"
           "       LOCAL_EXPEDICAO = :LOCAL_EXPEDICAO\r\n"
           " WHERE ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO";
}

std::string ContainerProductDeleteSql() {
    // As in the update, a row without an id is not matched and nothing is deleted.
    return "DELETE FROM QUELM_VEN.CONTAINER_PRODUTO /*PROG# 7313*/ WHERE ID_CONTAINER_PRODUTO = :OLD_ID_CONTAINER_PRODUTO";
}

std::string CertificatesSql() {
    // Only type 'SA' has a description; another code, or a null one, shows none. The order by id
    // lists certificates by key, not by number.
    return "SELECT /*PRG# 7312*/ CC.ID_CONTAINER_CERTIFICADO, CC.ID_CONTAINER, CC.TIPO, CC.NUMERO,\r\n"
           "       DECODE(CC.TIPO, 'SA', 'Sanitário', NULL) DESCRICAO_TIPO\r\n"
           "  FROM QUELM_VEN.CONTAINER_CERTIFICADO CC\r\n"
           " WHERE CC.ID_CONTAINER = :id_container\r\n"
           " ORDER BY CC.ID_CONTAINER_CERTIFICADO";
}

std::string CertificateInsertSql() {
    // DESCRICAO_TIPO is left out because the select derives it from TIPO.
    return "INSERT INTO QUELM_VEN.CONTAINER_CERTIFICADO /*PRG# 7312*/\r\n"
           "  (ID_CONTAINER_CERTIFICADO, ID_CONTAINER, TIPO, NUMERO)\r\n"
           "VALUES\r\n"
           "  (:ID_CONTAINER_CERTIFICADO, :ID_CONTAINER, :TIPO, :NUMERO)";
}

std::string CertificateModifySql() {
    // ID_CONTAINER is not in the SET list, so an edit cannot move a certificate to another
    // container.
    return "UPDATE QUELM_VEN.CONTAINER_CERTIFICADO /*PRG# 7312*/\r\n"
           "   SET TIPO = :TIPO,\r\n"
           "       NUMERO = :NUMERO\r\n"
           " WHERE ID_CONTAINER_CERTIFICADO = :OLD_ID_CONTAINER_CERTIFICADO";
}

std::string CertificateDeleteSql() {
    // Removes the one certificate with this key; the container's others stay.
    return "DELETE FROM QUELM_VEN.CONTAINER_CERTIFICADO /*PRG# 7312*/\r\n"
           " WHERE ID_CONTAINER_CERTIFICADO = :OLD_ID_CONTAINER_CERTIFICADO";
}

std::string IndirectExportNotesSql() {
    // The party shown is the supplier when its CGC is filled, otherwise the client. Both joins are
    // outer, so a note with only a client still appears, with the client's code and name. The
    // entry note itself must exist, or the link is not listed.
    return "SELECT /*PRG# 7312*/ CE.ID_CONTAINER_EXPORT_INDIRETA, CE.ID_CONTAINER, CE.SEQUENCIAL_NOTA_ENTRADA,\r\n"
           "       NE.ESPECIE, NE.SERIE, NE.NOTA_ENTRADA, NE.DATA_ENTRADA,\r\n"
           "       DECODE(F.CGC, NULL, CL.CODIGO_CLIENTE, F.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,\r\n"
           "       DECODE(F.CGC, NULL, CL.RAZAO_SOCIAL, F.RAZAO_SOCIAL) NOME_CLIENTE_FORNECEDOR\r\n"
           "  FROM QUELM_VEN.CONTAINER_EXPORT_INDIRETA CE, QUELM_MAT.NOTA_ENTRADA NE, QUELM_MAT.FORNECEDOR F,\r\n"
           "       QUELM_FIN.CLIENTE CL\r\n"
           " WHERE CE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\r\n"
           "   AND NE.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR (+)\r\n"
           "   AND NE.CODIGO_CLIENTE = CL.CODIGO_CLIENTE (+)\r\n"
           "   AND CE.ID_CONTAINER = :id_container\r\n"
           " ORDER BY CE.ID_CONTAINER_EXPORT_INDIRETA";
}

std::string IndirectExportNoteInsertSql() {
    // Stores only the link between container and entry note. The kind, series, number and date in
    // the list come from NOTA_ENTRADA and are not copied.
    return "INSERT INTO QUELM_VEN.CONTAINER_EXPORT_INDIRETA /*PRG# 7312*/\r\n"
           "  (ID_CONTAINER_EXPORT_INDIRETA, ID_CONTAINER, SEQUENCIAL_NOTA_ENTRADA)\r\n"
           "VALUES\r\n"
           "  (:ID_CONTAINER_EXPORT_INDIRETA, :ID_CONTAINER, :SEQUENCIAL_NOTA_ENTRADA)";
}

std::string IndirectExportNoteModifySql() {
    // An edit points the same link at another entry note; its id and container stay.
    return "UPDATE QUELM_VEN.CONTAINER_EXPORT_INDIRETA /*PRG# 7312*/\r\n"
           "   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\r\n"
           " WHERE ID_CONTAINER_EXPORT_INDIRETA = :OLD_ID_CONTAINER_EXPORT_INDIRETA";
}

std::string IndirectExportNoteDeleteSql() {
    // Deletes a single link and leaves the entry note in place.
    return "DELETE FROM QUELM_VEN.CONTAINER_EXPORT_INDIRETA /*PRG# 7312*/\r\n"
           " WHERE ID_CONTAINER_EXPORT_INDIRETA = :OLD_ID_CONTAINER_EXPORT_INDIRETA";
}

std::string IndirectExportNotesDeleteSql() {
    // Clears all links of the container in one statement, without going through the list, so an
    // open Q_ExportIndireta shows the old rows until it is reopened.
    return " delete from quelm_ven.container_export_indireta where id_container = :id_container ";
}

std::string CandidateEntryNotesSql() {
    // Only notes already linked to this container are left out: if note 500 is linked to container
    // 10, a search for 10 hides it and one for 11 still offers it. A note without a supplier never
    // matches. The quoted aliases are the result's column names, accents and case included, so
    // code that reads the key must ask for "Chave".
    return "SELECT /*PRG# 7312*/ NE.ESPECIE \"Espécie\", NE.SERIE \"Série\", NE.NOTA_ENTRADA \"Documento\",\r\n"
           "       NE.DATA_ENTRADA \"Data Entrada\", NE.SEQUENCIAL_NOTA_ENTRADA \"Chave\"\r\n"
           "  FROM QUELM_MAT.NOTA_ENTRADA NE, QUELM_FIS.MODELO_DOCUMENTO_EFD MD\r\n"
           " WHERE NE.ID_MODELO_DOCUMENTO_EFD = MD.ID_MODELO_DOCUMENTO_EFD\r\n"
           "   AND MD.CODIGO = '55'\r\n"
           "   AND NE.SITUACAO = 'F'\r\n"
           "   AND NE.CODIGO_FORNECEDOR = :codigo_fornecedor\r\n"
           "   AND NOT EXISTS (SELECT 1 FROM QUELM_VEN.CONTAINER_EXPORT_INDIRETA CE\r\n"
           "                    WHERE CE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\r\n"
           "                      AND CE.ID_CONTAINER = :id_container)\r\n"
           " ORDER BY NE.DATA_ENTRADA DESC";
}

std::string ShippingMarksSql() {
    // Marks are listed by key, so a new one comes last as long as ids are given in ascending
    // order.
    return "SELECT /*PRG# 7312*/ CS.ID_CONTAINER_SHIPING, CS.ID_CONTAINER, CS.SHIPING_MARK\r\n"
           "  FROM QUELM_VEN.CONTAINER_SHIPING CS\r\n"
           " WHERE CS.ID_CONTAINER = :id_container\r\n"
           " ORDER BY CS.ID_CONTAINER_SHIPING";
}

std::string ShippingMarkInsertSql() {
    // The id is a parameter, so the caller must have one before the row is written.
    return "INSERT INTO QUELM_VEN.CONTAINER_SHIPING /*PRG# 7312*/\r\n"
           "  (ID_CONTAINER_SHIPING, ID_CONTAINER, SHIPING_MARK)\r\n"
           "VALUES\r\n"
           "  (:ID_CONTAINER_SHIPING, :ID_CONTAINER, :SHIPING_MARK)";
}

std::string ShippingMarkModifySql() {
    // Only the mark's text changes; its container stays as inserted.
    return "UPDATE QUELM_VEN.CONTAINER_SHIPING /*PRG# 7312*/\r\n"
           "   SET SHIPING_MARK = :SHIPING_MARK\r\n"
           " WHERE ID_CONTAINER_SHIPING = :OLD_ID_CONTAINER_SHIPING";
}

std::string ShippingMarkDeleteSql() {
    // Removes one mark by the key it was read with.
    return "DELETE FROM QUELM_VEN.CONTAINER_SHIPING /*PRG# 7312*/\r\n"
           " WHERE ID_CONTAINER_SHIPING = :OLD_ID_CONTAINER_SHIPING";
}

std::string FreightTitleSql() {
    // The join is inner, so a container without a freight title gives no row. FormShow tests for
    // that before copying number and due date.
    return "SELECT /*PRG# 7312*/ TP.NUMERO_TITULO, TP.DATA_VENCIMENTO\r\n"
           "  FROM QUELM_VEN.CONTAINER C, QUELM_FIN.TITULO_PAGAR TP\r\n"
           " WHERE C.TITULO_PAGAR_FRETE = TP.SEQUENCIAL_TITULO_PAGAR\r\n"
           "   AND C.ID_CONTAINER = :id_container";
}

std::string ShippingOrderSql() {
    // A container with no order gives no row, which exchangeRowInvoiced() reads as not invoiced.
    // PEDIDO supplies the situation, so a change there is seen at the next reopening.
    return "SELECT /*PRG# 7312*/ PD.SEQUENCIAL_PEDIDO, PD.SITUACAO\r\n"
           "  FROM QUELM_VEN.CONTAINER C, QUELM_VEN.PEDIDO PD\r\n"
           " WHERE C.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\r\n"
           "   AND C.ID_CONTAINER = :id_container";
}

std::string ShippingPlacesSql() {
    // A fixed list of two rows that reads no table of the application and takes no parameter. The
    // codes are those held in LOCAL_EXPEDICAO, so a new place needs a row here, and the DECODE in
    // ProductBranch() would still name it 'Terceiro'.
    return "SELECT /*PRG# 7312*/ 'L' LOCAL_EXPEDICAO, 'Local' DESCRICAO FROM DUAL\r\n"
           "UNION ALL\r\n"
           "SELECT 'A' LOCAL_EXPEDICAO, 'Armazem' DESCRICAO FROM DUAL";
}

std::string WarehouseSearchSql() {
    // The two markers are ordinary SQL comments, and the statement runs as it stands. They keep
    // the order in which the clauses may appear. No WHERE comes before the first one here, so a
    // condition put there would have to bring its own.
    return "SELECT /*PRG# 7312*/ A.ID_ARMAZEM_EXPORTACAO \"Código\", A.NOME \"Armazem Exportação\"\r\n"
           "  FROM QUELM_VEN.ARMAZEM_EXPORTACAO A\r\n"
           "/* Clausula WHERE */\r\n"
           "/* Clausula ORDER BY */";
}

std::string CarrierSearchSql() {
    // This statement already has a WHERE, so a condition added at the first marker has to start
    // with AND. The join leaves out carriers without a matching entity, and lets conditions use
    // the entity's columns although none is selected.
    return "SELECT /*PRG# 7312*/ T.SEQUENCIAL_TRANSPORTADORA \"Transportadora\", T.RAZAO_SOCIAL \"Razão Social\"\r\n"
           "  FROM QUELM_VEN.TRANSPORTADORA T, QUELM_VEN.V_ENTIDADE E\r\n"
           " WHERE T.ID_ENTIDADE = E.ID_ENTIDADE\r\n"
           "/* Clausula WHERE */\r\n"
           "/* Clausula ORDER BY */";
}

std::string SupplierSearchSql() {
    // Works like the carrier search, with the join to the entity ahead of the marker. The
    // "Fornecedor" column holds CODIGO_FORNECEDOR, the same key that CandidateEntryNotesSql()
    // filters by.
    return "SELECT /*PRG# 7312*/ F.CODIGO_FORNECEDOR \"Fornecedor\", F.RAZAO_SOCIAL \"Razão Social\"\r\n"
           "  FROM QUELM_MAT.FORNECEDOR F, QUELM_VEN.V_ENTIDADE E\r\n"
           " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE\r\n"
           "/* Clausula WHERE */\r\n"
           "/* Clausula ORDER BY */";
}

std::string ProductRowsWithoutIdSql() {
    // DISTINCT turns rows into groups: three rows of product 5 and company 1 with places L, L and
    // A give two groups, hence two ids. Rows that already have an id are not listed, so a repaired
    // container returns nothing.
    return "SELECT /*PRG# 7312*/ DISTINCT CP.SEQUENCIAL_PRODUTO, CP.CODIGO_EMPRESA, CP.LOCAL_EXPEDICAO\r\n"
           "  FROM QUELM_VEN.CONTAINER_PRODUTO CP\r\n"
           " WHERE CP.ID_CONTAINER = :id_container\r\n"
           "   AND CP.ID_CONTAINER_PRODUTO IS NULL\r\n"
           " ORDER BY CP.SEQUENCIAL_PRODUTO, CP.CODIGO_EMPRESA, CP.LOCAL_EXPEDICAO";
}

std::string ProductRowIdSql() {
    // Null places are compared as '-', because null = null is not true in SQL and a group without
    // a place would otherwise match no row. The IS NULL test protects ids already given. The
    // values must be those of one group from ProductRowsWithoutIdSql().
    return "UPDATE QUELM_VEN.CONTAINER_PRODUTO /*PRG# 7312*/\r\n"
           "   SET ID_CONTAINER_PRODUTO = :id_container_produto\r\n"
           " WHERE ID_CONTAINER = :id_container\r\n"
           "   AND ID_CONTAINER_PRODUTO IS NULL\r\n"
           "   AND SEQUENCIAL_PRODUTO = :sequencial_produto\r\n"
           "   AND CODIGO_EMPRESA = :codigo_empresa\r\n"
           "   AND NVL(LOCAL_EXPEDICAO, '-') = NVL(:local_expedicao, '-')";
}

std::string CriterionProductIdSql() {
    // The place is not compared, so a criterion is found by container, product and company alone,
    // and one that already has an id is left as it is. The CRITERIOS column of the product list
    // counts by this id, so the list shows 'Sim' only once it is read again after the update.
    return "UPDATE QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER /*PRG# 7312*/\r\n"
           "   SET ID_CONTAINER_PRODUTO = :id_container_produto\r\n"
           " WHERE ID_CONTAINER = :id_container\r\n"
           "   AND ID_CONTAINER_PRODUTO IS NULL\r\n"
           "   AND SEQUENCIAL_PRODUTO = :sequencial_produto\r\n"
           "   AND CODIGO_EMPRESA = :codigo_empresa";
}

}  // namespace quelm::export_shipment
