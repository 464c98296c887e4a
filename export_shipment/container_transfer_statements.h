#pragma once
// The statements of the dialogs that move and copy a container. Parameters
// are named in each function's comment.
#include <string>

namespace quelm::export_shipment {

// The invoices of an order for the destination's lookup (:id_ordem_venda):
// "Invoice", "Reserva", "Navio", "No. BL".
std::string DestinationInvoiceSearchSql();
// The invoices of a number (:numero_invoice), with their orders.
std::string InvoicesOfNumberSql();
// The copy of a container (:id_container, :id_invoice_destino, :quantidade).
std::string CopyContainerBlock();

}  // namespace quelm::export_shipment
