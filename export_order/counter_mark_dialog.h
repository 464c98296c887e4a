#pragma once
// TF_OrdemVendaExportacaoDetalheContraMarca ("Detalhes Contra Marca"): the
// record editor of one counter-mark of the export order, over the detail
// form's Q_ContraMarca (the tab's list), opened by the tab's commands with
// NovoRegistro (new counter-mark) or AlteraRegistro (the counter-mark of
// the current row). The user names the counter-mark, ticks the order items
// that belong to it ("Habilitar") and gives each a quantity; each change of
// the item grid is posted at once, into the dialog's Q_ContraMarcaItem,
// whose rows wait for the save.
//
// Its save is the record editor's: the post (the rules of the detail form's
// Q_ContraMarcaBeforePost, which also drops the unticked rows), the header,
// then the items, then the commit. A refused or failed save leaves the
// database as it was, and the dialog in edit with the item rows and ticks
// as the user left them.
#include <vector>

#include "foundation/forms/detail_grid5.h"
#include "platform/core/variant.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_object.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/table_view.h"

namespace quelm::export_order {

class TF_OrdemVendaExportacaoDetalhe;

class TF_OrdemVendaExportacaoDetalheContraMarca : public foundation::TF_DetailGrid5 {
private:
    TF_OrdemVendaExportacaoDetalhe& detail_;
    bool declared_;

public:
    TF_OrdemVendaExportacaoDetalheContraMarca(Component* owner, TF_OrdemVendaExportacaoDetalhe& detail);
    ~TF_OrdemVendaExportacaoDetalheContraMarca() override;

    ui::DBEdit& edtContraMarca;  // CONTRA_MARCA of the detail form's Q_ContraMarca
    ui::GridControl& grdContraMarcaItem;
    // "Habilitar" (SELECIONADO "1"/"0"), "Produto", "Descrição"; band
    // "Quantidade": "Tipo" and the quantity (QUANTIDADE), whose footer sums VOLUME.
    ui::BandedTableView& grdContraMarcaItemDBBandedTableView1;
    ui::GridColumn& colSelecionado;
    ui::GridColumn& colQuantidade;

    // The counter-mark's items, with the proposals of the order's other items.
    db::Query& Q_ContraMarcaItem;
    data_controls::LinkedDataSource& DS_ContraMarcaItem;
    db::UpdateObject& upd_ContraMarcaItem;

    // The counter-mark being edited was not saved yet.
    bool newCounterMark() const;

    // For each order item (the detail form's Q_Produto, from the first): the
    // quantity column's caption := its unit description; the quantity of its
    // product allocated elsewhere (the order's counter-mark items other than
    // the tab's current one); the counter-mark's own row of the product
    // ticked, or a proposed row (ticked for a new counter-mark, not for an
    // existing one) with the item quantity less that allocation (for a new
    // counter-mark, none when nothing is left); the row's product, item,
    // unit and VOLUME (the quantity still free) filled; the row posted.
    void CarregaItensContraMarca();
    // The name is editable on a new counter-mark; on an existing one only
    // while no item row is ticked.
    void HabilitaNomeContraMarca();

    // The record editor's save; on failure the item rows come back as they
    // were before it.
    void Grava() override;
    // The header's then the items' pending changes are written inside the
    // save's transaction.
    void FormCreate(Component* Sender) override;
    // The base show, then the counter-mark's items reopened and completed,
    // and the name rule.
    void FormShow(Component* Sender) override;

    // A new item row: its key (QUELM_VEN.SQ_OV_CONTRA_MARCA_ITEM) and counter-mark.
    virtual void Q_ContraMarcaItemAfterInsert(db::Dataset& DataSet);
    // The quantity's format by the unit of the order item current in the items.
    virtual void Q_ContraMarcaItemAfterOpen(db::Dataset& DataSet);

private:
    // Every value of every item row and whether it is stored in the database.
    struct ItemRow {
        bool stored = false;
        std::vector<Variant> values;
    };
    std::vector<ItemRow> itemRows();
    void restoreItemRows(const std::vector<ItemRow>& rows);
    bool anyItemSelected();
    void bindHandlers();
};

}  // namespace quelm::export_order
