#include "foundation/xe/detail_grid_xe.h"

#include "foundation/forms/linked_data_source.h"
#include "foundation/forms/read_only_states.h"
#include "foundation/forms/record_editing.h"
#include "foundation/forms/title_sort.h"
#include "foundation/forms/user_rights.h"
#include "foundation/global_routines.h"
#include "foundation/xe/user_rights_xe.h"
#include "platform/core/exceptions.h"
#include "platform/db/custom_connection.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_navigator.h"
#include "platform/ui/enter_rule.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/memo.h"
#include "platform/ui/message_service.h"
#include "platform/ui/table_view.h"

namespace quelm::foundation {

TCF_DetailGridXE::TCF_DetailGridXE(Component* owner, std::string name)
    : TCF_Global_FormXE(owner, std::move(name)),
      B_Novo(MakeToolButton(*this, ToolBar1, "B_Novo", "&Novo", "Gravar e inserir um registro")),
      B_Grava(MakeToolButton(*this, ToolBar1, "B_Grava", "&Grava", "Gravar e fechar a tela")),
      Template_Separator2(MakeToolSeparator(*this, ToolBar1, "Template_Separator2")),
      B_Sair(MakeToolButton(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela")),
      Detail_PopupMenu(make<ui::PopupMenu>("Detail_PopupMenu")),
      Novo1(Detail_PopupMenu.addItem(*this, "Novo1", "&Novo", "Ins")),
      Grava1(Detail_PopupMenu.addItem(*this, "Grava1", "&Grava", "Ctrl+S")),
      N1(Detail_PopupMenu.addItem(*this, "N1", "-")),
      Sair1(Detail_PopupMenu.addItem(*this, "Sair1", "&Sair", "Ctrl+F4")),
      Child_PopupMenu(make<ui::PopupMenu>("Child_PopupMenu")),
      Adiciona1(Child_PopupMenu.addItem(*this, "Adiciona1", "&Adiciona", "Ctrl+Ins")),
      Modifica1(Child_PopupMenu.addItem(*this, "Modifica1", "&Modifica", "Ctrl+Enter")),
      Exclui1(Child_PopupMenu.addItem(*this, "Exclui1", "&Exclui", "Ctrl+Del")) {
    setCaption("CF_DetailGridXE");
    setPopupMenu(&Detail_PopupMenu);
    B_Novo.onClick = [this](Component* sender) { B_NovoClick(sender); };
    B_Grava.onClick = [this](Component* sender) { B_GravaClick(sender); };
    B_Sair.onClick = [this](Component* sender) { B_SairClick(sender); };
}

// ---- rights ------------------------------------------------------------------

void TCF_DetailGridXE::readRights() {
    const UserRights rights = ReadUserRightsXE();
    NO_Insert = rights.noInsert;
    NO_Update = rights.noUpdate;
    NO_Delete = rights.noDelete;
}

void TCF_DetailGridXE::checkRightToSave(const db::Query& table) {
    const Change change = PendingChange(table);
    if (change == Change::None) return;
    readRights();
    if (change == Change::Insert && NO_Insert) RefuseInsert();
    if (change == Change::Update && NO_Update) RefuseUpdate();
    if (change == Change::Delete && NO_Delete) RefuseDelete();
}

db::Query& TCF_DetailGridXE::requireMainTable() const {
    if (!MainTable) throw Exception(name() + ": MainTable não informada");
    return *MainTable;
}

// ---- entry operations ----------------------------------------------------------

void TCF_DetailGridXE::NovoRegistro(db::Query& MTable) {
    MainTable = &MTable;
    readRights();
    restoreRecordedStates();
    SaveObjectsNow = false;
    if (NO_Insert) RefuseInsert();
    Novo();
    showAndDropPendingEdit();
}

void TCF_DetailGridXE::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    readRights();
    if (!onShow && !SavedObjects.empty()) onShow = SavedObjects.front().OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    showAndDropPendingEdit();
}

void TCF_DetailGridXE::ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::ModalResult Retorno) {
    if (!Pergunta && Retorno != ui::ModalResult::Yes) return;
    MainTable = &MTable;
    readRights();
    if (NO_Delete) RefuseDelete();
    if (Pergunta) Retorno = ui::messageDlg(kDeleteQuestionXE, ui::MessageKind::Confirmation, ui::buttons::YesNo);
    if (Retorno != ui::ModalResult::Yes) return;

    DeleteRowInTransaction(MTable, ConnectionOf(MTable, "Connection"), nullptr, [this] { Cancela(); });
}

void TCF_DetailGridXE::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    ShowModalForConsultation(*this, {{B_Grava, Grava1}, {B_Novo, Novo1}});
}

