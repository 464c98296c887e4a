// TF_OrdemVendaExportacaoDetalhe, page "Produtos": the order's items
// (Q_Produto), their prices and totals, the rules every insert, post and
// delete of an item obeys (grid or item dialog), the write-through of each
// change, and the page's grid, buttons and pop-up menu.
#include <string>
#include <vector>

#include "export_order/data_base_query.h"
#include "export_order/order_detail_form.h"
#include "export_order/order_item_dialog.h"
#include "export_order/order_item_statements.h"
#include "export_order/order_item_texts.h"
#include "export_order/order_list_form.h"
#include "export_order/order_search.h"
#include "foundation/forms/user_rights.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/db/exact_number.h"
#include "platform/db/update_object.h"
#include "platform/ui/form_declaration.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_service.h"

namespace quelm::export_order {

namespace {

using ui::kind;

const std::vector<ui::ControlDeclaration>& ItemPageControls() {
    static const std::vector<ui::ControlDeclaration> rows{
        {kind<ui::Label>(), "lblObservacaoProduto", "TabProdutos", {{"Caption", "Observação"}}},
        {kind<ui::DBMemo>(), "dbmObservacaoProduto", "TabProdutos", {{"MaxLength", "500"}}},
        {kind<ui::Label>(), "lblTextoEtiquetaInterna", "TabProdutos", {{"Caption", "Texto Etiqueta Interna"}}},
        {kind<ui::DBMemo>(), "dbmTextoEtiquetaInterna", "TabProdutos", {{"MaxLength", "500"}}},
        {kind<ui::Label>(), "lblAdiantamento", "TabProdutos", {{"Caption", "Adiantamento"}}},
        {kind<ui::DBText>(), "dbtTotalAdiantamento", "TabProdutos", {}},
    };
    return rows;
}

// The grid's price columns: a typed value is stored, then the prices follow.
const char* const kPriceColumns[] = {"QUANTIDADE", "VALOR_UNITARIO_FOB", "VALOR_FRETE", "VALOR_UNITARIO"};

}  // namespace

// ---- the page's controls and handlers ----------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::bindItemHandlers() {
    ui::declareControls(*this, ItemPageControls());
    find<ui::DBMemo>("dbmObservacaoProduto").setDataSource(&list_.DS_MainTable);
    find<ui::DBMemo>("dbmObservacaoProduto").setDataField("OBSERVACAO");
    find<ui::DBMemo>("dbmTextoEtiquetaInterna").setDataSource(&list_.DS_MainTable);
    find<ui::DBMemo>("dbmTextoEtiquetaInterna").setDataField("TEXTO_ETIQUETA_INTERNA");
    find<ui::DBText>("dbtTotalAdiantamento").setDataSource(&DS_Produto);
    find<ui::DBText>("dbtTotalAdiantamento").setDataField("TOTAL_ADIANTAMENTO");
    auto& unitTypes = make<data_controls::LinkedDataSource>("DS_TipoUnidade");
    unitTypes.setDataset(&find<db::Query>("Q_TipoUnidade"));

    Q_Produto.afterOpen = [this](db::Dataset& dataset) { Q_ProdutoAfterOpen(dataset); };
    Q_Produto.onNewRecord = [this](db::Dataset& dataset) { Q_ProdutoNewRecord(dataset); };
    Q_Produto.beforeInsert = [this](db::Dataset& dataset) { Q_ProdutoBeforeInsert(dataset); };
    Q_Produto.beforeEdit = [this](db::Dataset&) { checkGridRight(false, true, false); };
    Q_Produto.beforeDelete = [this](db::Dataset&) { checkGridRight(false, false, true); };
    Q_Produto.beforePost = [this](db::Dataset& dataset) { Q_ProdutoBeforePost(dataset); };
    Q_Produto.afterPost = [this](db::Dataset& dataset) { Q_ProdutoAfterPost(dataset); };
    Q_Produto.afterDelete = [this](db::Dataset& dataset) { Q_ProdutoAfterDelete(dataset); };

