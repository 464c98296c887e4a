// TF_DetailGrid5: the older generation's record editor: its controls, the
// user's restrictions on "Data_Base" and the save and delete transactions
// around the shared command core (record_editor_commands.h).
#include "foundation/forms/detail_grid5.h"

#include "foundation/forms/title_sort.h"
#include "foundation/forms/user_rights.h"
#include "foundation/global_routines.h"
#include "platform/ui/enter_rule.h"
#include "platform/ui/memo.h"

namespace quelm::foundation {

namespace {

const RecordEditorGeneration kOlderGeneration{
    ReadUserRights, "Database", RegistroAlterado, true, "PopupMenu1", "PopupMenu2", "Esc", "Ins", "Enter"};

}  // namespace

DetailGrid5ToolBar::DetailGrid5ToolBar(ui::Form& form)
    : toolBar(MakeToolBar(form, nullptr, 70, 26)),
      separator(MakeToolSeparator(form, toolBar.ToolBar1, "Template_Separator1", ui::ToolButtonStyle::Separator)) {}

TF_DetailGrid5::TF_DetailGrid5(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      DetailGrid5ToolBar(static_cast<ui::Form&>(*this)),
      RecordEditorCommands(*this, toolBar.ToolBar1, kOlderGeneration),
      Panel_ToolBar(toolBar.Panel_ToolBar),
      Bevel_Panel(toolBar.Bevel_Panel),
      Panel_TopToolBar(toolBar.Panel_TopToolBar),
      ToolBar1(toolBar.ToolBar1),
      Template_Separator1(separator),
      PopupMenu1(formMenu()),
      PopupMenu2(childMenu()),
      siLang_F_DetailGrid5(make<TsiLang>("siLang_F_DetailGrid5")) {
    setCaption("F_DetailGrid5");
    setKeyPreview(true);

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

    Novo1.onClick = [this](Component* sender) { Novo1Click(sender); };
    Grava1.onClick = [this](Component* sender) { Grava1Click(sender); };
    Sair1.onClick = [this](Component* sender) { Sair1Click(sender); };
    onCreate = [this](Component* sender) { FormCreate(sender); };
    onShow = [this](Component* sender) { FormShow(sender); };
    onActivate = [this](Component* sender) { FormActivate(sender); };
    onClose = [this](Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
    onKeyPress = [this](Component* sender, char32_t& key) { FormKeyPress(sender, key); };
}

std::string TF_DetailGrid5::deleteQuestion() const { return siLang_F_DetailGrid5.text("IDS_0"); }

std::string TF_DetailGrid5::closeQuestion() const { return siLang_F_DetailGrid5.text("IDS_1"); }

void TF_DetailGrid5::FormKeyPress(Component*, char32_t& Key) {
    ui::EnterRule rule;
    rule.exempt = [](const ui::Control& control) { return ui::is<ui::Memo>(&control); };
    ui::applyEnterRule(*this, Key, rule);
}

void TF_DetailGrid5::CliqueTitulo(Component* Sender, ui::DBGridColumn& Column) {
    if (auto* grid = dynamic_cast<ui::DBGrid*>(Sender)) SortGridByTitle(*grid, Column, WhereMarkerRule::WhenNoSortPart);
}

}  // namespace quelm::foundation
