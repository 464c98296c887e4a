#pragma once
// The statements of the order detail's invoice rows: the invoices of the
// order (Q_Invoice) with their computed totals and descriptions, the
// invoiced containers whose commission counts (Q_VerificaPedFaturado), the
// transport data of the order's latest invoice, the lock of the invoicing
// company, and the invoice counter of the head company's export parameters.
#include <string>

namespace quelm::export_order {

// Q_Invoice: every invoice column with the freight (:utiliza_valor_base_fob
// 1: of the container products, else of the containers), the sale value, the
// national value and the descriptions, all outer-joined; the invoices of
// :id_ordem_venda, one of them when :id_invoice is given.
std::string InvoiceListSql();

// The invoice totals, as expressions over the invoice id expression given
// (a column or a parameter), each 0 when the invoice has nothing to count:
// the sale value (each container product's shipped weight truncated to 2
// decimals for weight rows, its shipped quantity otherwise, the ordered
// quantity when nothing was shipped, times its price, each rounded to 2);
// the freight (fobBase 1: each product's freight times its quantity, else the
// containers' freight); the value of the output notes of the containers'
// sales orders, each note once.
std::string InvoiceSaleValueSql(const std::string& invoice);
std::string InvoiceFreightSql(const std::string& invoice, const std::string& fobBase);
std::string InvoiceOutputNotesValueSql(const std::string& invoice);

// Q_VerificaPedFaturado (:id_invoice, :codigo_empresa): a row when the
// invoice has invoiced containers whose commission counts, newest
// calculation first.
std::string InvoicedCommissionSql();

// The transport data of the order's latest invoice (:id_ordem_venda); no row
// when that invoice lacks the transport company or a port.
std::string LatestInvoiceTransportSql();

// 1 when a container of the invoice (:ID_INVOICE) belongs to an invoiced
// sales order.
std::string InvoicedSalesOrderSql();

// The counter of the head company (:CODIGO_EMPRESA): one more, and its value.
std::string InvoiceCounterIncrementSql();
std::string InvoiceCounterValueSql();
// A row when an invoice of any order and company is numbered :numero,
// followed by "/" and the suffix of :codigo_empresa's parameters when it has
// one.
std::string InvoiceNumberTakenSql();

}  // namespace quelm::export_order
