/*
 * Supplies the lookup, the number check and the copy call for moving or copying a container, as
 * texts whose named parameters the caller binds.
 */
#include "export_shipment/container_transfer_statements.h"

namespace quelm::export_shipment {

std::string DestinationInvoiceSearchSql() {
    return "select i.numero_invoice \"Invoice\", i.numero_reserva \"Reserva\", i.nome_navio \"Navio\",\r\n"
           "       i.numero_bl \"No. BL\"\r\n"
           "  from quelm_ven.invoice i\r\n"
           " where i.id_ordem_venda = :id_ordem_venda\r\n"
           " order by i.numero_invoice";
}

std::string InvoicesOfNumberSql() {
    // The order id comes along because the number alone is not tied to one order; sorting by
    // id_invoice fixes which row comes first.
    return "select id_invoice, id_ordem_venda from quelm_ven.invoice \r\n"
           " where numero_invoice = :numero_invoice \r\n"
           " order by id_invoice";
}

std::string CopyContainerBlock() {
    return "BEGIN\r\n"
           "  quelm_ven.pkg_container.copiar(:id_container, :id_invoice_destino, :quantidade); \r\n"
           "END;";
}

}  // namespace quelm::export_shipment
