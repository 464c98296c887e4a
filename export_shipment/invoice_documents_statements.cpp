/*
 * Supplies the SQL texts for listing an order's invoices and document models, loading a model with
 * its queries and parameters, and logging a print. The functions take no arguments and hold no
 * state; values reach a statement through named parameters such as :ID_INVOICE, which the caller
 * binds before running it. The print log links them: the insert adds a row, and both lists work
 * out ENVIAR by counting those rows, so a list has to be queried again to show a new print.
 */
#include "export_shipment/invoice_documents_statements.h"

namespace quelm::export_shipment {

// COUNT over the log key skips the nulls that the outer join yields. An invoice without log rows
// counts 0 and DECODE turns that into 1; with two log rows the count is 2 and ENVIAR is 0.
std::string InvoiceDocumentsInvoicesSql() {
    return "/*PROG# 7521*/\r\n"
           "SELECT I.ID_INVOICE, I.NUMERO_INVOICE,\r\n"
           "       DECODE(COUNT(L.ID_LOG_IMPRESSAO_DOC_INVOICE), 0, 1, 0) ENVIAR\r\n"
           "  FROM QUELM_VEN.INVOICE I, QUELM_VEN.LOG_IMPRESSAO_DOC_INVOICE L\r\n"
           " WHERE I.ID_INVOICE = L.ID_INVOICE (+)\r\n"
           "   AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           " GROUP BY I.ID_INVOICE, I.NUMERO_INVOICE\r\n"
           " ORDER BY I.ID_INVOICE";
}

// The log is joined by invoice, not by model, and grouped by user and form of sending. An invoice
// e-mailed by one user and printed by another therefore gives two rows for a model. EXISTS tests
// group membership without multiplying rows, as a join to the user table could.
std::string InvoiceDocumentsListSql() {
    return "/*PROG# 7521*/\r\n"
           "SELECT M.ID_GRUPO_DOCUMENTO_PASTA, P.DESCRICAO PASTA, I.ID_INVOICE, M.DESCRICAO,\r\n"
           "       MAX(L.DATA_IMPRESSAO) ENVIO, L.USUARIO,\r\n"
           "       DECODE(L.FORMA_ENVIO, 'E', 'E-mail', 'I', 'Impresso') DESCRICAO_FORMA_ENVIO,\r\n"
           "       L.FORMA_ENVIO,\r\n"
           "       DECODE(COUNT(L.ID_LOG_IMPRESSAO_DOC_INVOICE), 0, 1, 0) ENVIAR,\r\n"
           "       M.ID_MODELO_DOCUMENTO, M.TIPO\r\n"
           "  FROM QUELM_VEN.ORDEM_VENDA_DOCUMENTO O, QUELM_VEN.INVOICE I,\r\n"
           "       QUELM_VEN.LOG_IMPRESSAO_DOC_INVOICE L, QUELM.MODELO_DOCUMENTO M,\r\n"
           "       QUELM.GRUPO_DOCUMENTO_PASTA P\r\n"
           " WHERE O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\r\n"
           "   AND I.ID_INVOICE = L.ID_INVOICE (+)\r\n"
           "   AND O.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO\r\n"
           "   AND M.ID_GRUPO_DOCUMENTO_PASTA = P.ID_GRUPO_DOCUMENTO_PASTA\r\n"
           "   AND O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\r\n"
           "   AND I.ID_INVOICE = :ID_INVOICE\r\n"
           "   AND EXISTS (SELECT 1\r\n"
           "                 FROM QUELM.GRUPO_DOCUMENTO_USUARIO U\r\n"
           "                WHERE U.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO\r\n"
           "                  AND U.USUARIO = TRIM(USER))\r\n"
           " GROUP BY M.ID_GRUPO_DOCUMENTO_PASTA, P.DESCRICAO, I.ID_INVOICE, M.DESCRICAO, L.USUARIO,\r\n"
           "          L.FORMA_ENVIO, M.ID_MODELO_DOCUMENTO, M.TIPO\r\n"
           " ORDER BY M.ID_GRUPO_DOCUMENTO_PASTA, M.ID_MODELO_DOCUMENTO";
}

std::string InvoiceDocumentsNoWriteSql() { return "/* as marcações ficam na lista */"; }

// The outer join keeps a model that has no queries, as one row with a null COMANDO_SQL. With three
// queries, the file and template repeat on three rows.
std::string DocumentModelSql() {
    return "SELECT Q.COMANDO_SQL, M.NOME_ARQUIVO, M.MODELO, M.DESCRICAO\r\n"
           "  FROM QUELM.MODELO_DOCUMENTO M, QUELM.MODELO_DOCUMENTO_QUERY Q\r\n"
           " WHERE M.ID_MODELO_DOCUMENTO = Q.ID_MODELO_DOCUMENTO (+)\r\n"
           "   AND M.ID_MODELO_DOCUMENTO = :id_modelo_documento\r\n"
           " ORDER BY Q.ID_MODELO_DOCUMENTO_QUERY";
}

// Key, user and date come from the database, so the caller binds two values. FORMA_ENVIO should be
// E or I, the codes that the document list turns into text.
std::string PrintLogInsertSql() {
    return "INSERT INTO QUELM_VEN.LOG_IMPRESSAO_DOC_INVOICE\r\n"
           "  (ID_LOG_IMPRESSAO_DOC_INVOICE, ID_INVOICE, USUARIO, DATA_IMPRESSAO, FORMA_ENVIO)\r\n"
           "VALUES\r\n"
           "  (QUELM_VEN.SQ_LOG_IMPRESSAO_DOC_INVOICE.NEXTVAL, :ID_INVOICE, TRIM(USER), SYSDATE, :FORMA_ENVIO)";
}

std::string ReportModelSql() { return "SELECT M.* FROM QUELM.MODELO_DOCUMENTO M WHERE M.DESCRICAO = :NOME"; }

// The self join is outer so that queries without a master stay in the result with a null
// MASTER_NAME. A master has to be set up before its details, hence 0 for no master and the sort on
// it.
std::string ReportQueriesSql() {
    return "SELECT Q.ID_MODELO_DOCUMENTO_QUERY, Q.NOME, Q.COMANDO_SQL, MQ.NOME MASTER_NAME,\r\n"
           "       NVL(Q.ID_QUERY_MASTER, 0) ID_QUERY_MASTER\r\n"
           "  FROM QUELM.MODELO_DOCUMENTO_QUERY Q, QUELM.MODELO_DOCUMENTO_QUERY MQ\r\n"
           " WHERE Q.ID_QUERY_MASTER = MQ.ID_MODELO_DOCUMENTO_QUERY (+)\r\n"
           "   AND Q.PESQUISA = 0\r\n"
           "   AND Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\r\n"
           " ORDER BY NVL(Q.ID_QUERY_MASTER, 0), Q.ID_MODELO_DOCUMENTO_QUERY";
}

std::string ReportParametersSql() {
    return "/*PRG# 7491*/\r\n"
           "SELECT M.* FROM QUELM.MODELO_DOCUMENTO_PARAMETRO M WHERE M.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO";
}

}  // namespace quelm::export_shipment
