#pragma once
// RecordEditorCommands: the commands of a record editor and the buttons and
// menus that run them, one core that both form generations' editors
// (TF_DetailGrid5, TCF_DetailGridXE) derive from beside their form class.
// A record editor is a modal form that edits one row of a query its caller
// owns (a list's MainTable or a parent editor's child query), saving it in
// one transaction, asking before closing with unsaved changes, and able to
// open read-only for a user who may not update.
//
// Rights: nothing here lets a user insert, update or delete against the
// restrictions the generation reads: NovoRegistro and "&Novo" refuse without
// the insert right, Grava refuses to write a new row without the insert
// right and a changed row without the update right, ExcluiRegistro refuses
// without the delete right (a warning naming the refusal, then the silent
// abort).
//
// Read-only mode (FormActivate, at the first activation after an
// AlteraRegistro of a user without the update right): every speed button but
// B_Sair, every menu item but Sair1 disabled, every data grid read-only,
// every table view unable to edit, insert or delete, every record navigator
// disabled; the recorded states come back with the next NovoRegistro, and
// with the next AlteraRegistro of a user who may update.
//
// Every command is virtual; a descendant overrides one and calls the base
// one (TF_DetailGrid5::Grava) where it wants its behaviour.
#include <functional>
#include <string>

#include "foundation/forms/read_only_states.h"
#include "foundation/forms/user_rights.h"
#include "platform/db/query.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/panel.h"
#include "platform/ui/modal_result.h"

namespace quelm::foundation {

// What tells one generation's editor from the other's.
struct RecordEditorGeneration {
    UserRights (*readUserRights)();              // where the restrictions are read
    const char* connectionProperty;              // named when MainTable has no connection
    bool (*recordChanged)(const db::Dataset*);   // the changed-record test of the close question
    bool callsOnCommit;                          // saves and deletes call OnCommit
    // The menus' names and the shortcuts that differ.
    const char* formMenuName;
    const char* childMenuName;
    const char* exitShortcut;    // Sair1
    const char* addShortcut;     // Adiciona1
    const char* changeShortcut;  // Modifica1
};

class RecordEditorCommands {
private:
    // Declared first: the controls below are made in declaration order.
    ui::Form& form_;
    RecordEditorGeneration generation_;

public:
    virtual ~RecordEditorCommands() = default;
    RecordEditorCommands(const RecordEditorCommands&) = delete;
    RecordEditorCommands& operator=(const RecordEditorCommands&) = delete;

    // ---- the editor's commands, made on the form's tool bar and menus ---------
    ui::SpeedButton& B_Novo;   // "&Novo", "Gravar e inserir um registro"
    ui::SpeedButton& B_Grava;  // "&Grava", "Gravar e fechar a tela"
    ui::ToolButton& Template_Separator2;
    ui::SpeedButton& B_Sair;   // "&Sair", "Fechar a janela"

private:
    ui::PopupMenu& formMenu_;

public:
    // The form's menu: Novo1 "&Novo" (Ins), Grava1 "&Grava" (Ctrl+S), N1,
    // Sair1 "&Sair".
    ui::MenuItem& Novo1;
    ui::MenuItem& Grava1;
    ui::MenuItem& N1;
    ui::MenuItem& Sair1;

private:
    ui::PopupMenu& childMenu_;

public:
    // The menu for descendants' child grids, with no handlers here:
    // Adiciona1 "&Adiciona", Modifica1 "&Modifica", Exclui1 "&Exclui"
    // (Ctrl+Del).
    ui::MenuItem& Adiciona1;
    ui::MenuItem& Modifica1;
    ui::MenuItem& Exclui1;

    // The caller's query being edited (set by the entry operations).
    db::Query* MainTable = nullptr;
    // The control focused when the form is shown (FormCreate sets it to the
    // active control; descendants may set it).
    ui::Control* FirstTabField = nullptr;
    // Called inside the transaction after the cached updates were applied
    // (true for a delete, false for a save) where the generation calls it;
    // set to a no-op by FormCreate.
    std::function<void(bool)> OnCommit;
    // Set to a no-op by FormCreate; nothing here calls it.
    std::function<void()> OnCancel;
    // The user's restrictions (true forbids), as last read.
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;

