/*
 * Builds the controls for an order's papers from two constant tables, one of controls and one of
 * grid columns. The controls are declared first, then the attachments' view, then the columns,
 * since each step finds by name what must already exist. The handlers are bound elsewhere, by the
 * same names, so renaming a control, column or menu entry here breaks those lookups.
 */
#include "export_order/order_documents_layout.h"

#include <string>
#include <vector>

#include "export_order/order_detail_form.h"
#include "export_order/order_document_texts.h"
#include "platform/ui/form_declaration.h"
#include "platform/ui/menu.h"

namespace quelm::export_order {

namespace {

using ui::kind;

// Each row gives a kind, a name, a parent and its properties. gbAnexos stands before the controls
// placed in it; keep a parent ahead of its children. The table is built on the first call and
// lives on, so the returned reference stays valid.
const std::vector<ui::ControlDeclaration>& DocumentControls() {
    static const std::vector<ui::ControlDeclaration> rows{
        {kind<ui::GroupBox>(), "gbAnexos", "TabProdutos", {{"Caption", "Anexos"}}},
        {kind<ui::GridControl>(), "cxGrdAnexos", "gbAnexos", {}},
        {kind<ui::SpeedButton>(), "SpeedButton5", "gbAnexos", {{"Hint", "Visualizar o Anexo"}}},
        {kind<ui::SpeedButton>(), "SpeedButton6", "gbAnexos", {{"Hint", "Inclui Anexo"}}},
        {kind<ui::SpeedButton>(), "SpeedButton7", "gbAnexos", {{"Hint", "Exclui Anexo"}}},
        {kind<ui::SpeedButton>(), "B_AdicionaDocumento", "TabDocumento", {{"Hint", "Inclui Anexo"}}},
        {kind<ui::SpeedButton>(), "B_ExcluiDocumento", "TabDocumento", {{"Hint", "Exclui Anexo"}}},
        {kind<ui::SpeedButton>(), "btnAdicionarDoc", "TabDocsAnexos", {{"Caption", "Adicionar Documento"}}},
        {kind<ui::SpeedButton>(), "btnAlterarDoc", "TabDocsAnexos", {{"Caption", "Alterar Documento"}}},
        {kind<ui::SpeedButton>(), "btnExcluirDoc", "TabDocsAnexos", {{"Caption", "Excluir Documento"}}},
    };
    return rows;
}

// One grid column. The view and field are also joined to form the column's name, so the pair must
// be unique.
struct Column {
    const char* view;
    const char* field;
    const char* caption;
    int width;
    bool readOnly;
    ui::EditorKind editor;
};

const Column kColumns[] = {
    {"DTVAnexos", "DESCRICAO", "Descrição", 250, false, ui::EditorKind::Text},
    {"DTVAnexos", "NOME_ARQUIVO", "Nome Arquivo", 200, true, ui::EditorKind::ButtonEdit},
    {"DTVDocumento", "ID_MODELO_DOCUMENTO", "Código", 60, false, ui::EditorKind::ButtonEdit},
    {"DTVDocumento", "MODELO", "Modelo", 250, true, ui::EditorKind::Text},
    {"DTVDocumento", "TIPO", "Tipo", 90, true, ui::EditorKind::Text},
    {"grdDocsAnexosDBTableView1", "NOME_ARQUIVO", "Nome Arquivo", 250, true, ui::EditorKind::Text},
    {"grdDocsAnexosDBTableView1", "OBSERVACAO", "Observação", 350, true, ui::EditorKind::Memo},
};

}  // namespace

void DeclareOrderDocuments(TF_OrdemVendaExportacaoDetalhe& form) {
    ui::declareControls(form, DocumentControls());
    auto& attachments = form.make<ui::TableView>("DTVAnexos");
    // DS_Anexos must already be on the form; only the view is made here, while the views of the
    // other two grids are looked up.
    attachments.setDataSource(&form.find<data_controls::LinkedDataSource>("DS_Anexos"));
    form.find<ui::GridControl>("cxGrdAnexos").addLevel(form, "cxGrdAnexosLevel1", attachments);
    attachments.setNewItemRow(true, kNewAttachmentRowText);
    for (const Column& row : kColumns) {
        auto& view = form.find<ui::TableView>(row.view);
        ui::GridColumn& column =
            view.addColumn(form, std::string(row.view) + row.field, row.field, row.caption, row.width);
        // A read-only column can still carry a button: NOME_ARQUIVO is not typed, but its button
        // picks the file that sets it.
        column.setReadOnly(row.readOnly);
        column.setEditor(row.editor);
    }
    // The attached documents change only through their dialog.
    auto& documents = form.find<ui::TableView>("grdDocsAnexosDBTableView1");
    // Inserting and deleting are turned off for the view, and both of its columns are read-only,
    // so the grid offers no way to change a row.
    documents.setInserting(false);
    documents.setDeleting(false);

    auto& menu = form.make<ui::PopupMenu>("pmDocumento");
    menu.addItem(form, "mnuAdicionaDocumento", "Adiciona", "Ins");
    menu.addItem(form, "mnuExcluiDocumento", "Exclui", "Ctrl+Del");
    menu.addItem(form, "mnuImprimeDocumento", "Imprime Documento", "");
    // The menu belongs to the models' grid alone, so its entries act on Q_OrdemVendaDocumento.
    form.find<ui::GridControl>("cxGrdDocumento").setPopupMenu(&menu);
}

}  // namespace quelm::export_order
