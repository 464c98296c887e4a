// TF_OrdemVendaExportacaoDetalheContraMarca: the counter-mark dialog's
// controls, the item rows it proposes, the name rule and its save.
#include "export_order/counter_mark_dialog.h"

#include "export_order/counter_mark_statements.h"
#include "export_order/counter_mark_texts.h"
#include "export_order/data_base_query.h"
#include "export_order/order_child_updates.h"
#include "export_order/order_detail_form.h"
#include "foundation/global_routines.h"
#include "platform/ui/form_declaration.h"
#include "platform/ui/label.h"

namespace quelm::export_order {

namespace {

using ui::kind;

// Columns of the item grid: field, caption, width, band.
struct ItemColumn {
    const char* name;
    const char* field;
    const char* caption;
    int width;
    int band;
};

const ItemColumn kItemColumns[] = {
    {"colSelecionado", "SELECIONADO", "Habilitar", 60, 0},
    {"colCodigoProduto", "CODIGO_PRODUTO", "Produto", 60, 0},
    {"colDescricaoProduto", "DESCRICAO_PRODUTO", "Descrição", 240, 0},
    {"colTipoUnidade", "DESC_TIPO_UNIDADE", "Tipo", 60, 1},
    {"colQuantidade", "QUANTIDADE", "Quantidade", 90, 1},
};

bool DeclareCounterMarkDialog(TF_OrdemVendaExportacaoDetalheContraMarca& form, TF_OrdemVendaExportacaoDetalhe& detail) {
    ui::declareControls(form, {
                                  {kind<ui::Label>(), "lblContraMarca", "", {{"Caption", "Contra Marca"}}},
                                  {kind<ui::DBEdit>(), "edtContraMarca", "", {{"MaxLength", "100"}}},
                                  {kind<ui::GridControl>(), "grdContraMarcaItem", "", {}},
                              });
    auto& name = form.find<ui::DBEdit>("edtContraMarca");
    name.setDataSource(&detail.DS_ContraMarca);
    name.setDataField("CONTRA_MARCA");

    auto& items = form.make<db::Query>("Q_ContraMarcaItem");
    items.setDatabaseName("Data_Base");
    items.sql().setText(CounterMarkItemListSql());
    items.setCachedUpdates(true);
    const ChildUpdate& statements = CounterMarkItemUpdate();
    auto& writes = form.make<db::UpdateObject>(statements.updateObject);
    writes.insertSql().setText(statements.insertSql);
    writes.modifySql().setText(statements.modifySql);
    writes.deleteSql().setText(statements.deleteSql);
    items.setUpdateObject(&writes);
    auto& source = form.make<data_controls::LinkedDataSource>("DS_ContraMarcaItem");
    source.setDataset(&items);

    auto& view = form.make<ui::BandedTableView>("grdContraMarcaItemDBBandedTableView1");
    view.setDataSource(&source);
    view.setInserting(false);
    view.setDeleting(false);
    view.addBand("");
    view.addBand("Quantidade");
    form.find<ui::GridControl>("grdContraMarcaItem").addLevel(form, "grdContraMarcaItemLevel1", view);
    for (const ItemColumn& row : kItemColumns) {
        ui::GridColumn& column = view.addColumn(form, row.name, row.field, row.caption, row.width);
        column.setBandIndex(row.band);
        const bool editable = std::string(row.field) == "SELECIONADO" || std::string(row.field) == "QUANTIDADE";
        column.setReadOnly(!editable);
    }
    ui::GridColumn& selected = *view.findColumn("colSelecionado");
    selected.setEditor(ui::EditorKind::CheckBox);
    selected.setCheckValues("1", "0");
    view.setFooter(true);
    view.addFooterSummary("VOLUME", ui::SummaryKind::Sum, "#,##0.00", view.findColumn("colQuantidade"));
    form.setActiveControl(&name);
    return true;
}

}  // namespace

TF_OrdemVendaExportacaoDetalheContraMarca::TF_OrdemVendaExportacaoDetalheContraMarca(
    Component* owner, TF_OrdemVendaExportacaoDetalhe& detail)
    : foundation::TF_DetailGrid5(owner, "F_OrdemVendaExportacaoDetalheContraMarca"),
      detail_(detail),
      declared_(DeclareCounterMarkDialog(*this, detail)),
      edtContraMarca(find<ui::DBEdit>("edtContraMarca")),
      grdContraMarcaItem(find<ui::GridControl>("grdContraMarcaItem")),
      grdContraMarcaItemDBBandedTableView1(find<ui::BandedTableView>("grdContraMarcaItemDBBandedTableView1")),
      colSelecionado(find<ui::GridColumn>("colSelecionado")),
      colQuantidade(find<ui::GridColumn>("colQuantidade")),
      Q_ContraMarcaItem(find<db::Query>("Q_ContraMarcaItem")),
      DS_ContraMarcaItem(find<data_controls::LinkedDataSource>("DS_ContraMarcaItem")),
      upd_ContraMarcaItem(find<db::UpdateObject>("upd_ContraMarcaItem")) {
    setCaption(kCounterMarkDialogCaption);
    bindHandlers();
}

TF_OrdemVendaExportacaoDetalheContraMarca::~TF_OrdemVendaExportacaoDetalheContraMarca() {
    Q_ContraMarcaItem.afterInsert = nullptr;
    Q_ContraMarcaItem.afterOpen = nullptr;
}

void TF_OrdemVendaExportacaoDetalheContraMarca::bindHandlers() {
    Q_ContraMarcaItem.afterInsert = [this](db::Dataset& dataset) { Q_ContraMarcaItemAfterInsert(dataset); };
    Q_ContraMarcaItem.afterOpen = [this](db::Dataset& dataset) { Q_ContraMarcaItemAfterOpen(dataset); };
    // Every change of the grid is posted at once; a tick re-applies the name rule.
    colQuantidade.onChange = [this](Component*) { Q_ContraMarcaItem.post(); };
    colSelecionado.onChange = [this](Component*) {
        Q_ContraMarcaItem.post();
        HabilitaNomeContraMarca();
    };
}

bool TF_OrdemVendaExportacaoDetalheContraMarca::newCounterMark() const {
    const db::Query& header = detail_.Q_ContraMarca;
    return header.state() == db::DatasetState::Insert ||
           (header.active() && header.updateStatus() == db::UpdateStatus::Inserted);
}

// ---- show -----------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalheContraMarca::FormCreate(Component* Sender) {
    foundation::TF_DetailGrid5::FormCreate(Sender);
    OnCommit = [this](bool deletion) {
        if (!deletion && Q_ContraMarcaItem.active()) Q_ContraMarcaItem.applyUpdates();
    };
}

