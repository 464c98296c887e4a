#pragma once
// The statements of the order's counter-marks (QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA
// and its items QUELM_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM): the tab's list
// Q_ContraMarca, the dialog's items Q_ContraMarcaItem, and the reads of the
// guard, the proposals and the rules of the post. Their writes are child
// updates (order_child_updates.h). Values are bound parameters (":name" in
// the text).
#include <string>

namespace quelm::export_order {

// Q_ContraMarca: one row per counter-mark item of :id_ordem_venda, and one
// with empty item columns for a counter-mark without items, with the
// product, DESC_TIPO_UNIDADE, VOLUME, PESO and DESC_CONTRA_MARCA ("key - name"),
// ordered by the counter-mark's key.
std::string CounterMarkListSql();
// Q_ContraMarcaItem: the items of :id_ordem_venda_contra_marca with the
// product's code, key and description, DESC_TIPO_UNIDADE, VOLUME and
// SELECIONADO (always 0 as read).
std::string CounterMarkItemListSql();
// ---- reads ---------------------------------------------------------------------------
// Labels produced for the order (:ID_ORDEM_VENDA): the guard of the tab's
// commands, one row with the count.
std::string ProducedLabelCountSql();
// QUANTIDADE of the counter-mark items of :ID_ORDEM_VENDA whose product code
// is :CODIGO_PRODUTO, other than :ID_OV_CONTRA_MARCA_ITEM, with the name of
// their counter-mark (CONTRA_MARCA), in the counter-marks' order.
std::string OtherAllocationsSql();
// The production items scheduled for :ID_OV_CONTRA_MARCA_ITEM:
// ID_TABELA_PCP and QUANTIDADE_PRODUZIR, by production order.
std::string ScheduledProductionSql();

}  // namespace quelm::export_order
