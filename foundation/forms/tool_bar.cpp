/*
 * Builds the tool bar panel and its buttons for a form. MakeToolBar has to come first, because it
 * sets the button size that MakeToolButton reads from the bar.
 */
#include "foundation/forms/tool_bar.h"

#include "platform/ui/form.h"

namespace quelm::foundation {

ToolBarParts MakeToolBar(ui::Form& form, ui::Control* parent, int buttonWidth, int buttonHeight) {
    ui::Control* holder = parent ? parent : &form;
    auto& panel = ui::create<ui::Panel>(form, holder, "Panel_ToolBar");
    auto& bevel = ui::create<ui::Bevel>(form, &panel, "Bevel_Panel");
    auto& top = ui::create<ui::Panel>(form, &panel, "Panel_TopToolBar");
    auto& bar = ui::create<ui::ToolBar>(form, &panel, "ToolBar1");
    bar.setButtonSize(buttonWidth, buttonHeight);
    // The references point to controls the form owns, so the parts must not be used after the form
    // is gone.
    return ToolBarParts{panel, bevel, top, bar};
}

ui::SpeedButton& MakeToolButton(ui::Form& form, ui::ToolBar& bar, std::string name, std::string caption,
                                std::string hint) {
    auto& button = ui::create<ui::SpeedButton>(form, &bar, std::move(name));
    button.setCaption(std::move(caption));
    button.setHint(std::move(hint));
    button.setWidth(bar.buttonWidth());
    button.setHeight(bar.buttonHeight());
    return button;
}

ui::ToolButton& MakeToolSeparator(ui::Form& form, ui::ToolBar& bar, std::string name, ui::ToolButtonStyle style) {
    // Unlike a speed button, a separator gets no width or height here.
    auto& separator = ui::create<ui::ToolButton>(form, &bar, std::move(name));
    separator.setStyle(style);
    return separator;
}

}  // namespace quelm::foundation
