// TF_Single_Form5: the single form of the older generation: a "&Sair" button
// that closes it (also through the pop-up menu's Esc item) and the Enter rule
// (key preview on): Enter moves to the next control, inside a data grid to the
// next column; memos and the site of a grid keep it.
#include "foundation/forms/single_form5.h"

#include "platform/core/application.h"
#include "platform/ui/enter_rule.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/memo.h"
#include "platform/ui/screen.h"

namespace quelm::foundation {

TF_Single_Form5::TF_Single_Form5(Component* owner, std::string name)
    : TF_Global_Form5(owner, std::move(name)),
      B_Sair(MakeToolButton(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a tela")),
      PopupMenu3(make<ui::PopupMenu>("PopupMenu3")),
      Sair1(PopupMenu3.addItem(*this, "Sair1", "&Sair", "Esc")) {
    setKeyPreview(true);
    setPopupMenu(&PopupMenu3);
    B_Sair.onClick = [this](Component* sender) { B_SairClick(sender); };
    Sair1.onClick = [this](Component* sender) { Sair1Click(sender); };
    onCreate = [this](Component* sender) { FormCreate(sender); };
    onShow = [this](Component* sender) { FormShow(sender); };
    onDestroy = [this](Component* sender) { FormDestroy(sender); };
    onKeyPress = [this](Component* sender, char32_t& key) { FormKeyPress(sender, key); };
}

void TF_Single_Form5::B_SairClick(Component*) { close(); }

void TF_Single_Form5::Sair1Click(Component*) { B_Sair.click(); }

void TF_Single_Form5::FormCreate(Component*) {
    application().processMessages();
    ui::processMessages();
}

void TF_Single_Form5::FormShow(Component*) {}

void TF_Single_Form5::FormDestroy(Component*) {}

void TF_Single_Form5::FormKeyPress(Component*, char32_t& Key) {
    ui::EnterRule rule;
    rule.exempt = [](const ui::Control& control) {
        return ui::is<ui::Memo>(&control) || ui::is<ui::GridSite>(&control);
    };
    ui::applyEnterRule(*this, Key, rule);
}

}  // namespace quelm::foundation
