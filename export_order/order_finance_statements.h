#pragma once
// The statements of the order detail's money pages: the discounts with the
// reads of their rules and searches, the exchange contracts linked to the
// order's invoices and the contract-interest payables ("Financeiro"), and the
// payment orders that received money for the order ("Ordens Pagamento").
// Parameters are named in the texts; every value is bound.
#include <string>

namespace quelm::export_order {

// ---- discounts (Q_Desconto) ---------------------------------------------------------------
// :id_ordem_venda. A discount is listed with its invoice and its
// receivable title only (a discount whose title is gone is not).
std::string DiscountListSql();
// :codigo_indice: the currency's rate of today (0 without one) and the
// server's date.
std::string DiscountDefaultsSql();
// :id_ordem_venda, :numero_invoice: the invoice of that number in the order.
std::string DiscountInvoiceSql();
// :id_invoice, :numero_titulo: the receivable title of that number issued
// for the sales order of a container of the invoice.
std::string DiscountTitleSql();
// Searches (column aliases are the captions): the order's invoices
// (:id_ordem_venda) and the titles of an invoice of the order
// (:id_ordem_venda, :numero_invoice).
std::string DiscountInvoiceSearchSql();
std::string DiscountTitleSearchSql();

// ---- "Financeiro" ----------------------------------------------------------------------------
// Q_ContratoCambio (:id_ordem_Venda): the exchange-contract movements of the
// order's invoices with contract, bank, receipt and exchange variation.
std::string LinkedContractsSql();
// Q_TitulosPagarJurosContrato (:id_ordem_venda): the order's payable titles
// that were paid by a transaction, one row each.
std::string ContractInterestPayablesSql();
// Q_ResumoFinanceiro (:id_ordem_venda): the order's ten summary figures.
std::string FinancialSummarySql();
// qryResumoFinanceiroHistorico (:id_ordem_venda): movements summed by
// bank history and kind.
std::string FinancialHistorySummarySql();

// ---- "Ordens Pagamento" ------------------------------------------------------------------------
// Q_OrdensPagamento (:id_ordem_venda): the payment orders with an item or a
// movement of the order, each once.
std::string PaymentOrderListSql();
// Of one payment order of the order (:ID_ORDEM_VENDA, :ID_ORDEM_PAGAMENTO):
// its movements (qryMovimentacaoFinanceira), its items with their invoices
// (qryOPInvoice) and the exchange contracts of those items
// (qryInvoiceContrato).
std::string PaymentOrderMovementsSql();
std::string PaymentOrderInvoicesSql();
std::string PaymentOrderContractsSql();

}  // namespace quelm::export_order
