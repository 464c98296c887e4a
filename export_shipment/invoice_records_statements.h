#pragma once
// The statements that write and look up the further records of an invoice
// in the invoice editor (TF_OrdemVendaExportacaoDetalheInvoice): its bank
// dispatches, its history entries and its expense forecasts, on
// "Data_Base". Every value reaches them as a bound parameter.
#include <string>

namespace quelm::export_shipment {

// One update object's statements: an insert, an update of the old key's
// row (:OLD_ key) and a delete of it.
struct RecordUpdate {
    const char* updateObject;  // its name ("Upd_InvoiceEnvioBanco")
    std::string insertSql, modifySql, deleteSql;
};

// Q_InvoiceEnvioBanco: the courier number and details of a dispatch.
const RecordUpdate& InvoiceDispatchUpdate();
// Q_OrdemVendaHistorico: the nine columns of a history entry.
const RecordUpdate& InvoiceHistoryUpdate();
// Q_DespesasPrevisao: an expense forecast (its creation only on insert).
const RecordUpdate& ExpenseForecastUpdate();

// The history dialog's status search: "Código", "Descrição" of the invoice
// statuses.
std::string InvoiceStatusSearchSql();

// The forecast dialog's account search: "Conta", "Classificação" and
// "Descrição" of the active leaf accounts (no account below them) of a
// company or of its head company (:codigo_empresa), by classification.
std::string ForecastAccountSearchSql();
// The active leaf account of that company or its head company with the
// typed number (:conta): CODIGO_CONTA_CONTABIL and DESCRICAO, the
// company's own before its head company's.
std::string ForecastAccountSql();

}  // namespace quelm::export_shipment
