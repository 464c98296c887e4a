#pragma once
// TF_DetailGrid5: the record editor of the older generation. A modal form
// that edits one row of a dataset its caller owns (a list's MainTable or a
// parent editor's child dataset), saving it in one transaction, asking
// before closing with unsaved changes, and opening read-only for a user who
// may not update.
//
// Rights: the user's restrictions come from the host's package (rights
// query). Nothing of this base lets a user insert, update or delete against
// them: NovoRegistro and "&Novo" refuse without the insert right, Grava
// refuses to write a new row without the insert right and a changed row
// without the update right, ExcluiRegistro refuses without the delete right
// (a warning naming the refusal, then the silent abort). A user without the
// update right gets the read-only mode: every speed button but B_Sair, every
// menu item but Sair1 disabled, every data grid read-only and every table
// view unable to edit, insert or delete, every record navigator disabled;
// the recorded states come back with the next NovoRegistro.
//
// Handlers are virtual and bound by name at construction; a descendant
// overrides one and calls the base one where it wants its behaviour.
#include <functional>
#include <string>
#include <vector>

#include "foundation/forms/form_translation.h"
#include "foundation/forms/read_only_states.h"
#include "foundation/forms/tool_bar.h"
#include "platform/db/query.h"
#include "platform/ui/button.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace quelm::foundation {

class TF_DetailGrid5 : public ui::Form {
private:
    ToolBarParts toolBar_;

public:
    explicit TF_DetailGrid5(Component* owner, std::string name = "F_DetailGrid5");

    ui::Panel& Panel_ToolBar;
    ui::Bevel& Bevel_Panel;
    ui::Panel& Panel_TopToolBar;
    ui::ToolBar& ToolBar1;
    ui::ToolButton& Template_Separator1;
    ui::SpeedButton& B_Novo;   // "&Novo", "Gravar e inserir um registro"
    ui::SpeedButton& B_Grava;  // "&Grava", "Gravar e fechar a tela"
    ui::ToolButton& Template_Separator2;
    ui::SpeedButton& B_Sair;   // "&Sair", "Fechar a janela"
    ui::PopupMenu& PopupMenu1;  // the form's menu
    ui::MenuItem& Novo1;        // Ins
    ui::MenuItem& Grava1;       // Ctrl+S
    ui::MenuItem& N1;
    ui::MenuItem& Sair1;        // Esc
    ui::PopupMenu& PopupMenu2;  // for descendants' child grids; no handlers here
    ui::MenuItem& Adiciona1;    // Ins
    ui::MenuItem& Modifica1;    // Enter
    ui::MenuItem& Exclui1;      // Ctrl+Del
    TsiLang& siLang_F_DetailGrid5;  // IDS_0 delete question, IDS_1 close question

    // The caller's dataset being edited (set by the entry operations).
    db::Query* MainTable = nullptr;
    // The control focused when the form is shown (the form's active control
    // at creation; descendants may set it).
    ui::Control* FirstTabField = nullptr;
    // Called inside the transaction after the cached updates were applied:
    // true for a delete, false for a save. A no-op from creation.
    std::function<void(bool)> OnCommit;
    // A no-op from creation; nothing in the base calls it.
    std::function<void()> OnCancel;
    // The user's restrictions (true forbids), as last read.
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;

    // ---- entry operations (return when the editor closes) --------------------
    // Rights query; the recorded read-only states given back; refused without
    // the insert right; a new row; the form shown modally; a row still being
    // edited or inserted afterwards is cancelled (also when showing failed).
    virtual void NovoRegistro(db::Query& MTable);
    // Rights query; the current row in edit state; the form shown modally
    // (read-only for a user without the update right); a pending edit is
    // cancelled afterwards.
    virtual void AlteraRegistro(db::Query& MTable);
    // Deletes the current row without showing the form. With Pergunta the
    // base asks "Deseja excluir registro?" (IDS_0, Yes/No); otherwise Retorno
    // is the caller's answer. Only Yes deletes: refused without the delete
    // right; delete, apply, OnCommit(true) and commit in one transaction; on
    // failure rolled back, the cached updates discarded (the row comes back)
    // and the error raised again.
    virtual void ExcluiRegistro(db::Query& MTable, bool Pergunta,
                                ui::ModalResult Retorno = ui::ModalResult::None);
    // Shows the current row with B_Grava, B_Novo, Grava1 and Novo1 disabled;
    // each gets its own state back afterwards.
    virtual void ConsultaRegistro(db::Query& MTable);

    // ---- row operations --------------------------------------------------------
    virtual void Novo();     // MainTable in insert state
    virtual void Altera();   // MainTable in edit state
    virtual void Cancela();  // every cached update of MainTable discarded
    // Saves MainTable: refused against the user's rights (see above); a
    // transaction started when none is open on its database; post, apply,
    // OnCommit(false), commit whatever transaction is open. On failure the
    // open transaction is rolled back, the row put back in edit state with
    // its values and the error raised again. Afterwards the applied updates
    // leave the cache.
    virtual void Grava();
    // The focused data edit posts its text and runs its exit handler exactly
    // once; the handler and the focus come back afterwards.
    virtual void ExecutaOnExit();

    // ---- handlers ----------------------------------------------------------------
    virtual void B_NovoClick(Component* Sender);   // ExecutaOnExit, Grava, Novo, the show handler again
    virtual void B_GravaClick(Component* Sender);  // ExecutaOnExit, Grava, close
    virtual void B_SairClick(Component* Sender);   // close
    virtual void Novo1Click(Component* Sender);
    virtual void Grava1Click(Component* Sender);
    virtual void Sair1Click(Component* Sender);
    virtual void FormCreate(Component* Sender);
    virtual void FormShow(Component* Sender);
    // Enters the read-only mode at the first activation after an
    // AlteraRegistro of a user without the update right.
    virtual void FormActivate(Component* Sender);
    // Unless the user may not update: posts a pending edit's text and, with
    // updates pending or the row changed, asks "Dados alterados. Deseja
    // gravar o registro?" (IDS_1): Yes saves, No discards, Cancel keeps the
    // form open.
    virtual void FormClose(Component* Sender, ui::CloseAction& Action);
    // The Enter rule (memos exempt besides the data grid).
    virtual void FormKeyPress(Component* Sender, char32_t& Key);
    // The title-click sort of a data grid.
    virtual void CliqueTitulo(Component* Sender, ui::DBGridColumn& Column);

protected:
    // Reads the rights into NO_Insert, NO_Update, NO_Delete.
    void readRights();
    // True while the read-only mode holds recorded states.
    bool readOnlyRecorded() const { return SavedObjectsCount > 0; }

private:
    db::Query& requireMainTable() const;
    void checkRightToSave(const db::Query& table);
    void showAndDropPendingEdit();
    void recordReadOnlyStates();
    void reapplyReadOnlyStates();
    void restoreRecordedStates();

    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
};

}  // namespace quelm::foundation
