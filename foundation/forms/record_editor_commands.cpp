/*
 * Runs the commands of a modal editor for one row of a query the caller owns. NovoRegistro and
 * AlteraRegistro store the query in MainTable, read the rights, put the row in insert or edit
 * state and wait in showModal. Button clicks then lead to Grava or to closing, and FormClose
 * settles unsaved changes before the waiting call cancels a row still in edit. Two flags link
 * separate calls: AlteraRegistro sets SaveObjectsNow for FormActivate, and refusedByAnotherUser_
 * carries a refused save over to saveBeforeLeaving.
 */
#include "foundation/forms/record_editor_commands.h"

#include "foundation/forms/record_editing.h"
#include "foundation/forms/tool_bar.h"
#include "platform/core/event.h"
#include "platform/core/exceptions.h"
#include "platform/db/record_changed.h"
#include "platform/ui/message_service.h"

namespace quelm::foundation {

RecordEditorCommands::RecordEditorCommands(ui::Form& form, ui::ToolBar& toolBar,
                                           const RecordEditorGeneration& generation)
    : form_(form),
      generation_(generation),
      B_Novo(MakeToolButton(form, toolBar, "B_Novo", "&Novo", "Gravar e inserir um registro")),
      B_Grava(MakeToolButton(form, toolBar, "B_Grava", "&Grava", "Gravar e fechar a tela")),
      Template_Separator2(MakeToolSeparator(form, toolBar, "Template_Separator2")),
      B_Sair(MakeToolButton(form, toolBar, "B_Sair", "&Sair", "Fechar a janela")),
      formMenu_(form.make<ui::PopupMenu>(generation.formMenuName)),
      Novo1(formMenu_.addItem(form, "Novo1", "&Novo", "Ins")),
      Grava1(formMenu_.addItem(form, "Grava1", "&Grava", "Ctrl+S")),
      N1(formMenu_.addItem(form, "N1", "-")),
      Sair1(formMenu_.addItem(form, "Sair1", "&Sair", generation.exitShortcut)),
      childMenu_(form.make<ui::PopupMenu>(generation.childMenuName)),
      Adiciona1(childMenu_.addItem(form, "Adiciona1", "&Adiciona", generation.addShortcut)),
      Modifica1(childMenu_.addItem(form, "Modifica1", "&Modifica", generation.changeShortcut)),
      Exclui1(childMenu_.addItem(form, "Exclui1", "&Exclui", "Ctrl+Del")) {
    form.setPopupMenu(&formMenu_);
    B_Novo.onClick = [this](Component* sender) { B_NovoClick(sender); };
    B_Grava.onClick = [this](Component* sender) { B_GravaClick(sender); };
    B_Sair.onClick = [this](Component* sender) { B_SairClick(sender); };
}

// ---- rights ------------------------------------------------------------------

void RecordEditorCommands::readRights() {
    const UserRights rights = generation_.readUserRights();
    NO_Insert = rights.noInsert;
    NO_Update = rights.noUpdate;
    NO_Delete = rights.noDelete;
}

// Rights are read again at each save that has something to write, so a restriction changed while
// the form was open counts. With nothing pending it returns before the rights query.
void RecordEditorCommands::checkRightToSave(const db::Query& table) {
    const Change change = PendingChange(table);
    if (change == Change::None) return;
    readRights();
    if (change == Change::Insert && NO_Insert) RefuseInsert();
    if (change == Change::Update && NO_Update) RefuseUpdate();
    if (change == Change::Delete && NO_Delete) RefuseDelete();
}

db::Query& RecordEditorCommands::requireMainTable() const {
    if (!MainTable) throw Exception(form_.name() + ": MainTable não informada");
    return *MainTable;
}

std::function<void()> RecordEditorCommands::commitHook(bool deleted) {
    if (!generation_.callsOnCommit) return nullptr;
    return [this, deleted] { fire(OnCommit, deleted); };
}

// ---- entry operations ----------------------------------------------------------

void RecordEditorCommands::NovoRegistro(db::Query& MTable) {
    MainTable = &MTable;
    refusedByAnotherUser_ = false;
    readRights();
    restoreRecordedStates();
    // Disarms a read-only showing that AlteraRegistro requested but no activation used up, for
    // example when Altera raised before the form appeared.
    SaveObjectsNow = false;
    if (NO_Insert) RefuseInsert();
    Novo();
    showAndDropPendingEdit();
}

void RecordEditorCommands::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    refusedByAnotherUser_ = false;
    readRights();
    // FormActivate cleared onShow for a read-only showing, and the first saved entry holds the
    // handler. It is put back here because a user who still may not update skips
    // restoreRecordedStates below.
    if (!form_.onShow && !SavedObjects.empty()) form_.onShow = SavedObjects.front().OnShow;
    // A user who may update (again) gets back what an earlier read-only
    // showing disabled.
    if (!NO_Update) restoreRecordedStates();
    SaveObjectsNow = NO_Update;
    Altera();
    showAndDropPendingEdit();
}

void RecordEditorCommands::ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::ModalResult Retorno) {
    // A caller that did its own asking and got anything but Yes leaves before the rights query:
    // Pergunta false with the default Retorno None deletes nothing and shows no refusal.
    if (!Pergunta && Retorno != ui::ModalResult::Yes) return;
    readRights();
    if (NO_Delete) RefuseDelete();
    if (Pergunta) Retorno = ui::messageDlg(deleteQuestion(), ui::MessageKind::Confirmation, ui::buttons::YesNo);
    if (Retorno != ui::ModalResult::Yes) return;

    // Must be set before the transaction, since the failure callback's Cancela works on MainTable,
    // not on MTable. After a No it keeps its earlier value.
    MainTable = &MTable;
    DeleteRowInTransaction(MTable, ConnectionOf(MTable, generation_.connectionProperty), commitHook(true),
                           [this] { Cancela(); });
}

