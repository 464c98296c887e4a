#pragma once
// The statements of the invoice editor (TF_OrdemVendaExportacaoDetalheInvoice)
// on "Data_Base". Every value reaches them as a bound parameter, the
// transport mode of the company and port searches included.
#include <string>

namespace quelm::export_shipment {

// ---- the editor's own datasets ----------------------------------------------------
// Q_OrdemVenda: the invoice's order with its company ("code - name"); :id_ordem_venda.
std::string InvoiceOrderSql();
// Q_Total: one row from four floating-point values (:valor_adiantamento,
// :valor_invoice, :percentual_comissao, :valor_aplicacao): VALOR_ADIANTAMENTO,
// VALOR_LIQUIDO, VALOR_COMISSAO, VALOR_TOTAL and VALOR_SALDO, each 0 when Null.
std::string InvoiceTotalSql();
// Q_TipoExportacao: the three kinds of export declaration ("Código", "Descrição").
std::string ExportDeclarationKindsSql();
// Q_PedidosGerados: the sales orders, items and output invoices made from the
// invoice's containers (through their products and through the containers'
// own orders), distinct, by emission date; :ID_INVOICE.
std::string GeneratedOrdersSql();
// Q_Proforma: the proformas linked to the invoice; :ID_INVOICE.
std::string LinkedProformasSql();

// The datasets of the exchange-contract tab: advances (ADIANTAMENTO 1) and
// applications (ADIANTAMENTO 0) of the invoice; :ID_INVOICE.
std::string InvoiceAdvancesSql();
std::string InvoiceApplicationsSql();
// The datasets of the dispatch, history and expense tabs.
std::string InvoiceDispatchesSql();        // :Id_Invoice
std::string InvoiceHistorySql();           // :id_invoice
std::string ExpenseForecastsSql();         // :id_invoice (a forecast without account too)
std::string ExpenseNotesSql();             // :id_invoice
std::string ExpenseSummarySql();           // :ID_INVOICE (twice)

// ---- reads and writes ---------------------------------------------------------------
// The default agent of a company's export parameters; :codigo_empresa.
std::string DefaultAgentSql();
// The invoice's status and its description; :id_invoice.
std::string InvoiceStatusSql();

// The code searches of the editor (column aliases are the captions).
std::string TransportCompanySearchSql();   // :modo_transporte
std::string PortSearchSql();               // :modo_transporte
std::string CustomsBrokerSearchSql();
std::string BillingCompanySearchSql();
std::string AgentSearchSql();

// The descriptions read on exit by code and transport mode.
std::string TransportCompanyNameSql();     // :codigo, :modo_transporte
std::string PortNameSql();                 // :codigo, :modo_transporte

// The proformas of the order not yet linked to the invoice;
// :id_ordem_venda, :id_invoice.
std::string LinkableProformasSearchSql();
// Links a proforma (:id_proforma) to an invoice (:id_invoice).
std::string LinkProformaSql();
// Removes one link; :ID_PROFORMA_INVOICE.
std::string UnlinkProformaSql();

}  // namespace quelm::export_shipment
