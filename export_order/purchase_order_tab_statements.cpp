#include "export_order/purchase_order_tab_statements.h"

namespace quelm::export_order {

namespace {

// The rows of the same year and number as the listed one (S), their items
// (IT) and the deliveries of that year and number (ENT).
const char* kSameOrder =
    "S.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA AND S.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA";
const char* kItemOfRow = "IT.ANO_ORDEM_COMPRA = S.ANO_ORDEM_COMPRA AND IT.NUMERO_ORDEM_COMPRA = S.NUMERO_ORDEM_COMPRA";
const char* kHasDelivery =
    "EXISTS (SELECT 1 FROM QUELM_MAT.ORDEM_COMPRA_ENTREGUE ENT\r\n"
    "                   WHERE ENT.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA\r\n"
    "                     AND ENT.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA)";

std::string SentRows(const std::string& condition) {
    return std::string("(SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA S WHERE ") + kSameOrder +
           " AND S.ENVIADA = 1" + condition + ")";
}

std::string SituationColumn() {
    const std::string notFullyReceived = std::string("EXISTS (SELECT 1 FROM QUELM_MAT.ITEM_COMPRA IT WHERE ") +
                                         kItemOfRow + " AND NVL(IT.QUANTIDADE_RECEBIDA, 0) < NVL(IT.QUANTIDADE, 0))";
    return std::string(
               "       CASE\r\n"
               // 1: a sent, closed row with an item of which nothing came.
               "         WHEN EXISTS (SELECT 1 FROM QUELM_MAT.ORDEM_COMPRA S, QUELM_MAT.ITEM_COMPRA IT\r\n"
               "                       WHERE ") + kSameOrder + " AND S.ENVIADA = 1 AND S.DATA_BAIXA IS NOT NULL\r\n"
           "                         AND " + kItemOfRow + " AND NVL(IT.QUANTIDADE_RECEBIDA, 0) = 0)\r\n"
           "         THEN 'Baixadas'\r\n"
           // 2: as many sent rows as rows closed or received in full.
           "         WHEN " + SentRows("") + " > 0\r\n"
           "          AND " + SentRows("") + " =\r\n"
           "              (SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA S WHERE " + kSameOrder + "\r\n"
           "                  AND (S.DATA_BAIXA IS NOT NULL OR NOT " + notFullyReceived + "))\r\n"
           "         THEN 'Recebimento Integral'\r\n"
           // 3: a sent, open row partly received, with a delivery.
           "         WHEN " + SentRows(" AND S.DATA_BAIXA IS NULL AND " + notFullyReceived) + " > 0\r\n"
           "          AND " + kHasDelivery + "\r\n"
           "         THEN 'Recebimento Parcial'\r\n"
           // 4 and 5: sent, nothing delivered yet, by the forecast.
           "         WHEN " + SentRows(" AND TRUNC(S.PREVISAO_ENTREGA) < TRUNC(SYSDATE)") + " > 0\r\n"
           "          AND NOT " + kHasDelivery + "\r\n"
           "         THEN 'Recebimento em Atraso'\r\n"
           "         WHEN " + SentRows(" AND TRUNC(S.PREVISAO_ENTREGA) >= TRUNC(SYSDATE)") + " > 0\r\n"
           "          AND NOT " + kHasDelivery + "\r\n"
           "         THEN 'Aguardando Recebimento'\r\n"
           // 6 to 9: the approval.
           "         WHEN OC.APROVADO = 'N' THEN 'Reprovado'\r\n"
           "         WHEN OC.APROVADO = 'S' AND NVL(OC.ENVIADA, 0) <> 1 THEN 'Aprovado'\r\n"
           "         WHEN OC.WORKFLOW = 1 AND OC.APROVADO IS NULL THEN 'Liberado Aprovação'\r\n"
           "         WHEN OC.WORKFLOW <> 1 AND EXISTS (SELECT 1 FROM QUELM_MAT.PROCESSO_COMPRA) THEN 'Pendente'\r\n"
           "         ELSE 'Baixadas'\r\n"
           "       END SITUACAO_COMPRA,\r\n";
}

}  // namespace

std::string PurchaseOrderTabListSql() {
    return "SELECT /*PROG# 7313*/ OC.SEQUENCIAL_ORDEM_COMPRA, OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA,\r\n"
           "       OC.NUMERO_ORDEM, OC.DATA_EMISSAO, OC.DATA_CRIACAO, OC.USUARIO_CRIACAO, OC.USUARIO,\r\n"
           "       OC.DATA_FATURAMENTO, OC.PREVISAO_ENTREGA, OC.PRAZO_ENTREGA, OC.CODIGO_EMPRESA,\r\n"
           "       OC.CODIGO_FORNECEDOR, OC.CODIGO_INDICE, OC.ID_CATEGORIA_COMPRA_DIRETA,\r\n"
           "       OC.SEQUENCIAL_LOCAL_ENTREGA, OC.SEQUENCIAL_TRANSPORTADORA, OC.TIPO_FRETE, OC.FRETE,\r\n"
           "       OC.ID_CONDICAO_PAGAMENTO_COMPRA, OC.DESCONTO, OC.ACRESCIMOS, OC.DESCONTO2, OC.IPI,\r\n"
           "       OC.VALOR_TOTAL, OC.VALOR_DESCONTOS, OC.VALOR_ACRESCIMOS, OC.OBSERVACAO, OC.DIRETA,\r\n"
           "       OC.WORKFLOW, OC.ENVIADA, OC.ORIGEM, OC.ID_ORDEM_VENDA, OC.APROVADO, OC.DATA_APROVADO,\r\n"
           "       OC.DATA_ENVIO, OC.DATA_BAIXA, OC.ANO_PROCESSO_COMPRA, OC.NUMERO_PROCESSO_COMPRA,\r\n"
           "       DECODE(OC.ORIGEM, 'O', 'Ordem Venda', 'Cadastro') ORIGEM_DESCRICAO,\r\n"
           "       NVL(OC.TIPO_ACRESCIMO, 'P') TIPO_ACRESCIMO,\r\n"
           "       NVL(OC.TIPO_DESCONTO, 'P') TIPO_DESCONTO,\r\n" +
           SituationColumn() +
           "       TRIM(F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,\r\n"
           "       CAT.CODIGO CODIGO_CATEGORIA, CAT.DESCRICAO DESCRICAO_CATEGORIA, CAT.APLICACAO,\r\n"
           "       CAT.SOLICITA_JUSTIFICATIVA,\r\n"
           "       I.DESCRICAO DESCRICAO_MOEDA, I.CIFRA,\r\n"
           "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\r\n"
           "       E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL DESCRICAO_EMPRESA,\r\n"
           "       '(' || I.CIFRA || ') ' || I.DESCRICAO DESCRICAO_MOEDA_CIFRA,\r\n"
           "       LE.DESCRICAO_LOCAL LOCAL_ENTREGA,\r\n"
           "       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,\r\n"
           "       NVL(OC.REDESPACHO, '0') REDESPACHO\r\n"
           "  FROM QUELM_MAT.ORDEM_COMPRA OC,\r\n"
           "       QUELM_MAT.FORNECEDOR F,\r\n"
           "       QUELM_MAT.CATEGORIA_COMPRA_DIRETA CAT,\r\n"
           "       QUELM_FIN.INDICE I,\r\n"
           "       QUELM_FIS.EMPRESA E,\r\n"
           "       QUELM_MAT.LOCAL_ENTREGA LE,\r\n"
           "       QUELM_VEN.TRANSPORTADORA T\r\n"
           " WHERE OC.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "   AND F.CODIGO_FORNECEDOR (+) = OC.CODIGO_FORNECEDOR\r\n"
           "   AND CAT.ID_CATEGORIA_COMPRA_DIRETA (+) = NVL(OC.ID_CATEGORIA_COMPRA_DIRETA, 2)\r\n"
           "   AND I.CODIGO_INDICE (+) = OC.CODIGO_INDICE\r\n"
           "   AND E.CODIGO_EMPRESA = OC.CODIGO_EMPRESA\r\n"
           "   AND LE.SEQUENCIAL_LOCAL_ENTREGA (+) = OC.SEQUENCIAL_LOCAL_ENTREGA\r\n"
           "   AND T.SEQUENCIAL_TRANSPORTADORA (+) = OC.SEQUENCIAL_TRANSPORTADORA\r\n"
           " ORDER BY OC.ANO_ORDEM_COMPRA DESC, OC.NUMERO_ORDEM_COMPRA DESC";
}

std::string PurchaseOrderLinkSearchSql() {
    return "SELECT /*PROG# 7313*/ OC.ANO_ORDEM_COMPRA \"Ano\",\r\n"
           "       OC.NUMERO_ORDEM_COMPRA \"Número O.C\",\r\n"
           "       OC.DATA_EMISSAO \"Data Emissão\",\r\n"
           "       OC.CODIGO_FORNECEDOR \"Fornecedor\",\r\n"
           "       F.RAZAO_SOCIAL \"Razão Social\",\r\n"
           "       CI.NOME \"Cidade\",\r\n"
           "       CI.UF \"UF\",\r\n"
           "       OC.PREVISAO_ENTREGA \"Data Entrega\",\r\n"
           "       OC.VALOR_TOTAL \"Valor Total\",\r\n"
           "       OC.NUMERO_ORDEM \"Número Ordem\"\r\n"
           "  FROM QUELM_MAT.ORDEM_COMPRA OC,\r\n"
           "       QUELM_MAT.FORNECEDOR F,\r\n"
           "       QUELM_FIN.CEP CE,\r\n"
           "       QUELM_FIN.CIDADE CI\r\n"
           " WHERE OC.ID_ORDEM_VENDA IS NULL\r\n"
           "   AND F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR\r\n"
           "   AND CE.CEP (+) = F.CEP\r\n"
           "   AND CI.CODIGO_CIDADE (+) = CE.CODIGO_CIDADE\r\n"
           " ORDER BY OC.DATA_EMISSAO DESC";
}

std::string LinkPurchaseOrdersSql() {
    return "  update quelm_mat.ordem_compra set id_ordem_venda = :id_ordem_venda   \r\n"
           " where numero_ordem = :numero_ordem                                    \r\n"
           "   and id_ordem_venda is null";
}

std::string UnlinkPurchaseOrdersSql() {
    return "  update quelm_mat.ordem_compra set id_ordem_venda = null          \r\n"
           " where numero_ordem        = :numero_ordem                 \r\n"
           "   and id_ordem_venda      = :id_ordem_venda";
}

}  // namespace quelm::export_order
