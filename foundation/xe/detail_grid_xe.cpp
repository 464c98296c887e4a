#include "foundation/xe/detail_grid_xe.h"

#include "foundation/forms/linked_data_source.h"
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

namespace {

bool Editing(const db::Dataset& dataset) {
    return dataset.state() == db::DatasetState::Edit || dataset.state() == db::DatasetState::Insert;
}

db::CustomConnection& ConnectionOf(const db::Query& table) {
    db::CustomConnection* connection = table.connection();
    if (!connection) throw EDatabaseError(table.name() + ": Missing Connection property");
    return *connection;
}

enum class Change { None, Insert, Update, Delete };

// What saving the table's current row would write.
Change PendingChange(const db::Query& table) {
    const bool cachedInsert = table.cachedUpdates() && table.updateStatus() == db::UpdateStatus::Inserted;
    switch (table.state()) {
        case db::DatasetState::Insert: return Change::Insert;
        case db::DatasetState::Edit: return cachedInsert ? Change::Insert : Change::Update;
        default: break;
    }
    if (!table.cachedUpdates() || !table.active()) return Change::None;
    switch (table.updateStatus()) {
        case db::UpdateStatus::Inserted: return Change::Insert;
        case db::UpdateStatus::Modified: return Change::Update;
        case db::UpdateStatus::Deleted: return Change::Delete;
        default: return Change::None;
    }
}

}  // namespace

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

    db::CustomConnection& connection = ConnectionOf(MTable);
    const db::Bookmark deleted = MTable.bookmark();
    if (!connection.inTransaction()) connection.startTransaction();
    try {
        MTable.deleteRecord();
        if (MTable.cachedUpdates()) MTable.applyUpdates();
        if (connection.inTransaction()) connection.commit();
    } catch (...) {
        if (connection.inTransaction()) connection.rollback();
        Cancela();
        // The row comes back as the current one.
        if (MTable.bookmarkValid(deleted)) MTable.gotoBookmark(deleted);
        throw;
    }
    if (MTable.cachedUpdates()) MTable.commitUpdates();
}

void TCF_DetailGridXE::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    struct Noted {
        ui::SpeedButton& button;
        ui::MenuItem& item;
        bool buttonEnabled, itemEnabled;
    };
    std::vector<Noted> noted{{B_Grava, Grava1, B_Grava.enabled(), Grava1.enabled()},
                             {B_Novo, Novo1, B_Novo.enabled(), Novo1.enabled()}};
    for (Noted& n : noted) {
        n.button.setEnabled(false);
        n.item.setEnabled(false);
    }
    auto giveBack = [&noted] {
        for (Noted& n : noted) {
            n.button.setEnabled(n.buttonEnabled);
            n.item.setEnabled(n.itemEnabled);
        }
    };
    try {
        showModal();
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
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
    db::CustomConnection& connection = ConnectionOf(table);
    if (!connection.inTransaction()) connection.startTransaction();
    try {
        table.post();
        if (table.cachedUpdates()) table.applyUpdates();
        if (connection.inTransaction()) connection.commit();
    } catch (...) {
        if (connection.inTransaction()) connection.rollback();
        try {
            Altera();
        } catch (...) {
            // The save's own failure is the one reported.
        }
        throw;
    }
    if (table.cachedUpdates()) table.commitUpdates();
}

void TCF_DetailGridXE::ExecutaOnExit() {
    ui::Control* focused = activeControl();
    auto* edit = dynamic_cast<ui::DBEdit*>(focused);
    ui::NotifyEvent exitHandler;
    if (edit) {
        exitHandler = edit->onExit;
        edit->onExit = nullptr;
    }
    struct GiveBack {
        TCF_DetailGridXE& form;
        ui::Control* focused;
        ui::DBEdit* edit;
        ui::NotifyEvent& handler;
        ~GiveBack() {
            if (edit) edit->onExit = handler;
            if (focused && focused->canFocus() && form.visible()) {
                try {
                    focused->setFocus();
                } catch (...) {
                }
            }
        }
    } giveBack{*this, focused, edit, exitHandler};
    setActiveControl(nullptr);
    if (exitHandler) exitHandler(focused);
}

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
    TSavedObject form;
    form.SavedObject = this;
    form.SavedClass = "TForm";
    form.OnShow = onShow;
    SavedObjects.assign(1, form);
    for (Component* component : components()) {
        TSavedObject entry;
        entry.SavedObject = component;
        if (auto* button = dynamic_cast<ui::SpeedButton*>(component)) {
            if (button == &B_Sair) continue;
            entry.SavedClass = "TSpeedButton";
            entry.Enabled = button->enabled();
        } else if (auto* item = dynamic_cast<ui::MenuItem*>(component)) {
            if (item == &Sair1) continue;
            entry.SavedClass = "TMenuItem";
            entry.Enabled = item->enabled();
        } else if (auto* grid = dynamic_cast<ui::DBGrid*>(component)) {
            entry.SavedClass = "TDBGrid";
            entry.ReadOnly = grid->readOnly();
        } else if (auto* view = dynamic_cast<ui::TableView*>(component)) {
            entry.SavedClass = "TcxGridTableView";
            entry.Editing = view->editing();
            entry.Inserting = view->inserting();
            entry.Deleting = view->deleting();
        } else {
            continue;
        }
        SavedObjects.push_back(std::move(entry));
    }
    SavedObjectsCount = static_cast<int>(SavedObjects.size());
    reapplyReadOnlyStates();
}

void TCF_DetailGridXE::reapplyReadOnlyStates() {
    for (size_t i = 1; i < SavedObjects.size(); ++i) {
        Component* component = SavedObjects[i].SavedObject;
        if (auto* item = dynamic_cast<ui::MenuItem*>(component)) {
            item->setEnabled(false);
        } else if (auto* grid = dynamic_cast<ui::DBGrid*>(component)) {
            grid->setReadOnly(true);
        } else if (auto* view = dynamic_cast<ui::TableView*>(component)) {
            view->setEditing(false);
            view->setInserting(false);
            view->setDeleting(false);
        } else if (auto* control = dynamic_cast<ui::Control*>(component)) {
            control->setEnabled(false);
        }
    }
}

void TCF_DetailGridXE::restoreRecordedStates() {
    if (SavedObjectsCount > 0) {
        onShow = SavedObjects.front().OnShow;
        for (size_t i = 1; i < SavedObjects.size(); ++i) {
            const TSavedObject& entry = SavedObjects[i];
            if (entry.SavedClass == "TMenuItem") {
                static_cast<ui::MenuItem*>(entry.SavedObject)->setEnabled(entry.Enabled);
            } else if (entry.SavedClass == "TDBGrid") {
                static_cast<ui::DBGrid*>(entry.SavedObject)->setReadOnly(entry.ReadOnly);
            } else if (entry.SavedClass == "TcxGridTableView") {
                auto* view = static_cast<ui::TableView*>(entry.SavedObject);
                view->setEditing(entry.Editing);
                view->setInserting(entry.Inserting);
                view->setDeleting(entry.Deleting);
            } else {
                static_cast<ui::Control*>(entry.SavedObject)->setEnabled(entry.Enabled);
            }
        }
    }
    SavedObjects.clear();
    SavedObjectsCount = 0;
}

}  // namespace quelm::foundation