void RecordEditorCommands::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    refusedByAnotherUser_ = false;
    ShowModalForConsultation(form_, {{B_Grava, Grava1}, {B_Novo, Novo1}});
}

void RecordEditorCommands::showAndDropPendingEdit() {
    // Cancels only a row still in edit state; unlike Cancela, it does not call cancelUpdates. It
    // runs on both ways out, so an error from showModal leaves no open edit in the caller's query.
    auto dropPending = [this] {
        if (MainTable && MainTable->isEditing()) MainTable->cancel();
    };
    try {
        form_.showModal();
    } catch (...) {
        dropPending();
        throw;
    }
    dropPending();
}

// ---- row operations --------------------------------------------------------------

void RecordEditorCommands::Novo() { requireMainTable().insert(); }

void RecordEditorCommands::Altera() { requireMainTable().edit(); }

void RecordEditorCommands::Cancela() {
    db::Query& table = requireMainTable();
    table.cancel();
    table.cancelUpdates();
    refusedByAnotherUser_ = false;
}

void RecordEditorCommands::Grava() {
    db::Query& table = requireMainTable();
    checkRightToSave(table);
    try {
        SaveRowInTransaction(table, ConnectionOf(table, generation_.connectionProperty), commitHook(false),
                             [this] { Altera(); });
    } catch (const db::ERecordChanged&) {
        // Only this exception sets the flag. Other failures leave it as it was, so
        // saveBeforeLeaving tries again after them unless an earlier refusal still stands.
        refusedByAnotherUser_ = true;
        throw;
    }
    refusedByAnotherUser_ = false;
}

void RecordEditorCommands::saveBeforeLeaving() {
    if (refusedByAnotherUser_) return;
    try {
        Grava();
    } catch (const db::ERecordChanged&) {
        // Raised before the base save was reached (a descendant's own step).
        refusedByAnotherUser_ = true;
        throw;
    }
}

void RecordEditorCommands::ExecutaOnExit() { RunFocusedExitHandler(form_); }

// ---- handlers ----------------------------------------------------------------------

void RecordEditorCommands::B_NovoClick(Component* Sender) {
    readRights();
    // Checked here because Grava tests only the pending change: with NO_Insert true and NO_Update
    // false it would save a changed row, and Novo would then open a row the user may not add.
    if (NO_Insert) RefuseInsert();
    ExecutaOnExit();
    Grava();
    Novo();
    // The form stays open, so its show handler is run by hand for the new row.
    if (form_.onShow) form_.onShow(Sender);
}

void RecordEditorCommands::B_GravaClick(Component*) {
    ExecutaOnExit();
    Grava();
    form_.close();
}

void RecordEditorCommands::B_SairClick(Component*) { form_.close(); }

// Clicking the button instead of calling B_NovoClick runs whatever handler the button holds at
// that moment.
void RecordEditorCommands::Novo1Click(Component*) { B_Novo.click(); }

void RecordEditorCommands::Grava1Click(Component*) { B_Grava.click(); }

void RecordEditorCommands::Sair1Click(Component*) { B_Sair.click(); }

void RecordEditorCommands::FormCreate(Component*) {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    FirstTabField = form_.activeControl();
}

void RecordEditorCommands::FormShow(Component*) {
    if (FirstTabField && FirstTabField->canFocus()) FirstTabField->setFocus();
}

void RecordEditorCommands::FormActivate(Component*) {
    // One activation uses up the request: the flag is cleared at the end, so later activations of
    // the same showing change nothing.
    if (!SaveObjectsNow) return;
    if (readOnlyRecorded()) {
        // An earlier read-only showing's record is kept: it holds the states
        // from before any read-only mode.
        ReapplyReadOnlyStates(SavedObjects);
    } else {
        RecordReadOnlyStates(form_, B_Sair, Sair1, SavedObjects);
        SavedObjectsCount = static_cast<int>(SavedObjects.size());
    }
    // Must follow the recording, since AlteraRegistro takes the handler back from the first saved
    // entry.
    form_.onShow = nullptr;
    SaveObjectsNow = false;
}

void RecordEditorCommands::FormClose(Component*, ui::CloseAction& Action) {
    if (!MainTable || NO_Update) return;
    // Done before the tests below so that text still in the focused edit counts as a change.
    if (MainTable->isEditing()) ExecutaOnExit();
    if (!MainTable->cachedUpdates()) return;
    if (!MainTable->updatesPending() && !generation_.recordChanged(MainTable)) return;
    switch (ui::messageDlg(closeQuestion(), ui::MessageKind::Confirmation, ui::buttons::YesNoCancel)) {
        case ui::ModalResult::Yes:
            if (SaveOnCloseAllowed()) {
                Grava();
            } else {
                Action = ui::CloseAction::None;
            }
            break;
        case ui::ModalResult::No:
            Cancela();
            break;
        default:
            Action = ui::CloseAction::None;
            break;
    }
}

// ---- read-only mode ---------------------------------------------------------------

void RecordEditorCommands::restoreRecordedStates() {
    RestoreRecordedStates(form_, SavedObjects);
    // A zero count makes readOnlyRecorded false, so the next read-only activation records fresh
    // states instead of reapplying old ones.
    SavedObjectsCount = 0;
}

}  // namespace quelm::foundation
