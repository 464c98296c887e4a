#include "platform/ui/panel.h"

namespace quelm::ui {

Panel::Panel(Component* owner, std::string name) : Control(owner, std::move(name)) { setTabStop(false); }

GroupBox::GroupBox(Component* owner, std::string name) : Control(owner, std::move(name)) { setTabStop(false); }

ToolBar::ToolBar(Component* owner, std::string name) : Control(owner, std::move(name)) { setTabStop(false); }

void ToolBar::setButtonSize(int width, int height) {
    buttonWidth_ = width;
    buttonHeight_ = height;
}

const PropertyTable& ToolBar::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        readOnlyProperty<ToolBar>("ButtonWidth", &ToolBar::buttonWidth),
        readOnlyProperty<ToolBar>("ButtonHeight", &ToolBar::buttonHeight),
    });
    return table;
}

}  // namespace quelm::ui