void TCF_DetailGridXE::showAndDropPendingEdit() {
    auto dropPending = [this] {
        if (MainTable && MainTable->active() && Editing(*MainTable)) MainTable->cancel();
    };
    try {
        showModal();
    } catch (...) {
        dropPending();
        throw;
    }
    dropPending();
}

// ---- row operations --------------------------------------------------------------

void TCF_DetailGridXE::Novo() { requireMainTable().insert(); }

void TCF_DetailGridXE::Altera() { requireMainTable().edit(); }

void TCF_DetailGridXE::Cancela() {
    db::Query& table = requireMainTable();
    table.cancel();
    table.cancelUpdates();
}

void TCF_DetailGridXE::Grava() {
    db::Query& table = requireMainTable();
    checkRightToSave(table);
    SaveRowInTransaction(table, ConnectionOf(table, "Connection"), nullptr, [this] { Altera(); });
}

void TCF_DetailGridXE::ExecutaOnExit() { RunFocusedExitHandler(*this); }

// ---- handlers ----------------------------------------------------------------------

void TCF_DetailGridXE::B_NovoClick(Component* Sender) {
    readRights();
    if (NO_Insert) RefuseInsert();
    ExecutaOnExit();
    Grava();
    Novo();
    if (onShow) onShow(Sender);
}

void TCF_DetailGridXE::B_GravaClick(Component*) {
    ExecutaOnExit();
    Grava();
    close();
}

void TCF_DetailGridXE::B_SairClick(Component*) { close(); }

void TCF_DetailGridXE::Novo1Click(Component*) { B_Novo.click(); }

void TCF_DetailGridXE::Grava1Click(Component*) { B_Grava.click(); }

void TCF_DetailGridXE::Sair1Click(Component*) { B_Sair.click(); }

void TCF_DetailGridXE::FormCreate(Component*) {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    FirstTabField = activeControl();
}

void TCF_DetailGridXE::FormShow(Component*) {
    if (FirstTabField && FirstTabField->canFocus()) FirstTabField->setFocus();
}

void TCF_DetailGridXE::FormActivate(Component*) {
    if (!SaveObjectsNow) return;
    if (SavedObjectsCount > 0) {
        // An earlier read-only showing's record is kept: it holds the states
        // from before any read-only mode.
        reapplyReadOnlyStates();
    } else {
        recordReadOnlyStates();
    }
    onShow = nullptr;
    SaveObjectsNow = false;
}

void TCF_DetailGridXE::FormClose(Component*, ui::CloseAction& Action) {
    if (!MainTable || NO_Update) return;
    if (MainTable->active() && Editing(*MainTable)) ExecutaOnExit();
    if (!MainTable->cachedUpdates()) return;
    if (!MainTable->updatesPending() && !RegistroAlteradoXE(MainTable)) return;
    switch (ui::messageDlg(kCloseQuestionXE, ui::MessageKind::Confirmation, ui::buttons::YesNoCancel)) {
        case ui::ModalResult::Yes:
            Grava();
            break;
        case ui::ModalResult::No:
            Cancela();
            break;
        default:
            Action = ui::CloseAction::None;
            break;
    }
}

void TCF_DetailGridXE::FormKeyPress(Component*, char32_t& Key) {
    ui::EnterRule rule;
    rule.exempt = [](const ui::Control& control) {
        return ui::is<ui::Memo>(&control) || ui::is<ui::GridControl>(&control);
    };
    ui::applyEnterRule(*this, Key, rule);
}

void TCF_DetailGridXE::CliqueTitulo(Component* Sender, ui::DBGridColumn& Column) {
    if (auto* grid = dynamic_cast<ui::DBGrid*>(Sender)) SortGridByTitle(*grid, Column, WhereMarkerRule::WhenNoSortPart);
}

void TCF_DetailGridXE::CliqueTitulo(ui::GridColumn& Column) {
    ui::TableView* view = Column.view();
    auto* query = dynamic_cast<db::Query*>(view ? DatasetOf(view->dataSource()) : nullptr);
    if (!query) return;
    ui::ScopedCursor hourglass(ui::Cursor::HourGlass);
    SortQueryByField(*query, Column.fieldName(), WhereMarkerRule::WhenNoSortPart);
}

// ---- read-only mode ---------------------------------------------------------------

void TCF_DetailGridXE::recordReadOnlyStates() {
    RecordReadOnlyStates(*this, B_Sair, Sair1, SavedObjects);
    SavedObjectsCount = static_cast<int>(SavedObjects.size());
}

void TCF_DetailGridXE::reapplyReadOnlyStates() { ReapplyReadOnlyStates(SavedObjects); }

void TCF_DetailGridXE::restoreRecordedStates() {
    RestoreRecordedStates(*this, SavedObjects);
    SavedObjectsCount = 0;
}

}  // namespace quelm::foundation
