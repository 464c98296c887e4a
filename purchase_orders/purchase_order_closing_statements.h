#pragma once
// The SQL of closing and reopening a purchase order: the approval and
// reopening blocks, the approval-authority checks and the supplier's
// payment-data check.
namespace quelm::purchase_orders {

// Approves the order and every item (an item of quantity 0 is not approved)
// and counts the order as sent; commits.
inline constexpr const char* kApproveOrderSql =
    "BEGIN \r\n"
    "  UPDATE QUELM_MAT.ITEM_COMPRA I \r\n"
    "     SET APROVADO      = DECODE(QUANTIDADE, 0, 0, 1), \r\n"
    "         USUARIO       = :USUARIO, \r\n"
    "         DATA_APROVADO = SYSDATE \r\n"
    "   WHERE (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) = \r\n"
    "         (SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA \r\n"
    "            FROM QUELM_MAT.ORDEM_COMPRA \r\n"
    "           WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA); \r\n"
    "  UPDATE QUELM_MAT.ORDEM_COMPRA \r\n"
    "     SET APROVADO = 'S', \r\n"
    "         DATA_APROVADO = SYSDATE, \r\n"
    "         ENVIADA = 1, \r\n"
    "         DATA_ENVIO = SYSDATE \r\n"
    "   WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA; \r\n"
    "   COMMIT; \r\n"
    "END; ";

// Clears the approval of the order and of every item and the sending; commits.
inline constexpr const char* kReopenOrderSql =
    "BEGIN \r\n"
    "  UPDATE QUELM_MAT.ITEM_COMPRA I \r\n"
    "     SET APROVADO      = NULL, \r\n"
    "         USUARIO       = NULL, \r\n"
    "         DATA_APROVADO = NULL \r\n"
    "   WHERE (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) = \r\n"
    "         (SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA \r\n"
    "            FROM QUELM_MAT.ORDEM_COMPRA \r\n"
    "           WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA); \r\n"
    "  UPDATE QUELM_MAT.ORDEM_COMPRA \r\n"
    "     SET APROVADO = NULL, \r\n"
    "         DATA_APROVADO = NULL, \r\n"
    "         ENVIADA = 0, \r\n"
    "         DATA_ENVIO = NULL \r\n"
    "   WHERE SEQUENCIAL_ORDEM_COMPRA = :SEQUENCIAL_ORDEM_COMPRA; \r\n"
    "   COMMIT; \r\n"
    "END; ";

// The special level of a family and group in a company (the first one).
inline constexpr const char* kSpecialLevelSql =
    "SELECT NVL(MIN(AE.SEQUENCIAL_ALCADA_ESPECIAL), 0) SEQUENCIAL_ALCADA_ESPECIAL \r\n"
    "  FROM QUELM_MAT.ALCADA_ESPECIAL AE \r\n"
    " WHERE AE.CODIGO_FAMILIA = :CODIGO_FAMILIA \r\n"
    "   AND AE.CODIGO_GRUPO = :CODIGO_GRUPO \r\n"
    "   AND AE.CODIGO_EMPRESA = :CODIGO_EMPRESA ";

// The user's place in that special level when its limit covers the total.
inline constexpr const char* kSpecialLevelUserSql =
    "SELECT AE.NUMERO_ASSINATURA_ELETRONICA, \r\n"
    "       UAE.PRIORIDADE \r\n"
    "  FROM QUELM_MAT.ALCADA_ESPECIAL AE, \r\n"
    "       QUELM_MAT.USUARIO_ALCADA_ESPECIAL UAE \r\n"
    " WHERE UAE.SEQUENCIAL_ALCADA_ESPECIAL = AE.SEQUENCIAL_ALCADA_ESPECIAL \r\n"
    "   AND AE.SEQUENCIAL_ALCADA_ESPECIAL = :SEQUENCIAL_ALCADA_ESPECIAL \r\n"
    "   AND UAE.CODIGO_USUARIO = :CODIGO_USUARIO \r\n"
    "   AND AE.VALOR_LIMITE >= :VALOR_TOTAL \r\n"
    " ORDER BY AE.VALOR_LIMITE, UAE.PRIORIDADE ";

// The user's place in the company's levels when a limit covers the total.
inline constexpr const char* kCompanyLevelUserSql =
    "SELECT A.NUMERO_ASSINATURA_ELETRONICA, \r\n"
    "       UA.PRIORIDADE \r\n"
    "  FROM QUELM_MAT.ALCADA A, \r\n"
    "       QUELM_MAT.USUARIO_ALCADA UA \r\n"
    " WHERE UA.SEQUENCIAL_ALCADA = A.SEQUENCIAL_ALCADA \r\n"
    "   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA \r\n"
    "   AND UA.CODIGO_USUARIO = :CODIGO_USUARIO \r\n"
    "   AND A.VALOR_LIMITE >= :VALOR_TOTAL \r\n"
    " ORDER BY A.VALOR_LIMITE, UA.PRIORIDADE ";

// The user as an active approver of a workflow on base table 2.
inline constexpr const char* kWorkflowApproverSql =
    "SELECT 1 \r\n"
    "  FROM QUELM_GER.WORKFLOW W, \r\n"
    "       QUELM_GER.WORKFLOW_ITEM WI \r\n"
    " WHERE WI.ID_WORKFLOW = W.ID_WORKFLOW \r\n"
    "   AND WI.OPERACAO = 'A' \r\n"
    "   AND WI.ATIVO = 1 \r\n"
    "   AND WI.USERNAME = :USERNAME \r\n"
    "   AND W.ID_TABELA_BASE = 2 ";

inline constexpr const char* kPendingPaymentDataSql =
    "  SELECT QUELM_MAT.PKG_FORNECEDOR.VERIFICA_PENDENCIA_FORMA_PAGTO(:CODIGO_FORNECEDOR)PENDENCIA \r\n"
    "    FROM QUELM.DUAL ";

}  // namespace quelm::purchase_orders