    auto column = [this](const std::string& field) -> ui::GridColumn& {
        return *DTVProduto.findColumn("DTVProduto" + field);
    };
    ui::GridColumn& product = column("CODIGO_PRODUTO");
    product.setEditor(ui::EditorKind::ButtonEdit);
    product.onButtonClick = [this](Component*, int) { PesquisaProdutoGrid(); };
    product.onValidate = [this](Component*, std::string& display, std::string&, bool&) {
        if (!Q_Produto.isEditing()) Q_Produto.edit();
        Q_Produto.fieldByName("CODIGO_PRODUTO").setAsString(display);
        Q_Produto.fieldByName("DESC_PRODUTO")
            .setValue(FirstValue(ProductDescriptionSql(), {{"CODIGO_PRODUTO", Variant(display)}}));
    };
    column("DESC_PRODUTO").setReadOnly(true);
    column("VALOR_TOTAL").setReadOnly(true);
    ui::GridColumn& unitType = column("TIPO_UNIDADE");
    unitType.setEditor(ui::EditorKind::LookupComboBox);
    unitType.setLookup(&unitTypes, "TIPO_UNIDADE", "DESCRICAO");
    for (const char* field : kPriceColumns) {
        column(field).onValidate = [this, field](Component*, std::string& display, std::string&, bool&) {
            // Editing a cell starts the item's edit, as typing in it does.
            if (!Q_Produto.isEditing()) Q_Produto.edit();
            Q_Produto.fieldByName(field).setAsString(display);
            CalculaTotalProdutoOrdem();
        };
    }
    DTVProduto.setFooter(true);
    DTVProduto.addFooterSummary("VALOR_TOTAL", ui::SummaryKind::Sum, ",0.00", &column("VALOR_TOTAL"));
    DTVProduto.addFooterSummary("QUANTIDADE", ui::SummaryKind::Sum, ",0.000", &column("QUANTIDADE"));
    DTVProduto.onDblClick = [this](Component* sender) { SpeedButton8Click(sender); };
    DTVProduto.onKeyDown = [this](Component*, ui::Key& key, ui::ShiftState) {
        if (key == ui::keys::F3) PesquisaProdutoGrid();
    };

    b_AdicionaProduto.onClick = [this](Component* sender) { b_AdicionaProdutoClick(sender); };
    SpeedButton8.onClick = [this](Component* sender) { SpeedButton8Click(sender); };
    b_ExcluiProduto.onClick = [this](Component* sender) { b_ExcluiProdutoClick(sender); };
    auto& menu = make<ui::PopupMenu>("pmProduto");
    menu.addItem(*this, "mnuAdicionaProduto", "Adiciona", "Ins").onClick = [this](Component*) {
        if (b_AdicionaProduto.enabled()) b_AdicionaProduto.click();
    };
    menu.addItem(*this, "mnuModificaProduto", "Modifica", "Alt+Enter").onClick = [this](Component* sender) {
        SpeedButton8Click(sender);
    };
    menu.addItem(*this, "mnuExcluiProduto", "Exclui", "Ctrl+Del").onClick = [this](Component*) {
        if (b_ExcluiProduto.enabled()) b_ExcluiProduto.click();
    };
    cxGrdProdutos.setPopupMenu(&menu);
}

void TF_OrdemVendaExportacaoDetalhe::checkGridRight(bool insert, bool update, bool remove) {
    if (itemDialogs_ > 0 || discountDialogs_ > 0) return;
    readRights();
    if (insert && NO_Insert) foundation::RefuseInsert();
    if (update && NO_Update) foundation::RefuseUpdate();
    if (remove && NO_Delete) foundation::RefuseDelete();
}

void TF_OrdemVendaExportacaoDetalhe::CarregaProdutos() {
    if (!MainTable || !MainTable->active()) return;
    reopen(Q_Produto, {{"id_ordem_venda", orderField("ID_ORDEM_VENDA").value()}});
}

// ---- prices -------------------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::CalculaTotalProdutoOrdem() {
    if (!Q_Produto.isEditing()) return;
    auto field = [this](const char* name) -> db::Field& { return Q_Produto.fieldByName(name); };
    if (parameter("UTILIZA_VALOR_BASE_FOB") == 1)
        field("VALOR_UNITARIO").setValue(
            (db::ExactNumber::of(field("VALOR_UNITARIO_FOB")) + db::ExactNumber::of(field("VALOR_FRETE"))).value());
    setItemTotal(Q_Produto);
}

void TF_OrdemVendaExportacaoDetalhe::setItemTotal(db::Dataset& item) {
    // Exact, as the list works it out: the product may have more digits than a double holds.
    item.fieldByName("VALOR_TOTAL")
        .setValue((db::ExactNumber::of(item.fieldByName("QUANTIDADE")) *
                   db::ExactNumber::of(item.fieldByName("VALOR_UNITARIO")))
                      .value());
}

