#include "export_order/production_statements.h"

namespace quelm::export_order {

namespace {

// How one set of labels reaches the order: the columns that differ between
// the sets and the set's own tables and conditions.
struct LabelSet {
    const char* tipo;
    const char* orderColumn;
    const char* companyColumn;
    const char* lineColumn;
    const char* lineDescription;
    const char* lineText;
    const char* tables;      // besides the label (LE) and the product (P)
    const char* conditions;  // besides the label's state and the product join
};

const LabelSet kLabelSets[] = {
    // The order is named on the production item only.
    {"ITEM", "ITP.ID_ORDEM_VENDA", "L.CODIGO_EMPRESA", "L.ID_LINHA_PRODUCAO", "L.DESCRICAO",
     "L.ID_LINHA_PRODUCAO || ' - ' || L.DESCRICAO",
     "QUELM_PCP.ITEM_TABELA_PCP ITP, QUELM_PCP.TABELA_PCP T, QUELM_PCP.LINHA_PRODUCAO L",
     "   AND ITP.ID_ITEM_TABELA_PCP = LE.ID_ITEM_TABELA_PCP\r\n"
     "   AND T.ID_TABELA_PCP = ITP.ID_TABELA_PCP\r\n"
     "   AND L.ID_LINHA_PRODUCAO = LE.ID_LINHA_PRODUCAO\r\n"
     "   AND ITP.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
     "   AND T.ID_ORDEM_VENDA IS NULL\r\n"
     "   AND LE.ID_ORDEM_VENDA IS NULL\r\n"},
    // The order is named on the production order only.
    {"OP", "T.ID_ORDEM_VENDA", "L.CODIGO_EMPRESA", "L.ID_LINHA_PRODUCAO", "L.DESCRICAO",
     "L.ID_LINHA_PRODUCAO || ' - ' || L.DESCRICAO",
     "QUELM_PCP.ITEM_TABELA_PCP ITP, QUELM_PCP.TABELA_PCP T, QUELM_PCP.LINHA_PRODUCAO L",
     "   AND ITP.ID_ITEM_TABELA_PCP = LE.ID_ITEM_TABELA_PCP\r\n"
     "   AND T.ID_TABELA_PCP = ITP.ID_TABELA_PCP\r\n"
     "   AND L.ID_LINHA_PRODUCAO = LE.ID_LINHA_PRODUCAO\r\n"
     "   AND T.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
     "   AND ITP.ID_ORDEM_VENDA IS NULL\r\n"
     "   AND LE.ID_ORDEM_VENDA IS NULL\r\n"},
    // The order is named on the label, produced on a line.
    {"OP", "LE.ID_ORDEM_VENDA", "L.CODIGO_EMPRESA", "L.ID_LINHA_PRODUCAO", "L.DESCRICAO",
     "L.ID_LINHA_PRODUCAO || ' - ' || L.DESCRICAO", "QUELM_PCP.LINHA_PRODUCAO L",
     "   AND L.ID_LINHA_PRODUCAO = LE.ID_LINHA_PRODUCAO\r\n"
     "   AND LE.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"},
    // The order is named on a label without line: the company of its warehouse.
    {"OP", "LE.ID_ORDEM_VENDA", "A.CODIGO_EMPRESA", "0", "'SEM LINHA PRODUCAO'", "'0 - SEM LINHA PRODUCAO'",
     "QUELM_MAT.ALMOXARIFADO A",
     "   AND A.CODIGO_ALMOXARIFADO = LE.CODIGO_ALMOXARIFADO\r\n"
     "   AND LE.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
     "   AND LE.ID_LINHA_PRODUCAO IS NULL\r\n"},
};

std::string LabelSetSql(const LabelSet& set) {
    return std::string("SELECT /*PROG# 7313*/ '") + set.tipo + "' TIPO, " + set.orderColumn + " ID_ORDEM_VENDA,\r\n" +
           "       " + set.companyColumn + " CODIGO_EMPRESA, " + set.lineColumn + " ID_LINHA_PRODUCAO,\r\n" +
           "       " + set.lineDescription + " DESCRICAO_LINHA_PRODUCAO, " + set.lineText + " LINHA_PRODUCAO,\r\n" +
           "       P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,\r\n"
           "       LE.ID_LOTE_ENTRADA, LE.DATA_PRODUCAO, LE.NUMERO_CAIXA, LE.DATA_ETIQUETA, LE.USUARIO_CRIACAO,\r\n"
           "       LE.QUANTIDADE PECAS, LE.PESO PESO_LIQUIDO,\r\n"
           "       DECODE(NVL(LE.TARA_TOTAL, 0), 0,\r\n"
           "              QUELM_VEN.PESO_BRUTO_PRODUTO(LE.SEQUENCIAL_PRODUTO, LE.PESO, LE.QUANTIDADE),\r\n"
           "              LE.PESO + LE.TARA_TOTAL) PESO_BRUTO,\r\n"
           "       0 SELECIONADO\r\n"
           "  FROM QUELM_PCP.LOTE_ENTRADA LE, QUELM_VEN.PRODUTO P, " + set.tables + "\r\n" +
           " WHERE P.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\r\n"
           "   AND LE.ID_ITEM_PEDIDO_LOTE IS NULL\r\n"
           "   AND LE.EXPEDIDO = 0\r\n"
           "   AND LE.CANCELADO = 0\r\n" + set.conditions;
}

}  // namespace

std::string ProductionCompanyListSql() {
    return "SELECT /*PROG# 7313*/ OLP.ID_ORDEM_VENDA_LINHA_PRODUCAO, OLP.ID_LINHA_PRODUCAO, OLP.ID_ORDEM_VENDA,\r\n"
           "       OLP.CODIGO_EMPRESA, E.CODIGO_EMPRESA EMPRESA, E.RAZAO_SOCIAL, E.SIF,\r\n"
           "       DECODE(OLP.ID_ORDEM_VENDA_LINHA_PRODUCAO, NULL, 0, 1) LIBERADO\r\n"
           "  FROM QUELM_FIS.EMPRESA E, QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO OLP\r\n"
           " WHERE OLP.CODIGO_EMPRESA (+) = E.CODIGO_EMPRESA\r\n"
           "   AND OLP.ID_ORDEM_VENDA (+) = :ID_ORDEM_VENDA\r\n"
           "   AND EXISTS (SELECT 1 FROM QUELM_PCP.LINHA_PRODUCAO LP\r\n"
           "                WHERE LP.CODIGO_EMPRESA = E.CODIGO_EMPRESA\r\n"
           "                  AND LP.ATIVA = 1)\r\n"
           " ORDER BY E.CODIGO_EMPRESA";
}

std::string ProductionCompanyNoWriteSql() { return "select 1 from quelm.config_quelm"; }

std::string ProductionCompanyInsertSql() {
    return "INSERT /*PROG #7313*/ INTO QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO\r\n"
           "  (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_ORDEM_VENDA, CODIGO_EMPRESA)\r\n"
           "VALUES\r\n"
           "  (:ID_ORDEM_VENDA_LINHA_PRODUCAO, :ID_ORDEM_VENDA, :CODIGO_EMPRESA)";
}

std::string ProductionCompanyDeleteSql() {
    return "delete /*PRG #7313*/ QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO  where ID_ORDEM_VENDA_LINHA_PRODUCAO = "
           ":ID_ORDEM_VENDA_LINHA_PRODUCAO";
}

std::string ProductionCompaniesOfMissingOrderDeleteSql() {
    return "DELETE QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "   AND NOT EXISTS (SELECT 1 FROM QUELM_VEN.ORDEM_VENDA OV WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)";
}

std::string ProductionDistributionExistsSql() {
    return "SELECT 1 /*PRG #7313*/   FROM quelm_ven.item_distribuicao_producao i   WHERE i.codigo_empresa = "
           ":codigo_empresa     AND i.id_ordem_venda = :id_ordem_venda ";
}

std::string OrderLabelListSql() {
    std::string sql;
    for (const LabelSet& set : kLabelSets) {
        if (!sql.empty()) sql += "UNION\r\n";
        sql += LabelSetSql(set);
    }
    return sql + " ORDER BY LINHA_PRODUCAO, DATA_PRODUCAO";
}

}  // namespace quelm::export_order
