/*
 * Supplies the SQL for an invoice's dispatches, history entries and expense forecasts, and for two
 * lookups. Each update function hands out a reference to a function-local static, built on the
 * first call and kept until the program ends, so a caller may hold on to it. The lookup functions
 * build a new string at each call. Both account lookups share one FROM and WHERE fragment, so a
 * change to the account rule reaches the search list and the typed number alike.
 */
#include "export_shipment/invoice_records_statements.h"

namespace quelm::export_shipment {

namespace {

// The active leaf accounts of the company or of its head company.
const char* kForecastAccounts =
    "  FROM QUELM_FIS.CONTA_CONTABIL CC\r\n"
    " WHERE CC.ATIVA = 1\r\n"
    "   AND (CC.CODIGO_EMPRESA = :codigo_empresa\r\n"
    "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM QUELM_FIS.FILIAL F\r\n"
    "                                  WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))\r\n"
    "   AND QUELM_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\r\n";

}  // namespace

// The update leaves ID_INVOICE out, so an edit cannot move a dispatch to another invoice; only the
// insert sets it. The key is not rewritten either.
const RecordUpdate& InvoiceDispatchUpdate() {
    static const RecordUpdate update{
        "Upd_InvoiceEnvioBanco",
        "INSERT INTO QUELM_VEN.INVOICE_ENVIO_BANCO\r\n"
        "  (ID_INVOICE_ENVIO_BANCO, ID_INVOICE, NUMERO_COURRIER, DETALHES)\r\n"
        "VALUES\r\n"
        "  (:ID_INVOICE_ENVIO_BANCO, :ID_INVOICE, :NUMERO_COURRIER, :DETALHES)",
        "UPDATE QUELM_VEN.INVOICE_ENVIO_BANCO\r\n"
        "   SET NUMERO_COURRIER = :NUMERO_COURRIER,\r\n"
        "       DETALHES = :DETALHES\r\n"
        " WHERE ID_INVOICE_ENVIO_BANCO = :OLD_ID_INVOICE_ENVIO_BANCO",
        "DELETE FROM QUELM_VEN.INVOICE_ENVIO_BANCO\r\n"
        " WHERE ID_INVOICE_ENVIO_BANCO = :OLD_ID_INVOICE_ENVIO_BANCO",
    };
    return update;
}

// Unlike the dispatch update, this one rewrites every column, the key and the creation data
// included. An edit must therefore bind DATA_CRIACAO and USUARIO_CRIACAO with their stored values,
// or it replaces them. The row is found by the old key, so a changed key still reaches it.
const RecordUpdate& InvoiceHistoryUpdate() {
    static const RecordUpdate update{
        "Upd_OrdemVendaHistorico",
        "INSERT INTO QUELM_VEN.ORDEM_VENDA_HISTORICO\r\n"
        "  (ID_ORDEM_VENDA_HISTORICO, ID_INVOICE, DESCRICAO, DATA, DATA_CRIACAO, USUARIO_CRIACAO,\r\n"
        "   DATA_ALTERACAO, USUARIO_ALTERACAO, ID_SITUACAO_INVOICE)\r\n"
        "VALUES\r\n"
        "  (:ID_ORDEM_VENDA_HISTORICO, :ID_INVOICE, :DESCRICAO, :DATA, :DATA_CRIACAO, :USUARIO_CRIACAO,\r\n"
        "   :DATA_ALTERACAO, :USUARIO_ALTERACAO, :ID_SITUACAO_INVOICE)",
        "UPDATE QUELM_VEN.ORDEM_VENDA_HISTORICO\r\n"
        "   SET ID_ORDEM_VENDA_HISTORICO = :ID_ORDEM_VENDA_HISTORICO,\r\n"
        "       ID_INVOICE = :ID_INVOICE,\r\n"
        "       DESCRICAO = :DESCRICAO,\r\n"
        "       DATA = :DATA,\r\n"
        "       DATA_CRIACAO = :DATA_CRIACAO,\r\n"
        "       USUARIO_CRIACAO = :USUARIO_CRIACAO,\r\n"
        "       DATA_ALTERACAO = :DATA_ALTERACAO,\r\n"
        "       USUARIO_ALTERACAO = :USUARIO_ALTERACAO,\r\n"
        "       ID_SITUACAO_INVOICE = :ID_SITUACAO_INVOICE\r\n"
        " WHERE ID_ORDEM_VENDA_HISTORICO = :OLD_ID_ORDEM_VENDA_HISTORICO",
        "DELETE FROM QUELM_VEN.ORDEM_VENDA_HISTORICO\r\n"
        " WHERE ID_ORDEM_VENDA_HISTORICO = :OLD_ID_ORDEM_VENDA_HISTORICO",
    };
    return update;
}

// An edit may move a forecast to another invoice, company or account, but not change its key.
const RecordUpdate& ExpenseForecastUpdate() {
    static const RecordUpdate update{
        "UPD_DespesasPrevisao",
        "INSERT INTO QUELM_VEN.INVOICE_DESPESA_PREVISAO\r\n"
        "  (ID_INVOICE_DESPESA_PREVISAO, ID_INVOICE, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL, DATA_CRIACAO,\r\n"
        "   DATA_PREVISAO, USUARIO_CRIACAO, VALOR)\r\n"
        "VALUES\r\n"
        "  (:ID_INVOICE_DESPESA_PREVISAO, :ID_INVOICE, :CODIGO_EMPRESA, :CODIGO_CONTA_CONTABIL, :DATA_CRIACAO,\r\n"
        "   :DATA_PREVISAO, :USUARIO_CRIACAO, :VALOR)",
        "UPDATE QUELM_VEN.INVOICE_DESPESA_PREVISAO\r\n"
        "   SET ID_INVOICE = :ID_INVOICE,\r\n"
        "       CODIGO_EMPRESA = :CODIGO_EMPRESA,\r\n"
        "       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL,\r\n"
        "       DATA_PREVISAO = :DATA_PREVISAO,\r\n"
        "       VALOR = :VALOR\r\n"
        " WHERE ID_INVOICE_DESPESA_PREVISAO = :OLD_ID_INVOICE_DESPESA_PREVISAO",
        "DELETE FROM QUELM_VEN.INVOICE_DESPESA_PREVISAO\r\n"
        " WHERE ID_INVOICE_DESPESA_PREVISAO = :OLD_ID_INVOICE_DESPESA_PREVISAO",
    };
    return update;
}

// The statement has no ORDER BY, so the database may return the statuses in any order. The quoted
// aliases fix the column names, accents included.
std::string InvoiceStatusSearchSql() {
    return "SELECT /*PRG #8120*/ S.ID_SITUACAO_INVOICE \"Código\", S.DESCRICAO \"Descrição\"\r\n"
           "  FROM QUELM_VEN.SITUACAO_INVOICE S";
}

// The shared fragment ends inside its WHERE clause with a line break, so an ORDER BY or a further
// AND condition can follow it directly.
std::string ForecastAccountSearchSql() {
    return std::string("SELECT CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\", CC.DESCRICAO \"Descrição\"\r\n") +
           kForecastAccounts + " ORDER BY CC.CLASSIFICACAO";
}

// The DECODE gives 0 to the company's own accounts and 1 to the others. If company 5 and its head
// company 1 both have the number, company 5's row comes first, so a caller that wants one account
// takes the first row.
std::string ForecastAccountSql() {
    return std::string("SELECT CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO\r\n") + kForecastAccounts +
           "   AND CC.CONTA = :conta\r\n"
           " ORDER BY DECODE(CC.CODIGO_EMPRESA, :codigo_empresa, 0, 1), CC.CODIGO_CONTA_CONTABIL";
}

}  // namespace quelm::export_shipment
