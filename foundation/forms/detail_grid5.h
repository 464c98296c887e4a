#pragma once
// TF_DetailGrid5: the record editor of the older generation (the commands
// of both generations are RecordEditorCommands'). The user's restrictions
// come from the host's package (rights query on "Data_Base"); saves and
// deletes call OnCommit inside their transaction; the questions are the
// form's translated texts; the form's create, show, activate, close and
// key-press events and the menu items Novo1, Grava1 and Sair1 are bound to
// their handlers at construction.
#include <string>

#include "foundation/forms/form_translation.h"
#include "foundation/forms/record_editor_commands.h"
#include "foundation/forms/tool_bar.h"
#include "platform/ui/button.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace quelm::foundation {

// The older editor's tool bar and its leading separator, made before the
// editor's commands.
struct DetailGrid5ToolBar {
    explicit DetailGrid5ToolBar(ui::Form& form);
    ToolBarParts toolBar;
    ui::ToolButton& separator;
};

class TF_DetailGrid5 : public ui::Form, private DetailGrid5ToolBar, public RecordEditorCommands {
public:
    explicit TF_DetailGrid5(Component* owner, std::string name = "F_DetailGrid5");

    ui::Panel& Panel_ToolBar;
    ui::Bevel& Bevel_Panel;
    ui::Panel& Panel_TopToolBar;
    ui::ToolBar& ToolBar1;  // buttons 70 by 26
    ui::ToolButton& Template_Separator1;
    // B_Novo, B_Grava, Template_Separator2, B_Sair and the menu items are
    // RecordEditorCommands'; Sair1 answers Esc, Adiciona1 Ins, Modifica1 Enter.
    ui::PopupMenu& PopupMenu1;  // the form's menu
    ui::PopupMenu& PopupMenu2;  // for descendants' child grids
    TsiLang& siLang_F_DetailGrid5;  // IDS_0 delete question, IDS_1 close question

    // The Enter rule (memos exempt besides the data grid).
    virtual void FormKeyPress(Component* Sender, char32_t& Key);
    // The title-click sort of a data grid.
    virtual void CliqueTitulo(Component* Sender, ui::DBGridColumn& Column);

protected:
    // The delete question IDS_0 and the close question IDS_1, in the
    // language active when asked.
    std::string deleteQuestion() const override;
    std::string closeQuestion() const override;
};

}  // namespace quelm::foundation
