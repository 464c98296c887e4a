#pragma once
// The invoice documents form's statements. Parameters are named in each
// function's comment.
#include <string>

namespace quelm::export_shipment {

// Q_Invoices (:ID_ORDEM_VENDA): the order's invoices, ENVIAR 1 for an
// invoice that has no log row yet.
std::string InvoiceDocumentsInvoicesSql();
// Q_Documentos (:ID_ORDEM_VENDA, :ID_INVOICE): the order's document models
// in folders of the database user's document groups, with the invoice's log
// (last date, user and form of sending), folder by folder.
std::string InvoiceDocumentsListSql();
// The update objects of both lists: the ticks stay in the lists.
std::string InvoiceDocumentsNoWriteSql();
// Q_ModeloDocumento (:id_modelo_documento): the model's file and template
// with its queries, first query first.
std::string DocumentModelSql();
// The print log row of an invoice (:ID_INVOICE, :FORMA_ENVIO) by the
// database user, now.
std::string PrintLogInsertSql();

// Q_Reports (:NOME): the model whose description is NOME.
std::string ReportModelSql();
// Q_ModeloDocumentoQuery (:ID_MODELO_DOCUMENTO): the queries that feed a
// report template, with their master's name, queries without master first.
std::string ReportQueriesSql();
// Q_Param (:ID_MODELO_DOCUMENTO): the parameters of a model's queries.
std::string ReportParametersSql();

}  // namespace quelm::export_shipment
