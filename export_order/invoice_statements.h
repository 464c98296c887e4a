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
