#pragma once
// TCF_DetailGridXE: the record editor of the newer generation (the commands
// of both generations are RecordEditorCommands'). It works on the newer
// connection: the user's restrictions are read there and the query's
// changes are written by the statements its fields' provider flags
// generate. Saves and deletes call no hook (OnCommit exists but is not
// called); the questions are always the Portuguese texts below.
//
// The base binds no form event (create, show, activate, close) itself: a
// descendant binds the handlers it wants by name (its own, calling these, or
// these themselves); so the read-only mode holds only where a descendant
// binds FormActivate. The buttons are bound to their click handlers; no
// menu item is. The Enter rule (through the root's key-press binding)
// exempts memos and table-view grid controls besides the data grid.
#include <string>

#include "foundation/forms/record_editor_commands.h"
#include "foundation/xe/global_form_xe.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/grid_column.h"
#include "platform/ui/menu.h"

namespace quelm::foundation {

inline constexpr const char* kDeleteQuestionXE = "Deseja excluir registro?";
inline constexpr const char* kCloseQuestionXE = "Dados alterados. Deseja gravar o registro?";

class TCF_DetailGridXE : public TCF_Global_FormXE, public RecordEditorCommands {
public:
    explicit TCF_DetailGridXE(Component* owner, std::string name = "CF_DetailGridXE");

    // B_Novo, B_Grava, Template_Separator2, B_Sair and the menu items are
    // RecordEditorCommands'; Sair1 answers Ctrl+F4, Adiciona1 Ctrl+Ins,
    // Modifica1 Ctrl+Enter.
    ui::PopupMenu& Detail_PopupMenu;  // the form's menu
    ui::PopupMenu& Child_PopupMenu;   // for descendants' child grids

    // The Enter rule (memos and table-view grid controls exempt).
    void FormKeyPress(Component* Sender, char32_t& Key) override;
    // The title-click sort (ascending) of the query behind a data grid or a
    // table view.
    virtual void CliqueTitulo(Component* Sender, ui::DBGridColumn& Column);
    virtual void CliqueTitulo(ui::GridColumn& Column);

protected:
    // Always the Portuguese texts above.
    std::string deleteQuestion() const override { return kDeleteQuestionXE; }
    std::string closeQuestion() const override { return kCloseQuestionXE; }
};

}  // namespace quelm::foundation
