#pragma once
// The container editor's statements: its product rows, certificates,
// indirect-export entry notes, shipping marks, the freight payable title,
// the shipping order, the searches of its lookups and the repair of product
// rows without id. Parameters are named in each function's comment.
#include <string>

namespace quelm::export_shipment {

// Q_ContainerProduto (:id_container) and its update object's statements
// (by ID_CONTAINER_PRODUTO).
std::string ContainerProductsSql();
std::string ContainerProductInsertSql();
std::string ContainerProductModifySql();
std::string ContainerProductDeleteSql();

// Q_ContainerCertificado (:id_container), and its writes.
std::string CertificatesSql();
std::string CertificateInsertSql();
std::string CertificateModifySql();
std::string CertificateDeleteSql();

// Q_ExportIndireta (:id_container), and its writes.
std::string IndirectExportNotesSql();
std::string IndirectExportNoteInsertSql();
std::string IndirectExportNoteModifySql();
std::string IndirectExportNoteDeleteSql();
// Every entry note of a container (:id_container).
std::string IndirectExportNotesDeleteSql();
// The candidate entry notes (:codigo_fornecedor, :id_container), newest first.
std::string CandidateEntryNotesSql();

// Q_ShipingMarks (:id_container), and its writes.
std::string ShippingMarksSql();
std::string ShippingMarkInsertSql();
std::string ShippingMarkModifySql();
std::string ShippingMarkDeleteSql();

// Q_TituloPagar and Q_Consulta_Pedido (:id_container).
std::string FreightTitleSql();
std::string ShippingOrderSql();
// Q_DescricaoLocal: "L" "Local" and "A" "Armazem".
std::string ShippingPlacesSql();

// The lookups' searches.
std::string WarehouseSearchSql();
std::string CarrierSearchSql();
std::string SupplierSearchSql();

// The product rows of a container (:id_container) without
// ID_CONTAINER_PRODUTO, one of each product, company and shipping place.
std::string ProductRowsWithoutIdSql();
// Gives the rows of one such group (:id_container, :sequencial_produto,
// :codigo_empresa, :local_expedicao) the id :id_container_produto; the
// criteria of the product and company in the container likewise.
std::string ProductRowIdSql();
std::string CriterionProductIdSql();

}  // namespace quelm::export_shipment
