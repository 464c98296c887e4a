#pragma once
// The statements that write the order detail's child rows: invoices
// (Upd_Invoice), containers (Upd_Container), order discounts
// (Upd_Desconto), items (Upd_Produto), counter-marks (upd_ContraMarca,
// upd_ContraMarcaItem), attachments (Upd_Anexos), document models
// (Upd_OrdemVendaDocumento) and attached documents (updDocsAnexos), each an insert, an update of the
// old key's row and a delete of it. Container products and production companies have none here:
// nothing writes the first from the order detail and the second is written by
// its own rules.
//
// A child row is written right after its post or delete (write-through):
// inside the order's save transaction when the save posts it, committed by
// itself otherwise (TF_OrdemVendaExportacaoDetalhe::writeChildRow).
#include <string>
#include <vector>

namespace quelm::export_order {

struct ChildUpdate {
    const char* dataset;       // the query ("Q_Invoice")
    const char* updateObject;  // its update object ("Upd_Invoice")
    std::string insertSql, modifySql, deleteSql;
};

// The written child datasets (the save writes the first three in this order).
const std::vector<ChildUpdate>& ChildUpdates();

// The items of the counter-mark dialog (written by the dialog's save); the
// counter-mark's header (upd_ContraMarca, among the above) writes its own
// columns only.
const ChildUpdate& CounterMarkItemUpdate();

}  // namespace quelm::export_order
