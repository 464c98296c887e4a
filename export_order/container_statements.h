#pragma once
// The statements of the order detail's container rows: the containers of
// the order (Q_Container) with their computed columns, the products of the
// containers that have a sales order (Q_ContainerProduto), the count of a
// container's stored products (Q_VerificaProduto), the totals of one
// invoice, the items of a storage remittance note and the sea-freight
// apportionment.
#include <string>

namespace quelm::export_order {

// Q_Container (:id_ordem_venda): every container of the order's invoices,
// its stored columns and its computed ones (advance title's closing date and
// paid value, lots picked, output notes, warehouse, remittance note, carrier,
// stuffing and situation texts, the load list's plate, carrier, driver and
// trailer, the invoice's transport mode, the freight title, the indirect
// export supplier, the re-invoicing order and its note), all outer-joined;
// ordered by invoice.
std::string ContainerListSql();

// Q_ContainerProduto (:id_ordem_venda): the products of the order's
// containers that have a sales order, with their kind of shipment, the
// shipped figures of the sales order's company net of other companies'
// transfers, the four rounded totals and whether shipping criteria exist.
std::string ContainerProductListSql();

// Q_VerificaProduto (:ID_CONTAINER): QUANTIDADE, the stored products of a
// container.
std::string ContainerProductCountSql();
// One row when an item of the container :ID_CONTAINER has shipping criteria.
std::string ContainerCriteriaExistSql();

// The totals of the invoice :id_invoice (:utiliza_valor_base_fob chooses the
// freight): VALOR_TOTAL, VALOR_TOTAL_NF (output notes, each once) and
// VALOR_FRETE, as the invoices query computes them.
std::string InvoiceTotalsSql();

// The items of a storage remittance note (:id_ordem_venda,
// :sequencial_nota_saida) with their remittance quantity, product and the
// order item's prices, in the note's order.
std::string RemittanceNoteItemsSql();

// The sea-freight apportionment of a container's products
// (:codigo_empresa, :id_container, :id_container_produto; 0 = all).
std::string FreightApportionmentSql();

// The insert, update and delete of Upd_ContainerProduto (keyed by the old
// container, company and product). The shipped figures of a row of the
// sales order's company are written gross: the net figure the row shows plus
// the other companies' transfers of the product in the container.
std::string ContainerProductInsertSql();
std::string ContainerProductModifySql();
std::string ContainerProductDeleteSql();

}  // namespace quelm::export_order
