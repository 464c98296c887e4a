#pragma once
// The statements of the order's production page: the producing companies
// released for the order (QUELM_VEN.ORDEM_VENDA_LINHA_PRODUCAO), their
// distributed production (QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO) and the free
// labels produced for the order (QUELM_PCP.LOTE_ENTRADA). Values are bound
// parameters (":name" in the text).
#include <string>

namespace quelm::export_order {

// Q_OrdemLinhaOP: every company with an active production line, outer-joined
// with the order's release rows (:ID_ORDEM_VENDA): the table's columns,
// EMPRESA, RAZAO_SOCIAL, SIF and LIBERADO (1 with a row, else 0), by company.
std::string ProductionCompanyListSql();
// The statement of Q_OrdemLinhaOP's update object: it changes nothing (the
// release rules below write the table).
std::string ProductionCompanyNoWriteSql();
// Inserts a release row (:ID_ORDEM_VENDA_LINHA_PRODUCAO, :ID_ORDEM_VENDA,
// :CODIGO_EMPRESA).
std::string ProductionCompanyInsertSql();
// Deletes the release row :ID_ORDEM_VENDA_LINHA_PRODUCAO.
std::string ProductionCompanyDeleteSql();
// Deletes the release rows of :ID_ORDEM_VENDA when that order is not stored:
// a new order's companies are written as they are ticked, before the order.
std::string ProductionCompaniesOfMissingOrderDeleteSql();
// One row when production of :codigo_empresa is distributed for :id_ordem_venda.
std::string ProductionDistributionExistsSql();

// Q_EtqOv: the labels of :ID_ORDEM_VENDA not tied to a lot item, shipped or
// cancelled, from the four ways a label reaches an order (TIPO "ITEM" for the
// production item, "OP" for the production order, the label itself, and a
// label without production line, listed under line 0), with the line, the
// product, the weights (PESO_BRUTO from the tare, or from
// QUELM_VEN.PESO_BRUTO_PRODUTO when the tare is empty or 0) and SELECIONADO
// 0, ordered by line text and production date.
std::string OrderLabelListSql();

}  // namespace quelm::export_order
