// TF_OrdemVendaExportacaoDetalheInvoice, pages "Envio de Documentos",
// "Histórico" and "Despesas": their own buttons and menus, what writes
// their lists, the options of their grids, and the handlers bound to them.
#include <initializer_list>
#include <string>

#include "export_shipment/invoice_editor.h"
#include "export_shipment/invoice_records_statements.h"
#include "export_shipment/invoice_records_texts.h"
#include "platform/core/text.h"
#include "platform/db/custom_connection.h"
#include "platform/ui/form_declaration.h"

namespace quelm::export_shipment {

namespace {

using ui::kind;

// The menu of the history grid: its items act on the history through the
// history buttons, the last one closes the editor. The form's own menu
// (Novo1, Grava1, Sair1) keeps the record editor's meaning.
struct HistoryMenuItem {
    const char* name;
    const char* caption;
    const char* shortCut;
    const char* button;  // the history button it stands for; nullptr: the editor's B_Sair
};

const HistoryMenuItem kHistoryMenu[] = {
    {"historyNew1", "&Novo", "Ins", "b_Add_Documento"},
    {"Alterar1", "&Alterar", "", "b_mod_Documento"},
    {"historyDelete1", "&Excluir", "Ctrl+S", "b_exl_Documento"},
    {"historyExit1", "&Sair", "Esc", nullptr},
};

void MakeWritten(ui::Form& form, const char* query, const RecordUpdate& statements) {
    auto& update = form.make<db::UpdateObject>(statements.updateObject);
    update.insertSql().setText(statements.insertSql);
    update.modifySql().setText(statements.modifySql);
    update.deleteSql().setText(statements.deleteSql);
    auto& list = form.find<db::Query>(query);
    list.setCachedUpdates(true);
    list.setUpdateObject(&update);
}

// Writes a list's posted or deleted row at once. A dialog's save under way
// writes it in its own transaction, and commits it there.
void WriteAtOnce(db::Dataset& list) {
    auto* query = dynamic_cast<db::Query*>(&list);
    db::CustomConnection* connection = query ? query->connection() : nullptr;
    if (connection && connection->inTransaction()) return;
    list.applyAndCommitUpdates();
}

void SetDisplayFormat(db::Dataset& list, std::initializer_list<const char*> fields) {
    for (const char* field : fields) list.fieldByName(field).displayFormat = ",0.00";
}

}  // namespace

void TF_OrdemVendaExportacaoDetalheInvoice::declareRecordPages() {
    ui::declareControls(*this, {
                                   {kind<ui::SpeedButton>(), "b_mod_Documento", "TabSheet3", {{"Hint", "Altera Item"}}},
                                   {kind<ui::SpeedButton>(), "btnAlteraDespesasPrevisao", "tbDespesasPrevistas",
                                    {{"Hint", "Altera Item"}}},
                               });

    MakeWritten(*this, "Q_InvoiceEnvioBanco", InvoiceDispatchUpdate());
    MakeWritten(*this, "Q_OrdemVendaHistorico", InvoiceHistoryUpdate());
    MakeWritten(*this, "Q_DespesasPrevisao", ExpenseForecastUpdate());

    // Dispatches are edited in place, a new one on the new-item row; the
    // grid's menu is the editor's PopupMenu2, without its change item.
    auto& dispatches = find<ui::TableView>("cxGrid1DBTableView1");
    dispatches.setEditing(true);
    dispatches.setInserting(true);
    dispatches.setNewItemRow(true, kDispatchNewItemRow);
    find<ui::GridControl>("cxGrid1").setPopupMenu(&PopupMenu2);
    Modifica1.setVisible(false);
    Modifica1.setShortCut({});  // Enter stays the grid's

    auto& history = find<ui::TableView>("DBTVHistoricoInvoice");
    history.setEditing(false);
    history.findColumn("DBTVHistoricoInvoiceDESCRICAO")->setEditor(ui::EditorKind::Memo);
    auto& historyMenu = make<ui::PopupMenu>("historyMenu");
    for (const HistoryMenuItem& item : kHistoryMenu) historyMenu.addItem(*this, item.name, item.caption, item.shortCut);
    find<ui::GridControl>("cxGridHistorico").setPopupMenu(&historyMenu);

    for (const char* view : {"grdDespesasPrevisaoDBTableView1", "cxGrid5DBTableView1", "cxGridDBResumoDespesas"})
        find<ui::TableView>(view).setEditing(false);
}

void TF_OrdemVendaExportacaoDetalheInvoice::bindRecordHandlers() {
    // "Envio de Documentos"
    b_adiciona.onClick = [this](Component* sender) { b_adicionaClick(sender); };
    b_exclui.onClick = [this](Component* sender) { b_excluiClick(sender); };
    Adiciona1.onClick = [this](Component*) {
        if (b_adiciona.enabled()) b_adicionaClick(&b_adiciona);
    };
    Exclui1.onClick = [this](Component*) {
        if (b_exclui.enabled()) b_excluiClick(&b_exclui);
    };
    Q_InvoiceEnvioBanco.afterInsert = [this](db::Dataset& list) { Q_InvoiceEnvioBancoAfterInsert(list); };
    Q_InvoiceEnvioBanco.afterPost = WriteAtOnce;
    Q_InvoiceEnvioBanco.afterDelete = WriteAtOnce;

    // "Histórico"
    for (ui::SpeedButton* button : {&b_Add_Documento, &b_mod_Documento, &b_exl_Documento})
        button->onClick = [this](Component* sender) { b_Add_DocumentoClick(sender); };
    DBTVHistoricoInvoice.onDblClick = [this](Component*) { b_Add_DocumentoClick(&b_mod_Documento); };
    for (const HistoryMenuItem& item : kHistoryMenu) {
        ui::SpeedButton* button = item.button ? &find<ui::SpeedButton>(item.button) : nullptr;
        find<ui::MenuItem>(item.name).onClick = [this, button](Component*) {
            if (!button) {
                B_Sair.click();
            } else if (button->enabled()) {
                b_Add_DocumentoClick(button);
            }
        };
    }
    Q_OrdemVendaHistorico.afterInsert = [this](db::Dataset& list) { Q_OrdemVendaHistoricoAfterInsert(list); };
    Q_OrdemVendaHistorico.afterEdit = [this](db::Dataset& list) { Q_OrdemVendaHistoricoAfterEdit(list); };
    Q_OrdemVendaHistorico.beforePost = [this](db::Dataset& list) { Q_OrdemVendaHistoricoBeforePost(list); };

    // "Despesas"
    for (ui::SpeedButton* button : {&btnInserirDespesasPrevisao, &btnAlteraDespesasPrevisao, &btnExcluirDespesasPrevisao})
        button->onClick = [this](Component* sender) { btnInserirDespesasPrevisaoClick(sender); };
    grdDespesasPrevisaoDBTableView1.onDblClick = [this](Component*) {
        btnInserirDespesasPrevisaoClick(&btnAlteraDespesasPrevisao);
    };
    Q_DespesasPrevisao.afterInsert = [this](db::Dataset& list) { Q_DespesasPrevisaoAfterInsert(list); };
    Q_DespesasPrevisao.afterOpen = [this](db::Dataset& list) { Q_DespesasPrevisaoAfterOpen(list); };
    Q_DespesasPrevisao.afterPost = WriteAtOnce;
    Q_DespesasPrevisao.afterDelete = WriteAtOnce;
    Q_NotasDespesa.afterOpen = [](db::Dataset& list) { SetDisplayFormat(list, {"VALOR"}); };
    Q_Despesas.afterOpen = [](db::Dataset& list) { SetDisplayFormat(list, {"PREVISTO", "REALIZADO", "DIFERENCA"}); };
    // A negative difference is drawn in red.
    cxGridDBResumoDespesas.onGetCellFontColor = [](Component* sender, int row, ui::GridColumn& column,
                                                   ui::Color& color) {
        ui::DatasetLink* source = static_cast<ui::TableView*>(sender)->dataSource();
        if (!source || !SameText(column.fieldName(), "DIFERENCA")) return;
        const Variant difference = source->value(row, column.fieldName());
        if (!difference.isNullOrEmpty() && difference.toDouble() < 0) color = ui::Color::Red;
    };
}

}  // namespace quelm::export_shipment