void TF_OrdemVendaExportacaoDetalheContraMarca::FormShow(Component* Sender) {
    foundation::TF_DetailGrid5::FormShow(Sender);
    Q_ContraMarcaItem.close();
    Q_ContraMarcaItem.paramByName("id_ordem_venda_contra_marca")
        .setValue(detail_.Q_ContraMarca.fieldByName("ID_ORDEM_VENDA_CONTRA_MARCA").value());
    Q_ContraMarcaItem.open();
    CarregaItensContraMarca();
    HabilitaNomeContraMarca();
}

void TF_OrdemVendaExportacaoDetalheContraMarca::Q_ContraMarcaItemAfterOpen(db::Dataset& DataSet) {
    const db::Query& items = detail_.Q_Produto;
    const bool weight = items.active() && !items.isEmpty() &&
                        items.fieldByName("DESCRICAO_TIPO_UNIDADE").asString() == "Peso";
    DataSet.fieldByName("QUANTIDADE").displayFormat = weight ? ",0.00" : ",0";
}

void TF_OrdemVendaExportacaoDetalheContraMarca::Q_ContraMarcaItemAfterInsert(db::Dataset& DataSet) {
    DataSet.fieldByName("ID_OV_CONTRA_MARCA_ITEM").setValue(Variant(foundation::GetSequencia("QUELM_VEN.SQ_OV_CONTRA_MARCA_ITEM")));
    DataSet.fieldByName("ID_ORDEM_VENDA_CONTRA_MARCA")
        .setValue(detail_.Q_ContraMarca.fieldByName("ID_ORDEM_VENDA_CONTRA_MARCA").value());
}

