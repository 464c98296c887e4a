#include "export_order/invoice_statements.h"

namespace quelm::export_order {

namespace {

// The transport mode's text, as the invoice grid and editor show it.
std::string TransportModeText(const std::string& column) {
    return "DECODE(" + column + ", 'M', 'Marítimo', 'A', 'Aéreo', 'R', 'Rodoviário')";
}

}  // namespace

std::string InvoiceSaleValueSql(const std::string& invoice) {
    return "NVL((SELECT SUM(ROUND(NVL(DECODE(CP.TIPO_UNIDADE, 'P', TRUNC(CP.PESO_EXPEDIDO, 2),\r\n"
           "                                        CP.QUANTIDADE_EXPEDIDO),\r\n"
           "                                 CP.QUANTIDADE) * CP.VALOR, 2))\r\n"
           "              FROM QUELM_VEN.CONTAINER C, QUELM_VEN.CONTAINER_PRODUTO CP\r\n"
           "             WHERE CP.ID_CONTAINER = C.ID_CONTAINER\r\n"
           "               AND C.ID_INVOICE = " + invoice + "), 0)";
}

std::string InvoiceFreightSql(const std::string& invoice, const std::string& fobBase) {
    return "DECODE(" + fobBase + ", 1,\r\n"
           "              NVL((SELECT SUM(CP.VALOR_FRETE * CP.QUANTIDADE)\r\n"
           "                     FROM QUELM_VEN.CONTAINER C, QUELM_VEN.CONTAINER_PRODUTO CP\r\n"
           "                    WHERE CP.ID_CONTAINER = C.ID_CONTAINER\r\n"
           "                      AND C.ID_INVOICE = " + invoice + "), 0),\r\n"
           "              NVL((SELECT SUM(C.VALOR_FRETE) FROM QUELM_VEN.CONTAINER C\r\n"
           "                    WHERE C.ID_INVOICE = " + invoice + "), 0))";
}

std::string InvoiceOutputNotesValueSql(const std::string& invoice) {
    return "NVL((SELECT SUM(NS.VALOR_TOTAL) FROM QUELM_MAT.NOTA_SAIDA NS\r\n"
           "             WHERE NS.SEQUENCIAL_PEDIDO IN (SELECT C.SEQUENCIAL_PEDIDO FROM QUELM_VEN.CONTAINER C\r\n"
           "                                             WHERE C.ID_INVOICE = " + invoice + ")), 0)";
}

std::string InvoiceListSql() {
    return "SELECT /*PROG# 7313*/ I.*,\r\n"
           "       " + InvoiceFreightSql("I.ID_INVOICE", ":utiliza_valor_base_fob") + " VALOR_FRETE,\r\n"
           "       " + InvoiceSaleValueSql("I.ID_INVOICE") + " VALOR_MOEDA_VENDA,\r\n"
           "       " + InvoiceOutputNotesValueSql("I.ID_INVOICE") + " VALOR_MOEDA_NACIONAL,\r\n"
           "       CT.DESCRICAO COMPANHIA_TRANSPORTE,\r\n"
           "       PO.DESCRICAO DESC_PORTO_ORIGEM,\r\n"
           "       PD.DESCRICAO DESC_PORTO_DESTINO,\r\n"
           "       " + TransportModeText("I.MODO_TRANSPORTE") + " DESC_MODO_TRANSPORTE,\r\n"
           "       F.RAZAO_SOCIAL RAZAO_SOCIAL_DESPACHANTE,\r\n"
           "       E.RAZAO_SOCIAL DESC_EMPRESA_FATURAMENTO,\r\n"
           "       S.DESCRICAO DESCRICAO_SITUACAO,\r\n"
           "       R.RAZAO_SOCIAL\r\n"
           "  FROM QUELM_VEN.INVOICE I, QUELM_VEN.COMPANHIA_TRANSPORTE CT, QUELM_VEN.PORTO PO, QUELM_VEN.PORTO PD,\r\n"
           "       QUELM_MAT.FORNECEDOR F, QUELM_FIS.EMPRESA E, QUELM_VEN.SITUACAO_INVOICE S,\r\n"
           "       QUELM_FIN.REPRESENTANTE R\r\n"
           " WHERE I.ID_COMPANHIA_TRANSPORTE = CT.ID_COMPANHIA_TRANSPORTE (+)\r\n"
           "   AND I.PORTO_ORIGEM = PO.SEQUENCIAL_PORTO (+)\r\n"
           "   AND I.PORTO_DESTINO = PD.SEQUENCIAL_PORTO (+)\r\n"
           "   AND I.CODIGO_DESPACHANTE = F.CODIGO_FORNECEDOR (+)\r\n"
           "   AND I.CODIGO_EMPRESA_FATURAMENTO = E.CODIGO_EMPRESA (+)\r\n"
           "   AND I.ID_SITUACAO_INVOICE = S.ID_SITUACAO_INVOICE (+)\r\n"
           "   AND I.CODIGO_AGENTE = R.CODIGO_REPRESENTANTE (+)\r\n"
           "   AND I.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           "   AND I.ID_INVOICE = NVL(:id_invoice, I.ID_INVOICE)\r\n"
           " ORDER BY I.ID_INVOICE";
}

std::string InvoicedCommissionSql() {
    return "SELECT /*PROG# 7313*/ H.LIBEROU_COMISSAO_BLOQUEADA, H.ID_HISTORICO_CALCULO_COMISSAO,\r\n"
           "       H.DATA_FECHAMENTO, H.CODIGO_EMPRESA, H.SEQUENCIAL_PEDIDO, H.ID_ORDEM_VENDA\r\n"
           "  FROM QUELM_FIN.HISTORICO_CALCULO_COMISSAO H, QUELM_VEN.ORDEM_VENDA OV, QUELM_VEN.INVOICE I,\r\n"
           "       QUELM_VEN.CONTAINER C\r\n"
           " WHERE OV.CODIGO_AGENTE = H.CODIGO_REPRESENTANTE (+)\r\n"
           "   AND I.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA\r\n"
           "   AND C.ID_INVOICE = I.ID_INVOICE\r\n"
           "   AND C.ID_INVOICE = :id_invoice\r\n"
           "   AND C.SITUACAO = 'F'\r\n"
           "   AND OV.TIPO_COMISSAO <> 'S'\r\n"
           "   AND I.TIPO_COMISSAO <> 'S'\r\n"
           "   AND OV.CODIGO_EMPRESA = :codigo_empresa\r\n"
           " ORDER BY H.DATA DESC";
}

std::string LatestInvoiceTransportSql() {
    return "SELECT /*PROG# 7313*/ i.modo_transporte, i.Id_Companhia_Transporte, i.porto_origem, i.porto_destino,\r\n"
           "       i.dados_banco, i.banco_co_responsavel,\r\n"
           "       " + TransportModeText("i.modo_transporte") + " desc_modo_transporte,\r\n"
           "       c.descricao companhia, po.descricao desc_porto_origem, pd.descricao desc_porto_destino\r\n"
           "  FROM quelm_ven.invoice i, quelm_ven.companhia_transporte c, quelm_ven.porto po, quelm_ven.porto pd\r\n"
           " WHERE i.id_companhia_transporte = c.id_companhia_transporte\r\n"
           "   AND i.porto_origem = po.sequencial_porto\r\n"
           "   AND i.porto_destino = pd.sequencial_porto\r\n"
           "   AND i.id_invoice = (SELECT MAX(t.id_invoice) FROM quelm_ven.invoice t\r\n"
           "                        WHERE t.id_ordem_venda = :id_ordem_venda)";
}

std::string InvoicedSalesOrderSql() {
    return "SELECT /*PROG# 7313*/ 1\r\n"
           "  FROM QUELM_VEN.CONTAINER C, QUELM_VEN.PEDIDO P\r\n"
           " WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\r\n"
           "   AND P.SITUACAO          = 'F'\r\n"
           "   AND C.ID_INVOICE = :ID_INVOICE";
}

std::string InvoiceCounterIncrementSql() {
    return "UPDATE /*PROG# 7313*/ QUELM_VEN.PARAMETRO_EXPORTACAO\r\n"
           "   SET ULTIMO_NUMERO_INVOICE = NVL(ULTIMO_NUMERO_INVOICE, 0) + 1\r\n"
           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

std::string InvoiceCounterValueSql() {
    return "SELECT /*PROG# 7313*/ ULTIMO_NUMERO_INVOICE FROM QUELM_VEN.PARAMETRO_EXPORTACAO\r\n"
           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

std::string InvoiceNumberTakenSql() {
    return "SELECT /*PROG# 7313*/ 1 existe\r\n"
           "  FROM QUELM_VEN.INVOICE i, QUELM_VEN.PARAMETRO_EXPORTACAO p\r\n"
           " WHERE i.numero_invoice = DECODE(NVL(p.sufixo_numeracao_invoice, ''), '', TO_CHAR(:numero),\r\n"
           "                                 :numero || '/' || p.sufixo_numeracao_invoice) \r\n"
           "   AND p.codigo_empresa = :codigo_empresa";
}

}  // namespace quelm::export_order