// ---- the item's events ----------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoAfterOpen(db::Dataset& DataSet) {
    // The controls show the formats at once.
    DataSet.disableControls();
    struct Shown {
        db::Dataset& items;
        ~Shown() { items.enableControls(); }
    } shown{DataSet};
    for (const char* field : {"VALOR_FRETE", "VALOR_UNITARIO_FOB", "VALOR_UNITARIO", "VALOR_TOTAL"})
        DataSet.fieldByName(field).displayFormat = ",0.00000";
    for (const char* field : {"TARA", "PESO_PADRAO", "QUANTIDADE"}) DataSet.fieldByName(field).displayFormat = ",0.000";
    DataSet.fieldByName("TOTAL_ADIANTAMENTO").displayFormat = ",0.00";
    db::Query& unitTypes = find<db::Query>("Q_TipoUnidade");
    unitTypes.close();
    unitTypes.open();
}

void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoBeforeInsert(db::Dataset&) {
    checkGridRight(true, false, false);
    // The items need the order's row in the database first.
    if (MainTable && MainTable->state() == db::DatasetState::Insert) {
        Grava();
        Altera();
    }
}

void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoNewRecord(db::Dataset& DataSet) {
    auto set = [&DataSet](const char* field, const Variant& value) { DataSet.fieldByName(field).setValue(value); };
    set("ID_ORDEM_VENDA_ITEM", Variant(foundation::GetSequencia("QUELM_VEN.SQ_ORDEM_VENDA_ITEM")));
    set("ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value());
    set("TIPO_UNIDADE", "P");
    set("DESCRICAO_TIPO_UNIDADE", "Peso");
    for (const char* field : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_UNITARIO_FOB", "VALOR_FRETE"}) set(field, Variant(0));
    set("RESUMIDO", "0");
}

void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoBeforePost(db::Dataset& DataSet) {
    auto field = [&DataSet](const char* name) -> db::Field& { return DataSet.fieldByName(name); };
    // 1. The product key of the code; a code of no product is refused
    //    rather than left to the database.
    const Variant key = FirstValue(ProductKeySql(), {{"CODIGO_PRODUTO", field("CODIGO_PRODUTO").value()}});
    if (key.isNullOrEmpty()) {
        ui::messageDlg(kInvalidProduct, ui::MessageKind::Warning);
        Abort();
    }
    field("SEQUENCIAL_PRODUTO").setValue(key);
    // 2. The total.
    setItemTotal(DataSet);
    // 3. The printing image must be one of products.
    if (!field("ID_IMAGEM_ETIQUETA").isNull() &&
        FirstValue(PrintingImageCountSql(), {{"ID_IMAGEM_ETIQUETA", field("ID_IMAGEM_ETIQUETA").value()}}).toDouble() ==
            0) {
        ui::messageDlg(kImageNotPrinting, ui::MessageKind::Information);
        Abort();
    }
    // 4. The technical sheet, by its code, of a finished product.
    if (!field("CODIGO_FICHA_TECNICA").isNull()) {
        auto sheet = OpenQuery(TechnicalSheetSql(), {{"CODIGO_FICHA_TECNICA", field("CODIGO_FICHA_TECNICA").value()}});
        if (sheet->isEmpty()) {
            ui::messageDlg(kSheetNotFound, ui::MessageKind::Error);
            Abort();
        }
        if (sheet->fieldByName("TIPO").asString() != "P") {
            ui::messageDlg(kSheetNotFinishedProduct, ui::MessageKind::Error);
            Abort();
        }
        field("ID_FICHA_TECNICA").setValue(sheet->fieldByName("ID_FICHA_TECNICA").value());
    } else {
        field("ID_FICHA_TECNICA").clear();
    }
    // 5. An item already written may not fall below its production.
    if (DataSet.state() == db::DatasetState::Edit && DataSet.updateStatus() != db::UpdateStatus::Inserted)
        ValidaQuantidadeProduzida(DataSet);
}

void TF_OrdemVendaExportacaoDetalhe::ValidaQuantidadeProduzida(db::Dataset& DataSet) {
    db::Field& quantity = DataSet.fieldByName("QUANTIDADE");
    const Variant before = quantity.oldValue();
    if (!before.isNullOrEmpty() && before.toDouble() == quantity.asFloat()) return;
    // The labels were made for the product the item had before this change.
    auto produced = OpenQuery(ItemProducedLabelsSql(), {{"CODIGO_PRODUTO", DataSet.fieldByName("CODIGO_PRODUTO").oldValue()},
                                                    {"ID_ORDEM_VENDA", orderField("ID_ORDEM_VENDA").value()}});
    const bool units = DataSet.fieldByName("TIPO_UNIDADE").asString() == "U";
    const double limit = units ? produced->fieldByName("QUANTIDADE").asFloat() : produced->fieldByName("PESO").asFloat();
    if (quantity.asFloat() >= limit) return;
    ui::messageDlg(std::string(kBelowProduced) + FloatToStr(limit) + ")", ui::MessageKind::Warning);
    DataSet.cancel();
    Abort();
}

void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoAfterPost(db::Dataset& DataSet) {
    // The item dialog's save writes the item, and its label file, itself.
    if (itemSaves_ > 0) return;
    DataSet.applyAndCommitUpdates();
    writeTemplateLabelFile();
}

void TF_OrdemVendaExportacaoDetalhe::Q_ProdutoAfterDelete(db::Dataset& DataSet) {
    if (itemSaves_ > 0) return;
    DataSet.applyAndCommitUpdates();
}

void TF_OrdemVendaExportacaoDetalhe::writeTemplateLabelFile() {
    TF_OrdemVendaExportacaoDetalheProduto* dialog = F_OrdemVendaExportacaoDetalheProduto;
    if (!dialog || !dialog->gravaArquivoEtiqueta || dialog->templateItemId.isNullOrEmpty()) return;
    const Variant item = Q_Produto.fieldByName("ID_ORDEM_VENDA_ITEM").value();
    if (item.isNullOrEmpty() || item.toDouble() != dialog->templateItemId.toDouble()) return;
    db::Query write;
    write.setDatabaseName("Data_Base");
    write.sql().setText(ItemLabelFileWriteSql());
    write.paramByName("ARQUIVO").setAsBlob(dialog->qryTemplateExp.fieldByName("ARQUIVO_ETIQUETA").asBytes());
    write.paramByName("ID_ORDEM_VENDA_ITEM").setValue(item);
    write.execSql();
    dialog->gravaArquivoEtiqueta = false;
}

// ---- the page's commands -------------------------------------------------------------------------

void TF_OrdemVendaExportacaoDetalhe::b_AdicionaProdutoClick(Component*) {
    if (orderEditing()) {
        Grava();
        Altera();
    }
    if (!Q_Produto.active()) CarregaProdutos();
    if (b_AdicionaProduto.enabled() && F_OrdemVendaExportacaoDetalheProduto)
        F_OrdemVendaExportacaoDetalheProduto->NovoRegistro(Q_Produto);
}

void TF_OrdemVendaExportacaoDetalhe::SpeedButton8Click(Component*) {
    if (!Q_Produto.active() || Q_Produto.isEmpty() || !F_OrdemVendaExportacaoDetalheProduto) return;
    F_OrdemVendaExportacaoDetalheProduto->AlteraRegistro(Q_Produto);
}

void TF_OrdemVendaExportacaoDetalhe::b_ExcluiProdutoClick(Component*) {
    if (!Q_Produto.active() || Q_Produto.isEmpty()) return;
    checkGridRight(false, false, true);
    if (ui::messageDlg(kDeleteItemQuestion, ui::MessageKind::Confirmation, ui::buttons::YesNo) != ui::ModalResult::Yes)
        return;
    // The grid's focused record is the dataset's current row.
    Q_Produto.deleteRecord();
}

bool TF_OrdemVendaExportacaoDetalhe::proformaLinked() const {
    if (!MainTable || !MainTable->active()) return false;
    const db::Field& proforma = orderField("ID_PROFORMA");
    return !proforma.isNull() && proforma.asFloat() != 0;
}

void TF_OrdemVendaExportacaoDetalhe::PesquisaProdutoGrid() {
    if (proformaLinked()) return;
    const Variant code = SearchOrder(GridProductSearchSql());
    if (code.isNullOrEmpty()) return;
    if (!Q_Produto.isEditing()) {
        if (Q_Produto.isEmpty())
            Q_Produto.append();
        else
            Q_Produto.edit();
    }
    Q_Produto.fieldByName("CODIGO_PRODUTO").setValue(code);
    Q_Produto.fieldByName("DESC_PRODUTO").setValue(FirstValue(ProductDescriptionSql(), {{"CODIGO_PRODUTO", code}}));
}

}  // namespace quelm::export_order
