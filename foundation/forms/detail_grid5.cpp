#include "foundation/forms/detail_grid5.h"

#include "foundation/forms/read_only_states.h"
#include "foundation/forms/record_editing.h"
#include "foundation/forms/title_sort.h"
#include "foundation/forms/user_rights.h"
#include "foundation/global_routines.h"
#include "platform/core/exceptions.h"
#include "platform/db/custom_connection.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_navigator.h"
#include "platform/ui/enter_rule.h"
#include "platform/ui/memo.h"
#include "platform/ui/message_service.h"
#include "platform/ui/table_view.h"

namespace quelm::foundation {

TF_DetailGrid5::TF_DetailGrid5(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      toolBar_(MakeToolBar(*this, nullptr, 70, 26)),
      Panel_ToolBar(toolBar_.Panel_ToolBar),
      Bevel_Panel(toolBar_.Bevel_Panel),
      Panel_TopToolBar(toolBar_.Panel_TopToolBar),
      ToolBar1(toolBar_.ToolBar1),
      Template_Separator1(MakeToolSeparator(*this, ToolBar1, "Template_Separator1", ui::ToolButtonStyle::Separator)),
      B_Novo(MakeToolButton(*this, ToolBar1, "B_Novo", "&Novo", "Gravar e inserir um registro")),
      B_Grava(MakeToolButton(*this, ToolBar1, "B_Grava", "&Grava", "Gravar e fechar a tela")),
      Template_Separator2(MakeToolSeparator(*this, ToolBar1, "Template_Separator2")),
      B_Sair(MakeToolButton(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela")),
      PopupMenu1(make<ui::PopupMenu>("PopupMenu1")),
      Novo1(PopupMenu1.addItem(*this, "Novo1", "&Novo", "Ins")),
      Grava1(PopupMenu1.addItem(*this, "Grava1", "&Grava", "Ctrl+S")),
      N1(PopupMenu1.addItem(*this, "N1", "-")),
      Sair1(PopupMenu1.addItem(*this, "Sair1", "&Sair", "Esc")),
      PopupMenu2(make<ui::PopupMenu>("PopupMenu2")),
      Adiciona1(PopupMenu2.addItem(*this, "Adiciona1", "&Adiciona", "Ins")),
      Modifica1(PopupMenu2.addItem(*this, "Modifica1", "&Modifica", "Enter")),
      Exclui1(PopupMenu2.addItem(*this, "Exclui1", "&Exclui", "Ctrl+Del")),
      siLang_F_DetailGrid5(make<TsiLang>("siLang_F_DetailGrid5")) {
    setCaption("F_DetailGrid5");
    setKeyPreview(true);
    setPopupMenu(&PopupMenu1);

    siLang_F_DetailGrid5.addCaption({"B_Novo", "Novo1"}, "&Novo", "&Nuevo", "&New");
    siLang_F_DetailGrid5.addCaption({"B_Sair", "Sair1"}, "&Sair", "&Salir", "E&xit");
    siLang_F_DetailGrid5.addCaption({"Adiciona1"}, "&Adiciona", "&Añade", "&Adds");
    siLang_F_DetailGrid5.addCaption({"Exclui1"}, "&Exclui", "&Borra", "&Delete");
    siLang_F_DetailGrid5.addCaption({"B_Grava", "Grava1"}, "&Grava");
    siLang_F_DetailGrid5.addCaption({"Modifica1"}, "&Modifica");
    siLang_F_DetailGrid5.addString("IDS_0", "Deseja excluir registro?", "Desea borrar el registro?",
                                   "Do you delete record?");
    siLang_F_DetailGrid5.addString("IDS_1", "Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?",
                                   "Do you save record?");
    siLang_F_DetailGrid5.apply();

    B_Novo.onClick = [this](Component* sender) { B_NovoClick(sender); };
    B_Grava.onClick = [this](Component* sender) { B_GravaClick(sender); };
    B_Sair.onClick = [this](Component* sender) { B_SairClick(sender); };
    Novo1.onClick = [this](Component* sender) { Novo1Click(sender); };
    Grava1.onClick = [this](Component* sender) { Grava1Click(sender); };
    Sair1.onClick = [this](Component* sender) { Sair1Click(sender); };
    onCreate = [this](Component* sender) { FormCreate(sender); };
    onShow = [this](Component* sender) { FormShow(sender); };
    onActivate = [this](Component* sender) { FormActivate(sender); };
    onClose = [this](Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
    onKeyPress = [this](Component* sender, char32_t& key) { FormKeyPress(sender, key); };
}

// ---- rights ------------------------------------------------------------------

void TF_DetailGrid5::readRights() {
    const UserRights rights = ReadUserRights();
    NO_Insert = rights.noInsert;
    NO_Update = rights.noUpdate;
    NO_Delete = rights.noDelete;
}

void TF_DetailGrid5::checkRightToSave(const db::Query& table) {
    const Change change = PendingChange(table);
    if (change == Change::None) return;
    readRights();
    if (change == Change::Insert && NO_Insert) RefuseInsert();
    if (change == Change::Update && NO_Update) RefuseUpdate();
    if (change == Change::Delete && NO_Delete) RefuseDelete();
}

db::Query& TF_DetailGrid5::requireMainTable() const {
    if (!MainTable) throw Exception(name() + ": MainTable não informada");
    return *MainTable;
}

// ---- entry operations ----------------------------------------------------------

void TF_DetailGrid5::NovoRegistro(db::Query& MTable) {
    MainTable = &MTable;
    readRights();
    restoreRecordedStates();
    SaveObjectsNow = false;
    if (NO_Insert) RefuseInsert();
    Novo();
    showAndDropPendingEdit();
}

void TF_DetailGrid5::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    readRights();
    if (!onShow && !SavedObjects.empty()) onShow = SavedObjects.front().OnShow;
    // A user who may update (again) gets back what an earlier read-only
    // showing disabled.
    if (!NO_Update) restoreRecordedStates();
    SaveObjectsNow = NO_Update;
    Altera();
    showAndDropPendingEdit();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::ModalResult Retorno) {
    if (!Pergunta && Retorno != ui::ModalResult::Yes) return;
    readRights();
    if (NO_Delete) RefuseDelete();
    if (Pergunta)
        Retorno = ui::messageDlg(siLang_F_DetailGrid5.text("IDS_0"), ui::MessageKind::Confirmation,
                                 ui::buttons::YesNo);
    if (Retorno != ui::ModalResult::Yes) return;

    MainTable = &MTable;
    DeleteRowInTransaction(MTable, ConnectionOf(MTable, "Database"), [this] { fire(OnCommit, true); }, [this] { Cancela(); });
}

void TF_DetailGrid5::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    ShowModalForConsultation(*this, {{B_Grava, Grava1}, {B_Novo, Novo1}});
}

void TF_DetailGrid5::showAndDropPendingEdit() {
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

void TF_DetailGrid5::Novo() { requireMainTable().insert(); }

void TF_DetailGrid5::Altera() { requireMainTable().edit(); }

void TF_DetailGrid5::Cancela() {
    db::Query& table = requireMainTable();
    table.cancel();
    table.cancelUpdates();
}

void TF_DetailGrid5::Grava() {
    db::Query& table = requireMainTable();
    checkRightToSave(table);
    SaveRowInTransaction(table, ConnectionOf(table, "Database"), [this] { fire(OnCommit, false); }, [this] { Altera(); });
}

void TF_DetailGrid5::ExecutaOnExit() { RunFocusedExitHandler(*this); }

// ---- handlers ----------------------------------------------------------------------

void TF_DetailGrid5::B_NovoClick(Component* Sender) {
    readRights();
    if (NO_Insert) RefuseInsert();
    ExecutaOnExit();
    Grava();
    Novo();
    if (onShow) onShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(Component*) {
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick(Component*) { close(); }

void TF_DetailGrid5::Novo1Click(Component*) { B_Novo.click(); }

void TF_DetailGrid5::Grava1Click(Component*) { B_Grava.click(); }

void TF_DetailGrid5::Sair1Click(Component*) { B_Sair.click(); }

void TF_DetailGrid5::FormCreate(Component*) {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    FirstTabField = activeControl();
}

void TF_DetailGrid5::FormShow(Component*) {
    if (FirstTabField && FirstTabField->canFocus()) FirstTabField->setFocus();
}

void TF_DetailGrid5::FormActivate(Component*) {
    if (!SaveObjectsNow) return;
    if (readOnlyRecorded()) {
        // An earlier read-only showing's record is kept: it holds the states
        // from before any read-only mode.
        reapplyReadOnlyStates();
    } else {
        recordReadOnlyStates();
    }
    onShow = nullptr;
    SaveObjectsNow = false;
}

void TF_DetailGrid5::FormClose(Component*, ui::CloseAction& Action) {
    if (!MainTable || NO_Update) return;
    if (MainTable->active() && Editing(*MainTable)) ExecutaOnExit();
    if (!MainTable->cachedUpdates()) return;
    if (!MainTable->updatesPending() && !RegistroAlterado(MainTable)) return;
    switch (ui::messageDlg(siLang_F_DetailGrid5.text("IDS_1"), ui::MessageKind::Confirmation,
                           ui::buttons::YesNoCancel)) {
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

void TF_DetailGrid5::FormKeyPress(Component*, char32_t& Key) {
    ui::EnterRule rule;
    rule.exempt = [](const ui::Control& control) { return ui::is<ui::Memo>(&control); };
    ui::applyEnterRule(*this, Key, rule);
}

void TF_DetailGrid5::CliqueTitulo(Component* Sender, ui::DBGridColumn& Column) {
    if (auto* grid = dynamic_cast<ui::DBGrid*>(Sender)) SortGridByTitle(*grid, Column, WhereMarkerRule::WhenNoSortPart);
}

// ---- read-only mode ---------------------------------------------------------------

void TF_DetailGrid5::recordReadOnlyStates() {
    RecordReadOnlyStates(*this, B_Sair, Sair1, SavedObjects);
    SavedObjectsCount = static_cast<int>(SavedObjects.size());
}

void TF_DetailGrid5::reapplyReadOnlyStates() { ReapplyReadOnlyStates(SavedObjects); }

void TF_DetailGrid5::restoreRecordedStates() {
    RestoreRecordedStates(*this, SavedObjects);
    SavedObjectsCount = 0;
}

}  // namespace quelm::foundation
