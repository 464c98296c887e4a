// TFilter5: the small OK/Cancel dialog of the older generation.
#include "foundation/forms/filter5.h"

#include "platform/ui/enter_rule.h"

namespace quelm::foundation {

TFilter5::TFilter5(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      toolBar_(MakeToolBar(*this, nullptr, 67, 25)),
      Panel_ToolBar(toolBar_.Panel_ToolBar),
      Bevel_Panel(toolBar_.Bevel_Panel),
      Panel_TopToolBar(toolBar_.Panel_TopToolBar),
      ToolBar1(toolBar_.ToolBar1),
      SpeedButton2(MakeToolButton(*this, ToolBar1, "SpeedButton2", "&OK", {})),
      SpeedButton1(MakeToolButton(*this, ToolBar1, "SpeedButton1", "&Cancela", {})) {
    setCaption("Filter5");
    // Key preview sends a key to the form first, so FormKeyPress sees Enter while a child control
    // has the focus.
    setKeyPreview(true);
    // The lambdas call the virtual handlers through this, so a click runs a descendant's override
    // without binding it again.
    SpeedButton2.onClick = [this](Component* sender) { SpeedButton2Click(sender); };
    SpeedButton1.onClick = [this](Component* sender) { SpeedButton1Click(sender); };
    onKeyPress = [this](Component* sender, char32_t& key) { FormKeyPress(sender, key); };
}

// Shared by both buttons so that the order holds for each: the active control goes while the
// dialog is still open, and the result that ends the modal loop comes after. Reversed, a pending
// edit would be posted only after the dialog was told to end.
void TFilter5::closeWith(ui::ModalResult result) {
    setActiveControl(nullptr);
    setModalResult(result);
}

void TFilter5::SpeedButton2Click(Component*) { closeWith(ui::ModalResult::Ok); }

void TFilter5::SpeedButton1Click(Component*) { closeWith(ui::ModalResult::Cancel); }

void TFilter5::FormKeyPress(Component*, char32_t& Key) {
    ui::EnterRule rule;
    rule.requireFocusedControl = true;
    rule.ignoreFocusFailures = true;
    ui::applyEnterRule(*this, Key, rule);
}

}  // namespace quelm::foundation
