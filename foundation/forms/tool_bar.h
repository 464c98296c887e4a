#pragma once
// The tool bar that the older base forms share: a panel across the top
// holding a bevel drawn as its bottom line, a top panel and the tool bar
// itself, whose buttons have one size.
#include "platform/ui/button.h"
#include "platform/ui/panel.h"

namespace quelm::foundation {

struct ToolBarParts {
    ui::Panel& Panel_ToolBar;
    ui::Bevel& Bevel_Panel;
    ui::Panel& Panel_TopToolBar;
    ui::ToolBar& ToolBar1;
};

// Creates the parts, owned by form and placed inside parent (the form itself
// when parent is nullptr), with buttons buttonWidth by buttonHeight.
ToolBarParts MakeToolBar(ui::Form& form, ui::Control* parent, int buttonWidth, int buttonHeight);

// A speed button of the tool bar.
ui::SpeedButton& MakeToolButton(ui::Form& form, ui::ToolBar& bar, std::string name, std::string caption,
                                std::string hint);
// A separator or divider of the tool bar.
ui::ToolButton& MakeToolSeparator(ui::Form& form, ui::ToolBar& bar, std::string name,
                                  ui::ToolButtonStyle style = ui::ToolButtonStyle::Divider);

}  // namespace quelm::foundation