    // ---- entry operations (return when the editor closes) --------------------
    // Rights query (its failure raises before anything is shown); the
    // recorded read-only states given back; refused without the insert right;
    // a new row; the form shown modally; a row still being edited or inserted
    // afterwards is cancelled (also when showing failed).
    virtual void NovoRegistro(db::Query& MTable);
    // Rights query; the show handler detached by a read-only showing put
    // back (and, for a user who may update, the recorded states); the
    // read-only mode armed for a user without the update right; the current
    // row in edit state; the form shown modally; a pending edit cancelled
    // afterwards.
    virtual void AlteraRegistro(db::Query& MTable);
    // Deletes the current row without showing the form. With Pergunta asks
    // the delete question (Yes/No); otherwise Retorno is the caller's answer.
    // Only Yes deletes: refused without the delete right; a transaction on
    // MTable's connection when none is open; delete, apply, OnCommit(true)
    // where the generation calls it, commit. On failure rolled back, the
    // cached updates discarded (the row comes back) and the error raised
    // again; after success the applied change leaves the cache.
    virtual void ExcluiRegistro(db::Query& MTable, bool Pergunta,
                                ui::ModalResult Retorno = ui::ModalResult::None);
    // Shows the current row with B_Grava, B_Novo, Grava1 and Novo1 disabled;
    // each gets its own state back afterwards.
    virtual void ConsultaRegistro(db::Query& MTable);

    // ---- row operations --------------------------------------------------------
    virtual void Novo();     // MainTable in insert state
    virtual void Altera();   // MainTable in edit state
    virtual void Cancela();  // every cached update of MainTable discarded (a noted refusal with them)
    // Saves MainTable: refused against the rights (see above); a transaction
    // on its connection when none is open; post, apply, OnCommit(false)
    // where the generation calls it, commit whatever transaction is open. On
    // failure the open transaction is rolled back, the row put back in edit
    // state with its values and the error raised again (a refusal because
    // another user changed or removed the row is noted, see
    // saveBeforeLeaving). Afterwards the applied updates leave the
    // cache. Raises quelm::Exception when MainTable is not set.
    virtual void Grava();
    // The focused data edit posts its text and runs its exit handler exactly
    // once; the handler and the focus come back afterwards.
    virtual void ExecutaOnExit();

    // ---- handlers ----------------------------------------------------------------
    virtual void B_NovoClick(Component* Sender);   // ExecutaOnExit, Grava, Novo, the show handler again
    virtual void B_GravaClick(Component* Sender);  // ExecutaOnExit, Grava, close
    virtual void B_SairClick(Component* Sender);   // close
    virtual void Novo1Click(Component* Sender);    // clicks B_Novo
    virtual void Grava1Click(Component* Sender);   // clicks B_Grava
    virtual void Sair1Click(Component* Sender);    // clicks B_Sair
    // OnCommit and OnCancel no-ops; FirstTabField := the active control.
    virtual void FormCreate(Component* Sender);
    // Focuses FirstTabField when it can take the focus.
    virtual void FormShow(Component* Sender);
    // Enters the read-only mode at the first activation after an
    // AlteraRegistro of a user without the update right.
    virtual void FormActivate(Component* Sender);
    // Unless MainTable is unset or the user may not update: posts a pending
    // edit's text and, with updates pending or the row changed, asks the
    // close question (Yes/No/Cancel): Yes saves when SaveOnCloseAllowed
    // accepts (else the form stays open, nothing saved), No discards, Cancel
    // keeps the form open.
    virtual void FormClose(Component* Sender, ui::CloseAction& Action);

protected:
    // Makes the buttons on toolBar and the two menus, owned by form, in
    // that order; the form's menu becomes form's pop-up menu. Binds B_Novo,
    // B_Grava and B_Sair to their click handlers.
    RecordEditorCommands(ui::Form& form, ui::ToolBar& toolBar, const RecordEditorGeneration& generation);

    ui::PopupMenu& formMenu() const { return formMenu_; }
    ui::PopupMenu& childMenu() const { return childMenu_; }

    // Reads the rights into NO_Insert, NO_Update, NO_Delete.
    void readRights();
    // True while the read-only mode holds recorded states.
    bool readOnlyRecorded() const { return SavedObjectsCount > 0; }

    // Asked after Yes to the close question, before saving: false keeps the
    // form open with the data unsaved. Always true here.
    virtual bool SaveOnCloseAllowed() { return true; }

    // For an editor whose exit writes what is pending before it closes:
    // saves (Grava) unless the row's last save was refused because another
    // user changed or removed the row since it was read. Then nothing is
    // tried, and the close that follows asks the close question (No
    // discards, Yes tries once more), so the user can always leave. A
    // refusal of this save is noted the same way and raised.
    void saveBeforeLeaving();

    // The questions, in the words the generation asks them.
    virtual std::string deleteQuestion() const = 0;
    virtual std::string closeQuestion() const = 0;

private:
    db::Query& requireMainTable() const;
    void checkRightToSave(const db::Query& table);
    void showAndDropPendingEdit();
    void restoreRecordedStates();
    // OnCommit(deleted), as a hook for the transaction, where the generation calls it.
    std::function<void()> commitHook(bool deleted);

    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    // From a save refused because another user changed or removed the row
    // (db::ERecordChanged) until a save goes through, the changes are
    // discarded (Cancela) or an entry operation opens a row again.
    bool refusedByAnotherUser_ = false;
};

}  // namespace quelm::foundation
