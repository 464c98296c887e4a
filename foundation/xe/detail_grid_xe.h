#pragma once
// TCF_DetailGridXE: the record editor of the newer generation. A modal form
// that edits one row of a query its caller owns (a newer browse form's
// MainTable or a parent editor's child query) on the newer connection,
// saving it in one transaction (the query's changes written by the
// statements its fields' provider flags generate), asking before closing
// with unsaved changes, and able to open read-only for a user who may not
// update.
//
// Rights: the user's restrictions are read on the newer connection.
// Nothing of this base lets a user insert, update or delete against them:
// NovoRegistro and "&Novo" refuse without the insert right, Grava refuses to
// write a new row without the insert right and a changed row without the
// update right, ExcluiRegistro refuses without the delete right (a warning
// naming the refusal, then the silent abort).
//
// The base binds no form event (create, show, activate, close) itself: a
// descendant binds the handlers it wants by name (its own, calling these, or
// these themselves). The buttons are bound to their click handlers; no menu
// item is. The Enter rule (through the root's key-press binding) exempts
// memos and table-view grid controls besides the data grid.
#include <functional>
#include <string>

#include "foundation/forms/read_only_states.h"
#include "foundation/xe/global_form_xe.h"
#include "platform/db/query.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/grid_column.h"
#include "platform/ui/menu.h"

namespace quelm::foundation {

inline constexpr const char* kDeleteQuestionXE = "Deseja excluir registro?";
inline constexpr const char* kCloseQuestionXE = "Dados alterados. Deseja gravar o registro?";

class TCF_DetailGridXE : public TCF_Global_FormXE {
public:
    explicit TCF_DetailGridXE(Component* owner, std::string name = "CF_DetailGridXE");

    ui::SpeedButton& B_Novo;   // "&Novo", "Gravar e inserir um registro"
    ui::SpeedButton& B_Grava;  // "&Grava", "Gravar e fechar a tela"
    ui::ToolButton& Template_Separator2;
    ui::SpeedButton& B_Sair;   // "&Sair", "Fechar a janela"
    ui::PopupMenu& Detail_PopupMenu;  // the form's menu
    ui::MenuItem& Novo1;        // Ins
    ui::MenuItem& Grava1;       // Ctrl+S
    ui::MenuItem& N1;
    ui::MenuItem& Sair1;        // Ctrl+F4
    ui::PopupMenu& Child_PopupMenu;  // for descendants' child grids
    ui::MenuItem& Adiciona1;    // Ctrl+Ins
    ui::MenuItem& Modifica1;    // Ctrl+Enter
    ui::MenuItem& Exclui1;      // Ctrl+Del

    // The caller's query being edited (set by the entry operations).
    db::Query* MainTable = nullptr;
    // The control focused when the form is shown (FormCreate sets it to the
    // active control; descendants may set it).
    ui::Control* FirstTabField = nullptr;
    // Set to no-ops by FormCreate; nothing in this generation calls them.
    std::function<void(bool)> OnCommit;
    std::function<void()> OnCancel;
    // The user's restrictions (true forbids), as last read.
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;

    // ---- entry operations (return when the editor closes) --------------------
    // Rights query (its failure raises before anything is shown); the
    // states a read-only showing recorded given back; refused without the
    // insert right; a new row; the form shown modally; a row still being
    // edited or inserted afterwards is cancelled.
    virtual void NovoRegistro(db::Query& MTable);
    // Rights query; the show handler detached by a read-only showing put
    // back; the read-only mode armed for a user without the update right;
    // the current row in edit state; the form shown modally; a pending edit
    // cancelled afterwards.
    virtual void AlteraRegistro(db::Query& MTable);
    // Deletes the current row without showing the form. With Pergunta asks
    // "Deseja excluir registro?" (Yes/No, always this Portuguese text);
    // otherwise Retorno is the caller's answer. Only Yes deletes: refused
    // without the delete right; a transaction on MTable's connection when
    // none is open; delete, apply, commit. On failure rolled back, the
    // cached updates discarded (the row comes back) and the error raised
    // again; after success the applied change leaves the cache.
    virtual void ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::ModalResult Retorno = ui::ModalResult::None);
    // Shows the current row with B_Grava, B_Novo, Grava1 and Novo1 disabled;
    // each gets its own state back afterwards.
    virtual void ConsultaRegistro(db::Query& MTable);

    // ---- row operations --------------------------------------------------------
    virtual void Novo();     // MainTable in insert state
    virtual void Altera();   // MainTable in edit state
    virtual void Cancela();  // every cached update of MainTable discarded
    // Saves MainTable: refused against the rights (see above); a
    // transaction on its connection when none is open; post, apply, commit
    // whatever is open. On failure rolled back, the row put back in edit
    // state and the error raised again; afterwards the applied updates
    // leave the cache.
    virtual void Grava();
    // The focused data edit posts its text and runs its exit handler exactly
    // once; the handler and the focus come back afterwards.
    virtual void ExecutaOnExit();

    // ---- handlers ----------------------------------------------------------------
    virtual void B_NovoClick(Component* Sender);   // ExecutaOnExit, Grava, Novo, the show handler again
    virtual void B_GravaClick(Component* Sender);  // ExecutaOnExit, Grava, close
    virtual void B_SairClick(Component* Sender);   // close
    virtual void Novo1Click(Component* Sender);    // clicks B_Novo (not bound in the base)
    virtual void Grava1Click(Component* Sender);   // clicks B_Grava (not bound in the base)
    virtual void Sair1Click(Component* Sender);    // clicks B_Sair (not bound in the base)
    // OnCommit and OnCancel no-ops; FirstTabField := the active control.
    virtual void FormCreate(Component* Sender);
    // Focuses FirstTabField when it can take the focus.
    virtual void FormShow(Component* Sender);
    // The read-only mode, at the first activation after an AlteraRegistro of
    // a user without the update right: every speed button but B_Sair, every
    // menu item but Sair1 disabled, every data grid read-only, every table
    // view unable to edit, insert or delete (recorded; the next NovoRegistro
    // gives them back). Effective only where a descendant binds it.
    virtual void FormActivate(Component* Sender);
    // Unless MainTable is unset or the user may not update: posts a pending
    // edit's text and, with updates pending or the row changed
    // (RegistroAlteradoXE), asks "Dados alterados. Deseja gravar o
    // registro?" (Yes/No/Cancel): Yes saves, No discards, Cancel keeps the
    // form open.
    virtual void FormClose(Component* Sender, ui::CloseAction& Action);
    // The Enter rule (memos and table-view grid controls exempt).
    void FormKeyPress(Component* Sender, char32_t& Key) override;
    // The title-click sort (ascending) of the query behind a data grid or a
    // table view.
    virtual void CliqueTitulo(Component* Sender, ui::DBGridColumn& Column);
    virtual void CliqueTitulo(ui::GridColumn& Column);

protected:
    void readRights();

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
