/*
 * Supplies the SQL text of the order detail form and runs none of it: callers take a statement,
 * bind its named parameters and execute it. The form's datasets get theirs from one table of
 * component name, statement and cached-updates flag, partly written here and partly built by the
 * functions of the included statement headers. The remaining functions return small statements on
 * demand, several of them reading the company's row of PARAMETRO_EXPORTACAO. Values travel as
 * parameters; column names, which SQL cannot bind, are spliced into the text and must therefore be
 * names fixed in code.
 */
#include "export_order/order_detail_statements.h"

#include <iterator>

#include "export_order/container_statements.h"
#include "export_order/counter_mark_statements.h"
#include "export_order/integration_queue.h"
#include "export_order/invoice_statements.h"
#include "export_order/order_document_statements.h"
#include "export_order/order_finance_statements.h"
#include "export_order/order_item_statements.h"
#include "export_order/order_report_statements.h"
#include "export_order/production_statements.h"
#include "export_order/purchase_order_tab_statements.h"

namespace quelm::export_order {

namespace {

// Selects a mask column under its own name with ';0' appended, so '999/99' is read as '999/99;0'.
// The DECODE is needed because Oracle concatenates NULL as empty text: without it a company with
// no mask would get the bare ';0' instead of nothing.
std::string MaskColumn(const std::string& column) {
    return "DECODE(" + column + ",NULL,''," + column + "||';0') " + column;
}

// Filled during static initialisation, so no other file's static initialiser may rely on it.
// Q_Integracao_ZOZU sorts in an inner select because Oracle assigns ROWNUM before ORDER BY; on one
// level it would take an arbitrary row. Q_Proforma drops proformas tied to another order, directly
// or through ORDEM_VENDA_PROFORMA, but keeps this order's own; :ID_ORDEM_VENDA must be set, since
// a comparison with NULL excludes nothing. Q_AtualizaEmpresaProducaoProforma replaces the order's
// production companies, so a proforma without any leaves the order with none.
const DatasetStatement kStatements[] = {
    {"Q_ParametroExportacao",
     "SELECT /*PROG# 7313*/ CODIGO_EMPRESA, UTILIZA_VALOR_BASE_FOB, UTILIZA_ESPECIFICACAO_PRODUTO,\r\n"
     "       MASCARA_CERTIFICADO_SANITARIO, MASCARA_NUMERO_CONTAINER, MASCARA_NUMERO_INVOICE,\r\n"
     "       PERMITE_ALTERAR_VLR_CONTAINER, DISTRIBUI_PRODUCAO_ENCOMENDADA, TIPO_TRANSFERENCIA,\r\n"
     "       NUMERACAO_AUTOMATICA_PROFORMA, PREFIXO_NUMERACAO_PROFORMA, ULTIMO_NUMERO_PROFORMA,\r\n"
     "       NUMERACAO_AUTOMATICA_INVOICE, ULTIMO_NUMERO_INVOICE, SUFIXO_NUMERACAO_INVOICE, UTILIZA_PROFORMA,\r\n"
     "       UTILIZA_INTEGRACAO_ZOZU,\r\n"
     "       NVL(PERMITE_VINC_CONTRATO_INVOICE,0) PERMITE_VINC_CONTRATO_INVOICE,\r\n"
     "       NVL(PERMITE_LIQ_CONTRATO_INVOICE,0) PERMITE_LIQ_CONTRATO_INVOICE,\r\n"
     "       " + MaskColumn("MASCARA_CONTRATO_CAMBIO") + ",\r\n"
     "       " + MaskColumn("MASCARA_NUMERO_RE") + ",\r\n"
     "       " + MaskColumn("MASCARA_NUMERO_SD") + ",\r\n"
     "       ZOZU_PERMITE_EDITAR_INVOICE, ZOZU_PERMITE_EDITAR_CONTAINER, ZOZU_PERMITE_EDITAR_CONTRATO,\r\n"
     "       NVL(ATIVA_VENDA_FINS_EXPORTACAO,0) ATIVA_VENDA_FINS_EXPORTACAO, INFORMAR_ORDEM_COMPRA,\r\n"
     "       NVL(ATIVA_CALCULO_FRETE_MARITIMO,0) ATIVA_CALCULO_FRETE_MARITIMO\r\n"
     "  FROM QUELM_VEN.PARAMETRO_EXPORTACAO\r\n"
     " WHERE CODIGO_EMPRESA = :codigo_empresa",
     false},
    {"Q_ParametroMatriz",
     "SELECT /*PROG# 7313*/ MASCARA_NUMERO_INVOICE, PREFIXO_NUMERACAO_PROFORMA, ULTIMO_NUMERO_PROFORMA,\r\n"
     "       ULTIMO_NUMERO_INVOICE, SUFIXO_NUMERACAO_INVOICE\r\n"
     "  FROM QUELM_VEN.PARAMETRO_EXPORTACAO\r\n"
     " WHERE CODIGO_EMPRESA = :codigo_empresa_matriz",
     false},
    // The order's latest queue row (the newest transaction; of two in the
    // same second, the last written).
    {"Q_Integracao_ZOZU",
     "select * from (\r\n"
     "select id_integracao_zozu, chave, data_transacao, tabela,\r\n"
     "       tipo_transacao tipo, status_integracao status,\r\n"
     "       decode(tipo_transacao, 'I', 'INCLUSÃO', 'U', 'ATUALIZAÇÃO', 'D', 'REMOÇÃO') tipo_transacao,\r\n"
     "       decode(status_integracao, 'P', 'PENDENTE', 'I', 'REALIZADA', 'E', 'ERRO') status_integracao,\r\n"
     "       codigo_empresa, usuario\r\n"
     "  from quelm_ven.integracao_zozu\r\n"
     " where chave = :chave\r\n"
     "   and codigo_empresa = :codigo_empresa\r\n"
     "   and tabela = 'ORDEM_VENDA'\r\n"
     " order by data_transacao desc, id_integracao_zozu desc)\r\n"
     " where rownum = 1",
     true},
    {"Q_VerificaIntegracaoFila", CheckIntegrationQueueSql(), false},
    {"Q_TipoExportacao",
     "SELECT COD_TP_EXPORTACAO, DESC_TP_EXPORTACAO FROM QUELM_VEN.V_TIPO_EXPORTACAO_ZOZU ORDER BY COD_TP_EXPORTACAO",
     false},
    {"Q_Proforma",
     "SELECT /*PRG# 7313*/ P.ID_PROFORMA, P.NUMERO_PROFORMA, NVL(P.IMPORTADOR, E.NOME) IMPORTADOR_PROFORMA,\r\n"
     "       P.ID_ORDEM_VENDA, P.DATA_EMISSAO, P.CODIGO_IMPORTADOR, P.PAIS_DESTINO, P.PORTO_DESTINO,\r\n"
     "       P.CODIGO_MOEDA, P.CODIGO_EMPRESA, P.PORTO_ORIGEM, P.ID_FORMA_PAGAMENTO_EXPORTACAO,\r\n"
     "       NVL(P.SITUACAO_APROVACAO, 'A') SITUACAO_APROVACAO, NVL(P.REGULARIZADO, 'N') REGULARIZADO,\r\n"
     "       NVL(P.SITUACAO, 'A') SITUACAO, NVL(P.PRE_PAGAMENTO, 'P') PRE_PAGAMENTO, P.ID_INCOTERMS,\r\n"
     "       PA.CODIGO_PAIS, FP.CODIGO_FORMA_PAGAMENTO, I.CODIGO_INCOTERMS,\r\n"
     "       PO.DESCRICAO DESCRICAO_PORTO_ORIGEM, PD.DESCRICAO DESCRICAO_PORTO_DESTINO,\r\n"
     "       (SELECT COUNT(*) FROM QUELM_VEN.PROFORMA_ITEM PI WHERE PI.ID_PROFORMA = P.ID_PROFORMA) QTDE_ITENS,\r\n"
     "       (SELECT COUNT(*) FROM QUELM_VEN.PROFORMA_ITEM PI\r\n"
     "         WHERE PI.ID_PROFORMA = P.ID_PROFORMA AND PI.SEQUENCIAL_PRODUTO IS NULL) QTDE_ITENS_SEM_PRODUTO,\r\n"
     "       (SELECT COUNT(*) FROM QUELM_VEN.PROFORMA_LINHA_PRODUCAO PL\r\n"
     "         WHERE PL.ID_PROFORMA = P.ID_PROFORMA) QTDE_EMPRESAS_PRODUCAO\r\n"
     "  FROM QUELM_VEN.PROFORMA P, QUELM_VEN.ENTIDADE E, QUELM_VEN.PARAMETRO_EXPORTACAO PE, QUELM_FIS.PAIS PA,\r\n"
     "       QUELM_VEN.FORMA_PAGAMENTO_EXPORTACAO FP, QUELM_VEN.INCOTERMS I, QUELM_VEN.PORTO PO,\r\n"
     "       QUELM_VEN.PORTO PD\r\n"
     " WHERE P.CODIGO_ENTIDADE = E.ID_ENTIDADE (+)\r\n"
     "   AND PE.CODIGO_EMPRESA = P.CODIGO_EMPRESA\r\n"
     "   AND PA.ID_PAIS = P.PAIS_DESTINO\r\n"
     "   AND P.ID_FORMA_PAGAMENTO_EXPORTACAO = FP.ID_FORMA_PAGAMENTO_EXPORTACAO (+)\r\n"
     "   AND P.ID_INCOTERMS = I.ID_INCOTERMS (+)\r\n"
     "   AND P.PORTO_ORIGEM = PO.SEQUENCIAL_PORTO (+)\r\n"
     "   AND P.PORTO_DESTINO = PD.SEQUENCIAL_PORTO (+)\r\n"
     "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\r\n"
     "   AND P.NUMERO_PROFORMA = :NUMERO_PROFORMA\r\n"
     "   AND P.SITUACAO IN ('V', DECODE(PE.UTILIZA_PROCESSO_WEB_PROFORMA, 1, 'O', 'F'))\r\n"
     "   AND NOT EXISTS (SELECT 1 FROM QUELM_VEN.ORDEM_VENDA OV\r\n"
     "                    WHERE OV.ID_PROFORMA = P.ID_PROFORMA AND OV.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA)\r\n"
     "   AND NOT EXISTS (SELECT 1 FROM QUELM_VEN.ORDEM_VENDA_PROFORMA OVP\r\n"
     "                    WHERE OVP.ID_PROFORMA = P.ID_PROFORMA AND OVP.ID_ORDEM_VENDA <> :ID_ORDEM_VENDA)",
     false},
    {"Q_AtualizaEmpresaProducaoProforma",
     "BEGIN\r\n"
     "  DELETE QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA;\r\n"
     "  FOR R IN (SELECT PL.CODIGO_EMPRESA FROM QUELM_VEN.PROFORMA_LINHA_PRODUCAO PL\r\n"
     "             WHERE PL.ID_PROFORMA = :ID_PROFORMA ORDER BY PL.CODIGO_EMPRESA) LOOP\r\n"
     "    INSERT INTO QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO\r\n"
     "      (ID_ORDEM_VENDA_LINHA_PRODUCAO, ID_LINHA_PRODUCAO, ID_ORDEM_VENDA, CODIGO_EMPRESA)\r\n"
     "    VALUES (QUELM_VEN.SQ_ORDEM_VENDA_LINHA_PRODUCAO.NEXTVAL, NULL, :ID_ORDEM_VENDA, R.CODIGO_EMPRESA);\r\n"
     "  END LOOP;\r\n"
     "END;",
     false},
    {"Q_VerificaOrdemProducao",
     "SELECT 1 FROM QUELM_PCP.ITEM_TABELA_PCP itp WHERE itp.id_ordem_venda = :id_ordem_venda", false},
    {"Q_Invoice", InvoiceListSql(), true},
    {"Q_VerificaPedFaturado", InvoicedCommissionSql(), false},
    {"Q_Container", ContainerListSql(), true},
    {"Q_ContainerProduto", ContainerProductListSql(), true},
    {"Q_VerificaProduto", ContainerProductCountSql(), false},
    {"Q_Desconto", DiscountListSql(), true},
    {"Q_Produto", ItemListSql(), true},
    {"Q_TipoUnidade", UnitTypeListSql(), false},
    {"Q_Relatorio", OrderReportSql(), false},
    {"Q_ContraMarca", CounterMarkListSql(), true},
    {"Q_OrdemLinhaOP", ProductionCompanyListSql(), true},
    {"Q_EtqOv", OrderLabelListSql(), true},
    {"Q_OrdemCompra", PurchaseOrderTabListSql(), false},
    {"Q_OrdemVendaDocumento", OrderDocumentListSql(), true},
    {"qryDocsAnexos", AttachedDocumentListSql(), true},
    {"Q_Anexos", AttachmentListSql(), true},
    {"Q_ResumoFinanceiro", FinancialSummarySql(), false},
    {"qryResumoFinanceiroHistorico", FinancialHistorySummarySql(), false},
    {"Q_OrdensPagamento", PaymentOrderListSql(), false},
    {"qryMovimentacaoFinanceira", PaymentOrderMovementsSql(), false},
    {"qryOPInvoice", PaymentOrderInvoicesSql(), true},
    {"qryInvoiceContrato", PaymentOrderContractsSql(), true},
    {"Q_ContratoCambio", LinkedContractsSql(), false},
    {"Q_TitulosPagarJurosContrato", ContractInterestPayablesSql(), false},
};

}  // namespace

// Hands out the table itself, not a copy: the caller must not free it, and the pointer stays valid
// for the program's run. Whatever count held before is overwritten.
const DatasetStatement* OrderDetailStatements(int& count) {
    // Taken from the array, so a statement added to the table is counted without a second edit.
    count = static_cast<int>(std::size(kStatements));
    return kStatements;
}

// NVL turns a null switch into 0, but a company without a parameter row still yields no row at
// all, which the caller has to handle apart from 0.
std::string FinancialControlSql() {
    return "SELECT NVL(ATIVA_CONTROLE_FINANCEIRO_OP,0) ATIVA_CONTROLE_FINANCEIRO_OP\r\n"
           "  FROM QUELM_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = :codigo_empresa";
}

// The column keeps its own name as alias, so the caller reads the result by the name it passed:
// 'UTILIZA_PROFORMA' gives 'SELECT NVL(UTILIZA_PROFORMA,0) UTILIZA_PROFORMA'. The default is a
// number, so this suits numeric columns.
std::string CompanyParameterSql(const std::string& column) {
    return "SELECT NVL(" + column + ",0) " + column +
           " FROM QUELM_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = :codigo_empresa";
}

// Reads both switches in one trip. The web switch is the one Q_Proforma tests in its own text: at
// 1 it accepts situation 'O' beside 'V', otherwise 'F' beside 'V'.
std::string ProformaCompanySwitchesSql() {
    return "SELECT NVL(UTILIZA_WORKFLOW_PROFORMA,0) UTILIZA_WORKFLOW_PROFORMA,\r\n"
           "       NVL(UTILIZA_PROCESSO_WEB_PROFORMA,0) UTILIZA_PROCESSO_WEB_PROFORMA\r\n"
           "  FROM QUELM_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = :codigo_empresa";
}

// The outer join keeps an agent whose commission type is null or unmatched, so an empty result
// means that the agent's code was not found.
std::string AgentCommissionTypeSql() {
    return "select r.razao_social, r.id_tipo_comissao\r\n"
           "  from quelm_fin.representante r, quelm_fin.tipo_comissao t\r\n"
           " where r.id_tipo_comissao = t.id_tipo_comissao (+)\r\n"
           "   and r.codigo_representante = :codigo_representante";
}

// Containers reach the order through their invoice, so one without an invoice is not counted. Both
// the release date and situation 'F' are required. Being a plain COUNT, it returns one row even
// when nothing matches, with QTDE 0.
std::string ContainerReleasedSql() {
    return "SELECT COUNT(*) QTDE\r\n"
           "  FROM QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I\r\n"
           " WHERE C.ID_INVOICE = I.ID_INVOICE\r\n"
           "   AND I.ID_ORDEM_VENDA = :id_ordem_venda\r\n"
           "   AND C.DATA_LIBERACAO_EXPEDICAO IS NOT NULL\r\n"
           "   AND C.SITUACAO = 'F'";
}

// Has no NVL: a payment form without a percentage returns a null, which differs from 0, and an
// unknown code returns no row. The key is the form's code, not its ID_FORMA_PAGAMENTO_EXPORTACAO.
std::string AdvancePercentSql() {
    return "SELECT percentual_adiantamento FROM quelm_ven.forma_pagamento_exportacao\r\n"
           " WHERE codigo_forma_pagamento = :codigo_forma_pagamento";
}

// Removes the order's whole distribution for one company and leaves that of other companies. A
// null parameter matches nothing, so nothing is deleted then.
std::string DeleteProductionDistributionSql() {
    return "DELETE /*PRG #7313*/ quelm_ven.item_distribuicao_producao i  WHERE I.CODIGO_EMPRESA = :CODIGO_EMPRESA "
           "   AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA ";
}

// The fixed alias PADRAO lets one caller read any column's default. Oracle trims a blank text to
// NULL, so a default of spaces counts as none. The trimming matches SuggestionHistorySql, where
// this value is compared as :padrao.
std::string SuggestionDefaultSql(const std::string& column) {
    return "SELECT TRIM(" + column + ") PADRAO FROM QUELM_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = :codigo_empresa";
}

// Grouping by the trimmed text offers each value once, dated by its newest order: if A was used on
// days 1 and 5 and B on day 3, the list is A, B. Equal dates fall back to the text's order. The
// limit of 30 sits outside the sorted select, because inside it would cut before sorting. The test
// for a null :padrao is essential: without a default, the comparison alone would be unknown for
// every row and the list would come back empty.
std::string SuggestionHistorySql(const std::string& column) {
    return "SELECT VALOR FROM (\r\n"
           "  SELECT TRIM(O." + column + ") VALOR, MAX(O.DATA_CRIACAO) ULTIMA\r\n"
           "    FROM QUELM_VEN.ORDEM_VENDA O\r\n"
           "   WHERE O.CODIGO_EMPRESA = :codigo_empresa\r\n"
           "     AND TRIM(O." + column + ") IS NOT NULL\r\n"
           "     AND (:padrao IS NULL OR TRIM(O." + column + ") <> :padrao)\r\n"
           "   GROUP BY TRIM(O." + column + ")\r\n"
           "   ORDER BY 2 DESC, 1)\r\n"
           " WHERE ROWNUM <= 30";
}

}  // namespace quelm::export_order