void TF_OrdemVendaExportacaoDetalheContraMarca::CarregaItensContraMarca() {
    db::Query& orderItems = detail_.Q_Produto;
    if (!orderItems.active()) return;
    db::Query& rows = Q_ContraMarcaItem;
    const bool fresh = newCounterMark();
    const Variant current = detail_.Q_ContraMarca.fieldByName("ID_OV_CONTRA_MARCA_ITEM").value();
    const Variant shownItem = fresh || current.isNullOrEmpty() ? Variant(0) : current;
    const Variant salesOrderId = detail_.orderField("ID_ORDEM_VENDA").value();
    for (orderItems.first(); !orderItems.eof(); orderItems.next()) {
        const std::string unit = orderItems.fieldByName("DESCRICAO_TIPO_UNIDADE").asString();
        colQuantidade.setCaption(unit);
        const Variant code = orderItems.fieldByName("CODIGO_PRODUTO").value();
        double elsewhere = 0;
        auto allocations = OpenQuery(OtherAllocationsSql(), {{"ID_ORDEM_VENDA", salesOrderId},
                                                             {"CODIGO_PRODUTO", code},
                                                             {"ID_OV_CONTRA_MARCA_ITEM", shownItem}});
        for (allocations->first(); !allocations->eof(); allocations->next())
            elsewhere += allocations->fieldByName("QUANTIDADE").asFloat();
        const double free = orderItems.fieldByName("QUANTIDADE").asFloat() - elsewhere;
        if (rows.locate("CODIGO_PRODUTO", code)) {
            rows.edit();
            rows.fieldByName("SELECIONADO").setValue(Variant(1));
        } else {
            // Nothing left of the item: a new counter-mark is not offered it.
            if (fresh && free <= 0) continue;
            rows.append();
            rows.fieldByName("SELECIONADO").setValue(Variant(fresh ? 1 : 0));
            rows.fieldByName("QUANTIDADE").setAsFloat(free);
        }
        rows.fieldByName("CODIGO_PRODUTO").setValue(code);
        rows.fieldByName("ID_ORDEM_VENDA_ITEM").setValue(orderItems.fieldByName("ID_ORDEM_VENDA_ITEM").value());
        rows.fieldByName("SEQUENCIAL_PRODUTO").setValue(orderItems.fieldByName("SEQUENCIAL_PRODUTO").value());
        rows.fieldByName("DESCRICAO_PRODUTO").setValue(orderItems.fieldByName("DESC_PRODUTO").value());
        rows.fieldByName("DESC_TIPO_UNIDADE").setValue(Variant(unit));
        rows.fieldByName("VOLUME").setAsFloat(free);
        rows.post();
    }
    rows.first();
}

bool TF_OrdemVendaExportacaoDetalheContraMarca::anyItemSelected() {
    db::Query& rows = Q_ContraMarcaItem;
    if (!rows.active()) return false;
    const db::Bookmark here = rows.bookmark();
    bool selected = false;
    for (rows.first(); !rows.eof() && !selected; rows.next())
        selected = rows.fieldByName("SELECIONADO").asInteger() == 1;
    if (!here.empty() && rows.bookmarkValid(here)) rows.gotoBookmark(here);
    return selected;
}

void TF_OrdemVendaExportacaoDetalheContraMarca::HabilitaNomeContraMarca() {
    const bool locked = !newCounterMark() && anyItemSelected();
    edtContraMarca.setReadOnly(locked);
    edtContraMarca.setColor(locked ? ui::Color::BtnFace : ui::Color::Window);
}

// ---- save -------------------------------------------------------------------------------------

std::vector<TF_OrdemVendaExportacaoDetalheContraMarca::ItemRow> TF_OrdemVendaExportacaoDetalheContraMarca::itemRows() {
    std::vector<ItemRow> rows;
    db::Query& items = Q_ContraMarcaItem;
    if (!items.active()) return rows;
    items.checkBrowseMode();
    const db::Bookmark here = items.bookmark();
    for (items.first(); !items.eof(); items.next()) {
        ItemRow row;
        row.stored = items.updateStatus() != db::UpdateStatus::Inserted;
        for (int i = 0; i < items.fieldCount(); ++i) row.values.push_back(items.field(i).value());
        rows.push_back(std::move(row));
    }
    if (!here.empty() && items.bookmarkValid(here)) items.gotoBookmark(here);
    return rows;
}

void TF_OrdemVendaExportacaoDetalheContraMarca::restoreItemRows(const std::vector<ItemRow>& rows) {
    db::Query& items = Q_ContraMarcaItem;
    if (!items.active()) return;
    if (items.isEditing()) items.cancel();
    items.cancelUpdates();
    db::Field& key = items.fieldByName("ID_OV_CONTRA_MARCA_ITEM");
    const int keyIndex = key.index();
    for (const ItemRow& row : rows) {
        if (row.stored && items.locate("ID_OV_CONTRA_MARCA_ITEM", row.values[keyIndex]))
            items.edit();
        else
            items.append();
        for (int i = 0; i < items.fieldCount() && i < static_cast<int>(row.values.size()); ++i)
            if (items.field(i).value() != row.values[i]) items.field(i).setValue(row.values[i]);
        items.post();
    }
    items.first();
}

void TF_OrdemVendaExportacaoDetalheContraMarca::Grava() {
    const std::vector<ItemRow> before = itemRows();
    try {
        foundation::TF_DetailGrid5::Grava();
    } catch (...) {
        try {
            restoreItemRows(before);
            HabilitaNomeContraMarca();
        } catch (...) {
            // The save's own failure is the one reported.
        }
        throw;
    }
    if (Q_ContraMarcaItem.active()) Q_ContraMarcaItem.commitUpdates();
}

}  // namespace quelm::export_order
