#pragma once
// The SQL of a purchase order's commercial terms: the payment conditions
// offered to the supplier, the order's instalments, and the block that
// rebuilds the instalments from a condition.
namespace quelm::purchase_orders {

// The discount and surcharge kinds.
inline constexpr const char* kDiscountKindSql =
    "SELECT 'P' TIPO, '%' DESCRICAO FROM DUAL UNION ALL\r\n"
    "SELECT 'V' TIPO, '$' DESCRICAO FROM DUAL ";

// The conditions with at least one item of an existing payment form that
// belong to no supplier or to the order's.
inline constexpr const char* kPaymentConditionListSql =
    "SELECT DISTINCT C.ID_CONDICAO_PAGAMENTO_COMPRA,\r\n"
    "       C.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,\r\n"
    "       C.DESCONTO,\r\n"
    "       C.CODIGO_FORNECEDOR\r\n"
    "  FROM QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA C,\r\n"
    "       QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM CI,\r\n"
    "       QUELM_MAT.FORMA_PAGAMENTO F\r\n"
    " WHERE CI.ID_CONDICAO_PAGAMENTO_COMPRA = C.ID_CONDICAO_PAGAMENTO_COMPRA\r\n"
    "   AND F.CODIGO_FORMA_PAGAMENTO = CI.CODIGO_FORMA_PAGAMENTO\r\n"
    "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)\r\n"
    " ORDER BY 2";

// The order's instalments with their payment form's days, the average days
// and the instalments' total.
inline constexpr const char* kInstalmentsSql =
    "SELECT PO.*,\r\n"
    "       NVL(F.DIAS, 0) DIAS,\r\n"
    "       AVG(NVL(F.DIAS, 0)) OVER () MEDIA,\r\n"
    "       SUM(PO.VALOR_PARCELA) OVER () TOTAL_PARCELAS\r\n"
    "  FROM QUELM_MAT.PAGAMENTO_ORDEM PO,\r\n"
    "       QUELM_MAT.FORMA_PAGAMENTO F\r\n"
    " WHERE PO.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\r\n"
    "   AND PO.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\r\n"
    "   AND F.CODIGO_FORMA_PAGAMENTO = PO.CODIGO_FORMA_PAGAMENTO\r\n"
    " ORDER BY PO.DATA_VENCIMENTO";

inline constexpr const char* kInstalmentUpdateTable = "QUELM_MAT.PAGAMENTO_ORDEM";

// Rebuilds the order's instalments from the condition's items, as one unit:
// due at the delivery forecast plus the form's days (an advance: the issue
// day plus the days), both moved by the financial calendar; each worth its
// percentage of the total, the last one the remainder.
inline constexpr const char* kGenerateInstalmentsSql =
    "DECLARE\r\n"
    "  V_DATA_EMISSAO DATE;\r\n"
    "  V_QUANTIDADE NUMBER := 0;\r\n"
    "  V_PARCELA NUMBER := 0;\r\n"
    "  V_SOMA NUMBER := 0;\r\n"
    "  V_VALOR NUMBER;\r\n"
    "  V_VENCIMENTO DATE;\r\n"
    "BEGIN\r\n"
    "  DELETE FROM QUELM_MAT.PAGAMENTO_ORDEM\r\n"
    "   WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\r\n"
    "     AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA;\r\n"
    "  SELECT DATA_EMISSAO INTO V_DATA_EMISSAO\r\n"
    "    FROM QUELM_MAT.ORDEM_COMPRA\r\n"
    "   WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\r\n"
    "     AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA;\r\n"
    "  SELECT COUNT(*) INTO V_QUANTIDADE\r\n"
    "    FROM QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM CI,\r\n"
    "         QUELM_MAT.FORMA_PAGAMENTO F\r\n"
    "   WHERE CI.ID_CONDICAO_PAGAMENTO_COMPRA = :ID_CONDICAO_PAGAMENTO_COMPRA\r\n"
    "     AND F.CODIGO_FORMA_PAGAMENTO = CI.CODIGO_FORMA_PAGAMENTO;\r\n"
    "  FOR R IN (SELECT CI.CODIGO_FORMA_PAGAMENTO,\r\n"
    "                   CI.DATA,\r\n"
    "                   CI.PERCENTUAL_PAGAMENTO,\r\n"
    "                   NVL(CI.GERAR_ADIANTAMENTO, 0) GERAR_ADIANTAMENTO,\r\n"
    "                   NVL(F.DIAS, 0) DIAS\r\n"
    "              FROM QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM CI,\r\n"
    "                   QUELM_MAT.FORMA_PAGAMENTO F\r\n"
    "             WHERE CI.ID_CONDICAO_PAGAMENTO_COMPRA = :ID_CONDICAO_PAGAMENTO_COMPRA\r\n"
    "               AND F.CODIGO_FORMA_PAGAMENTO = CI.CODIGO_FORMA_PAGAMENTO) LOOP\r\n"
    "    V_PARCELA := V_PARCELA + 1;\r\n"
    "    IF R.GERAR_ADIANTAMENTO = 0 THEN\r\n"
    "      V_VENCIMENTO := QUELM_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:CODIGO_EMPRESA,\r\n"
    "                        TRUNC(SYSDATE) + R.DIAS + (NVL(:PREVISAO_ENTREGA, TRUNC(SYSDATE)) - TRUNC(SYSDATE)));\r\n"
    "    ELSE\r\n"
    "      V_VENCIMENTO := QUELM_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:CODIGO_EMPRESA,\r\n"
    "                        TRUNC(V_DATA_EMISSAO) + R.DIAS);\r\n"
    "    END IF;\r\n"
    "    IF V_PARCELA = V_QUANTIDADE THEN\r\n"
    "      V_VALOR := :VALOR_TOTAL - V_SOMA;\r\n"
    "    ELSE\r\n"
    "      V_VALOR := ROUND(:VALOR_TOTAL * R.PERCENTUAL_PAGAMENTO / 100, 2);\r\n"
    "    END IF;\r\n"
    "    V_SOMA := V_SOMA + V_VALOR;\r\n"
    "    INSERT INTO QUELM_MAT.PAGAMENTO_ORDEM\r\n"
    "      (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_FORMA_PAGAMENTO, DATA,\r\n"
    "       PERCENTUAL_PAGAMENTO, DATA_VENCIMENTO, VALOR_PARCELA, GERAR_ADIANTAMENTO)\r\n"
    "    VALUES\r\n"
    "      (QUELM_MAT.SQ_PAGAMENTO_ORDEM.NEXTVAL, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA,\r\n"
    "       R.CODIGO_FORMA_PAGAMENTO, R.DATA, R.PERCENTUAL_PAGAMENTO, V_VENCIMENTO, V_VALOR,\r\n"
    "       R.GERAR_ADIANTAMENTO);\r\n"
    "  END LOOP;\r\n"
    "END;";

}  // namespace quelm::purchase_orders
