#pragma once
// The statements of the rules an order row passes before and after its post
// (the list form's MainTableBeforePost and MainTableAfterPost). Parameters
// are named in each contract; every value is bound.
#include <string>

namespace quelm::export_order {

// The preferred exchange contract: id_contrato_cambio, codigo_banco,
// numero_contrato of the contracts numbered :numero_contrato of the order's
// company (:codigo_empresa) or of any branch of a head company the order's
// company is a branch of; with :codigo_banco not null, of that bank only.
std::string PreferredContractSql();

// QTD_EMPRESA: the production companies of the order (:ID_ORDEM_VENDA).
std::string ProductionCompaniesSql();

// Q_AtualizaDistribuicao: with exactly one production company, the order's
// (:ID_ORDEM_VENDA) item quantities summed by product become that company's
// distribution (a product summing 0 loses its rows). Runs inside the save's
// transaction (it commits nothing by itself).
std::string UpdateDistributionSql();

// Q_VerificaDistribuicao: QTD_ITEM, the order's (:ID_ORDEM_VENDA) item
// quantities summed, and QTD_DISTRIBUIDA, its distributed quantities summed
// (each Null when there is none).
std::string CheckDistributionSql();

// QTD_ETQ: labels produced for the order (:ID_ORDEM_VENDA).
std::string ProducedLabelsSql();

// HABILITADO_UE (Null read as 0) of the company (:CODIGO_EMPRESA).
std::string EuEnabledSql();

// TIPO of the client's (:CODIGO_CLIENTE) latest blocking record (greatest
// DATA, then greatest id); no row when it has none.
std::string LastClientBlockSql();

// ID_PROFORMA of the company's (:CODIGO_EMPRESA) proforma numbered
// :NUMERO_PROFORMA.
std::string IdProformaSql();

// OBRIGA_COMPRADOR_ORDEM_VENDA (Null read as 0) of the company (:codigo_empresa).
std::string BuyerRequiredSql();

// Q_InseriProdutosProforma: the order's (:ID_ORDEM_VENDA) items of the old
// proforma (:NUMERO_PROFORMA_OLD of company :CODIGO_EMPRESA) are deleted and
// the products of the new one (:NUMERO_PROFORMA) that the order does not
// hold yet become items. Commits nothing by itself.
std::string InsertProformaProductsSql();

}  // namespace quelm::export_order
