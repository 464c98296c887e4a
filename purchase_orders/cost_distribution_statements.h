#pragma once
// The SQL of a purchase item's editor and of its cost distribution: the
// material search and check, the distribution lines and their totals, the
// ledger account and cost object checks and searches, the approval rules by
// cost object, the distribution tables and the distribution check.
#include <string>

namespace quelm::purchase_orders {

// ---- the item's material ------------------------------------------------------------
// Released materials of a registered family and group; for an item of
// direct application only those bought directly or through the warehouse
// whose family and group the database user may buy directly.
inline constexpr const char* kMaterialConditions =
    "F.CODIGO_FAMILIA = M.CODIGO_FAMILIA\r\n"
    "   AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA\r\n"
    "   AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\r\n"
    "   AND M.SITUACAO = 'D'";
inline constexpr const char* kDirectPurchaseConditions =
    "\r\n   AND M.FORMA_COMPRA IN ('DI', 'AM')\r\n"
    "   AND EXISTS (SELECT 1\r\n"
    "                 FROM QUELM_MAT.GRUPO_USUARIO GU\r\n"
    "                WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA\r\n"
    "                  AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO\r\n"
    "                  AND GU.USUARIO = USER\r\n"
    "                  AND GU.PERMITE_COMPRA_DIRETA = 1)";

inline std::string MaterialSearchSql(bool directApplication) {
    return std::string("SELECT M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\", "
                       "M.CODIGO_UNIDADE_MEDIDA \"Unidade Medida\"\r\n"
                       "  FROM QUELM_MAT.MATERIAL M, QUELM_MAT.FAMILIA F, QUELM_MAT.GRUPO G\r\n"
                       " WHERE ") +
           kMaterialConditions + (directApplication ? kDirectPurchaseConditions : "") + "\r\n ORDER BY M.NOME";
}
// BuscaValoresXE's table, columns and filter of the material check.
inline constexpr const char* kMaterialLookupTables =
    "QUELM_MAT.MATERIAL M JOIN QUELM_MAT.FAMILIA F ON F.CODIGO_FAMILIA = M.CODIGO_FAMILIA "
    "JOIN QUELM_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO "
    "LEFT JOIN QUELM_MAT.BRC_TIPO_MATERIAL T ON T.ID_TIPO_MATERIAL_BRC = M.ID_TIPO_MATERIAL_BRC";
inline constexpr const char* kMaterialLookupColumns =
    "M.NOME, M.CODIGO_UNIDADE_MEDIDA, NVL(M.ID_TIPO_MATERIAL_BRC, 0) ID_TIPO_MATERIAL_BRC, "
    "NVL(T.DESCRICAO, '-') DESCRICAO_TIPO_MATERIAL_BRC";
inline std::string MaterialLookupFilter(bool directApplication) {
    return std::string(kMaterialConditions) + (directApplication ? kDirectPurchaseConditions : "");
}

// ---- distribution lines -----------------------------------------------------------------
// The lines' columns with the cost object's and the account's descriptions.
#define QUELM_DISTRIBUTION_LINE_COLUMNS                                                    \
    "SELECT ICC.*,\r\n"                                                                   \
    "       (SELECT OC.DESCRICAO FROM QUELM_GER.OBJETO_CUSTO OC\r\n"                      \
    "         WHERE OC.CODIGO_OBJETO_CUSTO = ICC.CODIGO_OBJETO_CUSTO) DESCRICAO_OBJ,\r\n"  \
    "       (SELECT E.DESCRICAO FROM QUELM_GER.EMPENHO E\r\n"                             \
    "         WHERE E.CODIGO_EMPENHO = ICC.CODIGO_EMPENHO) DESCRICAO_EMPENHO\r\n"          \
    "  FROM QUELM_MAT.ITEM_COMPRA_CUSTO ICC\r\n"

inline constexpr const char* kDistributionLinesSql =
    QUELM_DISTRIBUTION_LINE_COLUMNS
    " WHERE ICC.ID_ITEM_COMPRA = :ID_ITEM_COMPRA\r\n"
    " ORDER BY ICC.ID_ITEM_COMPRA_CUSTO";
inline constexpr const char* kDistributionUpdateTable = "QUELM_MAT.ITEM_COMPRA_CUSTO";
inline constexpr const char* kDistributionSequence = "QUELM_MAT.SQ_ITEM_COMPRA_CUSTO";

// What the item's lines distribute and what of the item's stored value is left.
inline constexpr const char* kDistributionTotalsSql =
    "SELECT NVL(SUM(NVL(ICC.VALOR, 0.0)), 0.0) VALOR_DISTRIBUIDO,\r\n"
    "       (SELECT NVL(IC.VALOR_TOTAL, 0.0) FROM QUELM_MAT.ITEM_COMPRA IC\r\n"
    "         WHERE IC.ID_ITEM_COMPRA = :ID_ITEM_COMPRA) - NVL(SUM(NVL(ICC.VALOR, 0.0)), 0.0) VALOR_A_DISTRIBUIR\r\n"
    "  FROM QUELM_MAT.ITEM_COMPRA_CUSTO ICC\r\n"
    " WHERE ICC.ID_ITEM_COMPRA = :ID_ITEM_COMPRA";

// The item's first line with its descriptions.
inline constexpr const char* kFirstLineSql =
    QUELM_DISTRIBUTION_LINE_COLUMNS
    " WHERE ICC.ID_ITEM_COMPRA_CUSTO = (SELECT MIN(I.ID_ITEM_COMPRA_CUSTO)\r\n"
    "                                     FROM QUELM_MAT.ITEM_COMPRA_CUSTO I\r\n"
    "                                    WHERE I.ID_ITEM_COMPRA = :ID_ITEM_COMPRA)";
#undef QUELM_DISTRIBUTION_LINE_COLUMNS

// The distribution check: the lines' sum, and the same as a text.
inline constexpr const char* kDistributionSumSql =
    "SELECT ROUND(NVL(SUM(VALOR), 0.0), 2) VALOR,\r\n"
    "       TO_CHAR(NVL(SUM(VALOR), 0.0), 'FM999G999G990D00', 'NLS_NUMERIC_CHARACTERS=,.') VALOR_FORMATADO\r\n"
    "  FROM QUELM_MAT.ITEM_COMPRA_CUSTO\r\n"
    " WHERE ID_ITEM_COMPRA = :ID_ITEM_COMPRA";

// Whether the item is still stored (another session may have deleted it,
// with its lines, while the editor had it open).
inline constexpr const char* kItemStoredSql =
    "SELECT COUNT(*) N FROM QUELM_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = :ID_ITEM_COMPRA";

// The item's lines, dropped when it is saved as stock or deleted (with the
// item's save or delete).
inline constexpr const char* kDeleteLinesSql =
    "BEGIN\r\n"
    "  DELETE FROM QUELM_MAT.ITEM_COMPRA_CUSTO WHERE ID_ITEM_COMPRA = :ID_ITEM_COMPRA;\r\n"
    "END;";

// ---- distribution tables -----------------------------------------------------------------
inline constexpr const char* kDistributionTableSearchSql =
    "SELECT ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\"\r\n"
    "  FROM QUELM_GER.TABELA_RATEIO\r\n"
    " ORDER BY ID_TABELA_RATEIO";
inline constexpr const char* kGenerateLinesSql =
    "BEGIN\r\n"
    "  QUELM_GER.pkg_tabela_rateio_item.incluir_distribuicao_compra(:P_ID_TABELA_RATEIO, :P_ID_ITEM_COMPRA);\r\n"
    "  COMMIT;\r\n"
    "END;";

// ---- ledger accounts ------------------------------------------------------------------------
// The account's ledger data for the company or the head company of which it
// is a branch: cost centre, number of allowed cost objects, the single one
// (with its description) when there is exactly one.
inline constexpr const char* kLedgerAccountSql =
    "SELECT /* PRG #7575 */ X.*, OC.DESCRICAO\r\n"
    "  FROM (SELECT E.CODIGO_EMPENHO,\r\n"
    "               NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\r\n"
    "               (SELECT COUNT(*) FROM QUELM_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\r\n"
    "                 WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\r\n"
    "               (SELECT DECODE(COUNT(*), 1, MAX(CO.CODIGO_OBJETO_CUSTO), NULL)\r\n"
    "                  FROM QUELM_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\r\n"
    "                 WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO,\r\n"
    "               CC.CODIGO_CONTA_CONTABIL,\r\n"
    "               CC.CONTA\r\n"
    "          FROM QUELM_GER.EMPENHO E\r\n"
    "          JOIN QUELM_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\r\n"
    "         WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO\r\n"
    "           AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
    "                OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM QUELM_FIS.FILIAL FI\r\n"
    "                                          WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))) X\r\n"
    "  LEFT JOIN QUELM_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO";

// The three lists an account is checked against and searched in: the
// material's list binds :CODIGO_MATERIAL, the chart's and the user's
// :CODIGO_EMPRESA (AccountListBinding names the one a list takes).
enum class AccountRule { Material, Chart, User };

inline std::string AccountListBody(AccountRule rule) {
    const std::string financial =
        "E.ATIVO = 1\r\n"
        "   AND E.TIPO_EMPENHO_FINANCEIRO = 1\r\n"
        "   AND EXISTS (SELECT 1 FROM QUELM_GER.GRUPO_EMPENHO GE\r\n"
        "                WHERE GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND GE.TIPO IN ('D', 'I'))";
    switch (rule) {
        case AccountRule::Material:
            return "  FROM QUELM_GER.EMPENHO E, QUELM_MAT.MATERIAL M, QUELM_MAT.GRUPO G\r\n"
                   " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL\r\n"
                   "   AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA\r\n"
                   "   AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\r\n"
                   "   AND E.ATIVO = 1\r\n"
                   "   AND ((G.CODIGO_EMPENHO IS NOT NULL AND NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0\r\n"
                   "         AND E.CODIGO_EMPENHO = G.CODIGO_EMPENHO)\r\n"
                   "     OR (G.CODIGO_EMPENHO IS NULL AND NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0\r\n"
                   "         AND EXISTS (SELECT 1 FROM QUELM_MAT.GRUPO_OBJETO_EMPENHO GO\r\n"
                   "                      WHERE GO.CODIGO_FAMILIA = G.CODIGO_FAMILIA\r\n"
                   "                        AND GO.CODIGO_GRUPO = G.CODIGO_GRUPO\r\n"
                   "                        AND GO.CODIGO_EMPENHO = E.CODIGO_EMPENHO))\r\n"
                   "     OR NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 1)";
        case AccountRule::Chart:
            return "  FROM QUELM_GER.EMPENHO E\r\n"
                   " WHERE " + financial + "\r\n"
                   "   AND EXISTS (SELECT 1 FROM QUELM_FIS.CONTA_CONTABIL CC\r\n"
                   "                WHERE CC.CONTA = E.CODIGO_EMPENHO\r\n"
                   "                  AND CC.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\r\n"
                   "                  AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
                   "                       OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM QUELM_FIS.FILIAL FI\r\n"
                   "                                                 WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\r\n"
                   "                  AND QUELM_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)";
        case AccountRule::User:
            return "  FROM QUELM_GER.EMPENHO E\r\n"
                   " WHERE " + financial + "\r\n"
                   "   AND EXISTS (SELECT 1\r\n"
                   "                 FROM QUELM_GER.EMPENHO_CONTA EC, QUELM_GER.OBJETO_CUSTO_FUNCIONARIO OCF,\r\n"
                   "                      QUELM_RH.FUNCIONARIO FU\r\n"
                   "                WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO\r\n"
                   "                  AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
                   "                  AND OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO\r\n"
                   "                  AND FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\r\n"
                   "                  AND FU.USERNAME = USER)";
    }
    return {};
}

// The parameter an account list binds and its value.
struct AccountListValue {
    const char* name;
    long long value;
};
inline AccountListValue AccountListBinding(AccountRule rule, long long company, long long material) {
    return rule == AccountRule::Material ? AccountListValue{"CODIGO_MATERIAL", material}
                                         : AccountListValue{"CODIGO_EMPRESA", company};
}

// A row when the account (bound :CODIGO_EMPENHO) is in the rule's list.
inline std::string AccountCheckSql(AccountRule rule, const char* tag = "PRG# 5049") {
    return std::string("SELECT /* ") + tag + " */ E.CODIGO_EMPENHO\r\n" + AccountListBody(rule) +
           "\r\n   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO";
}

// The rule's list for the search dialog; the material rule's search shows
// only expense and investment accounts.
inline std::string AccountSearchSql(AccountRule rule) {
    std::string sql = std::string("SELECT /* PRG# 5049 */ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO ") +
                      (rule == AccountRule::User ? "\"Código Empenho\"" : "\"Conta Contábil\"") + "\r\n" +
                      AccountListBody(rule);
    if (rule == AccountRule::Material)
        sql += "\r\n   AND EXISTS (SELECT 1 FROM QUELM_GER.GRUPO_EMPENHO GE\r\n"
               "                WHERE GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND GE.TIPO IN ('D', 'I'))";
    return sql;
}

// ---- cost objects -----------------------------------------------------------------------------
inline constexpr const char* kCostObjectSql =
    "SELECT /* PRG #7575 */ DESCRICAO, NVL(ATIVO, 0) ATIVO\r\n"
    "  FROM QUELM_GER.OBJETO_CUSTO\r\n"
    " WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO";

// A row when the cost object is active and allowed for the ledger account.
inline constexpr const char* kAllowedCostObjectSql =
    "SELECT /* PRG #1507 */ OC.CODIGO_OBJETO_CUSTO\r\n"
    "  FROM QUELM_GER.OBJETO_CUSTO OC, QUELM_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\r\n"
    " WHERE OC.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO\r\n"
    "   AND OC.ATIVO = 1\r\n"
    "   AND CO.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO\r\n"
    "   AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL";

// The active cost objects linked to the ledger account (bound
// :CODIGO_CONTA_CONTABIL).
inline constexpr const char* kLinkedCostObjectSearchSql =
    "SELECT OC.CODIGO_OBJETO_CUSTO \"Objeto Custo\", OC.DESCRICAO \"Descrição\"\r\n"
    "  FROM QUELM_GER.OBJETO_CUSTO OC, QUELM_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\r\n"
    " WHERE OC.ATIVO = 1\r\n"
    "   AND CO.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO\r\n"
    "   AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL\r\n"
    " ORDER BY OC.CODIGO_OBJETO_CUSTO";
inline constexpr const char* kCostObjectSearchSql =
    "SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\"\r\n"
    "  FROM QUELM_GER.OBJETO_CUSTO\r\n"
    " WHERE ATIVO = 1\r\n"
    " ORDER BY \"Código\"";

// ---- approval rules by cost object (on "Data_Base") -------------------------------------------
inline constexpr const char* kCostObjectRulesSql =
    "SELECT C.ALCADA_VALOR, C.NIVEL_1, C.NIVEL_2, C.NIVEL_3, C.NIVEL_4\r\n"
    "  FROM QUELM_GER.ALCADA_WF_CUSTO C, QUELM_GER.ALCADA_WF W\r\n"
    " WHERE W.ID_ALCADA_WF = C.ID_ALCADA_WF\r\n"
    "   AND W.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
    "   AND C.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO";

// How many different rules the line's cost object and the item's first one
// have together: more than one diverges.
inline constexpr const char* kCostObjectRuleGroupsSql =
    "SELECT COUNT(*) REGRAS\r\n"
    "  FROM (SELECT R.ALCADA_VALOR, R.NIVEL_1, R.NIVEL_2, R.NIVEL_3, R.NIVEL_4\r\n"
    "          FROM (SELECT C.ALCADA_VALOR, C.NIVEL_1, C.NIVEL_2, C.NIVEL_3, C.NIVEL_4\r\n"
    "                  FROM QUELM_GER.ALCADA_WF_CUSTO C, QUELM_GER.ALCADA_WF W\r\n"
    "                 WHERE W.ID_ALCADA_WF = C.ID_ALCADA_WF\r\n"
    "                   AND W.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
    "                   AND C.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO\r\n"
    "                UNION\r\n"
    "                SELECT C.ALCADA_VALOR, C.NIVEL_1, C.NIVEL_2, C.NIVEL_3, C.NIVEL_4\r\n"
    "                  FROM QUELM_GER.ALCADA_WF_CUSTO C, QUELM_GER.ALCADA_WF W\r\n"
    "                 WHERE W.ID_ALCADA_WF = C.ID_ALCADA_WF\r\n"
    "                   AND W.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
    "                   AND C.CODIGO_OBJETO_CUSTO = :OBJETO_REFERENCIA) R\r\n"
    "         GROUP BY R.ALCADA_VALOR, R.NIVEL_1, R.NIVEL_2, R.NIVEL_3, R.NIVEL_4)";

}  // namespace quelm::purchase_orders
