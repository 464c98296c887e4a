#pragma once
// The SQL of a purchase order's items and the rules they are checked
// against: the items with the order's totals, the supplier's food-safety
// homologation, and the purchasing approval rules by family and group.
namespace quelm::purchase_orders {

// The order's items; every row repeats the order's totals. VALOR_FRETE,
// DESCONTO_COMERCIAL and ACRESCIMO_COMERCIAL are the header's freight and
// the commercial discount and surcharge worked out over the items (their
// default is written 0.0 so that the columns read as amounts, not integers).
inline constexpr const char* kItemSql =
    "SELECT X.*,\r\n"
    "       X.SUBTOTAL + X.TOTAL_FRETE - X.TOTAL_DESCONTO + X.TOTAL_ACRESCIMO + X.TOTAL_IPI + X.TOTAL_ST TOTAL_GERAL,\r\n"
    "       COUNT(X.ID_TIPO_MATERIAL_BRC) OVER () ITENS_BRC_RASTREADO\r\n"
    "  FROM (SELECT IC.ID_ITEM_COMPRA,\r\n"
    "               IC.ANO_ORDEM_COMPRA,\r\n"
    "               IC.NUMERO_ORDEM_COMPRA,\r\n"
    "               IC.CODIGO_MATERIAL,\r\n"
    "               IC.QUANTIDADE,\r\n"
    "               IC.CODIGO_UNIDADE_MEDIDA,\r\n"
    "               IC.VALOR_UNITARIO,\r\n"
    "               IC.PERCENTUAL_IPI,\r\n"
    "               IC.TIPO_APLICACAO,\r\n"
    "               IC.QUANTIDADE_GERADA,\r\n"
    "               IC.TIPO_FRETE,\r\n"
    "               IC.CODIGO_OBJETO_CUSTO,\r\n"
    "               NVL(IC.VALOR_IPI, 0) VALOR_IPI,\r\n"
    "               NVL(IC.VALOR_ICMS_ST, 0) VALOR_ICMS_ST,\r\n"
    "               NVL(IC.DESCONTO_PERCENTUAL, 0) DESCONTO_PERCENTUAL,\r\n"
    "               NVL(IC.DESCONTO_VALOR, 0) DESCONTO_VALOR,\r\n"
    "               NVL(IC.DESCONTO_PROMOCIONAL, 0) DESCONTO_PROMOCIONAL,\r\n"
    "               NVL(IC.DESCONTO_OUTROS, 0) DESCONTO_OUTROS,\r\n"
    "               NVL(IC.ACRESCIMO_PERCENTUAL, 0) ACRESCIMO_PERCENTUAL,\r\n"
    "               NVL(IC.ACRESCIMO_VALOR, 0) ACRESCIMO_VALOR,\r\n"
    "               NVL(IC.VALOR_TOTAL, 0) VALOR_TOTAL,\r\n"
    "               NVL(IC.TIPO_IPI, 'P') TIPO_IPI,\r\n"
    "               DECODE(NVL(IC.TIPO_IPI, 'P'), 'P', NVL(IC.PERCENTUAL_IPI, 0), NVL(IC.VALOR_IPI, 0)) IPI,\r\n"
    "               NVL(IC.MARCA, 'DEFAULT') MARCA,\r\n"
    "               NVL(IC.VALOR_TOTAL, 0) + NVL(IC.VALOR_IPI, 0) + NVL(IC.VALOR_ICMS_ST, 0) TOTAL_ITEM,\r\n"
    "               M.NOME DESCRICAO_MATERIAL,\r\n"
    "               SUM(NVL(IC.VALOR_TOTAL, 0)) OVER () SUBTOTAL,\r\n"
    "               SUM(NVL(IC.VALOR_TOTAL, 0)) OVER () + SUM(NVL(IC.VALOR_IPI, 0)) OVER () +\r\n"
    "                 SUM(NVL(IC.VALOR_ICMS_ST, 0)) OVER () VALOR_TOTAL_ITEM,\r\n"
    "               SUM(NVL(IC.VALOR_ICMS_ST, 0)) OVER () TOTAL_ST,\r\n"
    "               SUM(NVL(IC.VALOR_IPI, 0)) OVER () TOTAL_IPI,\r\n"
    "               NVL(:VALOR_FRETE, 0.0) TOTAL_FRETE,\r\n"
    "               NVL(:DESCONTO_COMERCIAL, 0.0) TOTAL_DESCONTO,\r\n"
    "               NVL(:ACRESCIMO_COMERCIAL, 0.0) TOTAL_ACRESCIMO,\r\n"
    "               M.ID_TIPO_MATERIAL_BRC,\r\n"
    "               BRC.DESCRICAO DESCRICAO_TIPO_MATERIAL_BRC,\r\n"
    "               M.CODIGO_FAMILIA,\r\n"
    "               M.CODIGO_GRUPO\r\n"
    "          FROM QUELM_MAT.ITEM_COMPRA IC,\r\n"
    "               QUELM_MAT.MATERIAL M,\r\n"
    "               QUELM_MAT.BRC_TIPO_MATERIAL BRC\r\n"
    "         WHERE IC.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\r\n"
    "           AND IC.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\r\n"
    "           AND M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\r\n"
    "           AND BRC.ID_TIPO_MATERIAL_BRC (+) = M.ID_TIPO_MATERIAL_BRC) X";

inline constexpr const char* kItemUpdateTable = "QUELM_MAT.ITEM_COMPRA";
inline constexpr const char* kItemSequence = "QUELM_MAT.SQ_ITEM_COMPRA";

// ---- food safety ------------------------------------------------------------------
// The supplier's homologations, the current one first.
inline constexpr const char* kSupplierHomologationSql =
    "SELECT V.*\r\n"
    "  FROM QUELM_MAT.V_BRC_HOMOLOG_FORNCEDOR V\r\n"
    " WHERE V.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\r\n"
    " ORDER BY V.DATA_FINAL DESC";

// A row when the material type is homologated in that homologation.
inline constexpr const char* kMaterialTypeHomologationSql =
    "SELECT HM.*,\r\n"
    "       T.DESCRICAO DESCRICAO_TIPO_MATERIAL_BRC\r\n"
    "  FROM QUELM_MAT.BRC_HOMOLOG_FORNEC_MATERIAL HM,\r\n"
    "       QUELM_MAT.BRC_TIPO_MATERIAL T\r\n"
    " WHERE HM.ID_HOMOLOG_FORNECEDOR = :ID_HOMOLOG_FORNECEDOR\r\n"
    "   AND HM.ID_TIPO_MATERIAL_BRC = :ID_TIPO_MATERIAL_BRC\r\n"
    "   AND T.ID_TIPO_MATERIAL_BRC = HM.ID_TIPO_MATERIAL_BRC";

// ---- approval rules -----------------------------------------------------------------
// The order's first stored item of an application kind, with its family and group.
inline constexpr const char* kFirstItemSql =
    "SELECT IC.CODIGO_OBJETO_CUSTO,\r\n"
    "       M.CODIGO_FAMILIA,\r\n"
    "       M.CODIGO_GRUPO,\r\n"
    "       IC.NUMERO_ORDEM_COMPRA,\r\n"
    "       IC.TIPO_APLICACAO\r\n"
    "  FROM QUELM_MAT.ITEM_COMPRA IC,\r\n"
    "       QUELM_MAT.MATERIAL M\r\n"
    " WHERE IC.ID_ITEM_COMPRA = (SELECT MIN(I.ID_ITEM_COMPRA)\r\n"
    "                              FROM QUELM_MAT.ITEM_COMPRA I\r\n"
    "                             WHERE I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\r\n"
    "                               AND I.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\r\n"
    "                               AND I.TIPO_APLICACAO = :TIPO)\r\n"
    "   AND M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL";

// The company's switch of the approval rules (on "Data_Base").
inline constexpr const char* kApprovalSwitchSql =
    "select nvl(ativar_alcadas_compras,0) ativar_alcadas_compra \r\n"
    "  from quelm_mat.parametro_materiais\r\n"
    " where codigo_empresa = :codigo_empresa";

// A material's family and group with their names (on "Data_Base").
inline constexpr const char* kMaterialFamilySql =
    "SELECT M.CODIGO_FAMILIA,\r\n"
    "       M.CODIGO_GRUPO,\r\n"
    "       F.NOME DESCRICAO_FAMILIA,\r\n"
    "       G.NOME DESCRICAO_GRUPO\r\n"
    "  FROM QUELM_MAT.MATERIAL M,\r\n"
    "       QUELM_MAT.GRUPO G,\r\n"
    "       QUELM_MAT.FAMILIA F\r\n"
    " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL\r\n"
    "   AND G.CODIGO_FAMILIA (+) = M.CODIGO_FAMILIA\r\n"
    "   AND G.CODIGO_GRUPO (+) = M.CODIGO_GRUPO\r\n"
    "   AND F.CODIGO_FAMILIA (+) = M.CODIGO_FAMILIA";

// The company's approval rules for a family and group (on "Data_Base").
inline constexpr const char* kApprovalRulesSql =
    "SELECT G.ALCADA_VALOR,\r\n"
    "       G.NIVEL_1,\r\n"
    "       G.NIVEL_2,\r\n"
    "       G.NIVEL_3,\r\n"
    "       G.NIVEL_4\r\n"
    "  FROM QUELM_GER.ALCADA_WF_GRUPO G,\r\n"
    "       QUELM_GER.ALCADA_WF W\r\n"
    " WHERE W.ID_ALCADA_WF = G.ID_ALCADA_WF\r\n"
    "   AND W.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
    "   AND G.CODIGO_FAMILIA = :CODIGO_FAMILIA\r\n"
    "   AND G.CODIGO_GRUPO = :CODIGO_GRUPO";

// How many different rules the item's family and group and the reference
// family and group have together (on "Data_Base"): more than one diverges.
inline constexpr const char* kApprovalRuleGroupsSql =
    "SELECT COUNT(*) REGRAS\r\n"
    "  FROM (SELECT R.ALCADA_VALOR, R.NIVEL_1, R.NIVEL_2, R.NIVEL_3, R.NIVEL_4\r\n"
    "          FROM (SELECT G.ALCADA_VALOR, G.NIVEL_1, G.NIVEL_2, G.NIVEL_3, G.NIVEL_4\r\n"
    "                  FROM QUELM_GER.ALCADA_WF_GRUPO G, QUELM_GER.ALCADA_WF W\r\n"
    "                 WHERE W.ID_ALCADA_WF = G.ID_ALCADA_WF\r\n"
    "                   AND W.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
    "                   AND G.CODIGO_FAMILIA = :CODIGO_FAMILIA\r\n"
    "                   AND G.CODIGO_GRUPO = :CODIGO_GRUPO\r\n"
    "                UNION\r\n"
    "                SELECT G.ALCADA_VALOR, G.NIVEL_1, G.NIVEL_2, G.NIVEL_3, G.NIVEL_4\r\n"
    "                  FROM QUELM_GER.ALCADA_WF_GRUPO G, QUELM_GER.ALCADA_WF W\r\n"
    "                 WHERE W.ID_ALCADA_WF = G.ID_ALCADA_WF\r\n"
    "                   AND W.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
    "                   AND G.CODIGO_FAMILIA = :FAMILIA_REFERENCIA\r\n"
    "                   AND G.CODIGO_GRUPO = :GRUPO_REFERENCIA) R\r\n"
    "         GROUP BY R.ALCADA_VALOR, R.NIVEL_1, R.NIVEL_2, R.NIVEL_3, R.NIVEL_4)";

}  // namespace quelm::purchase_orders
