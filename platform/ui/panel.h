#pragma once
// Containers: panels, group boxes (which run OnEnter/OnExit when the focus
// moves into or out of them), bevels (a drawn line or frame) and tool bars.
#include "platform/ui/control.h"

namespace quelm::ui {

class Panel : public Control {
public:
    explicit Panel(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }
    const char* kindName() const override { return "Panel"; }
};

class GroupBox : public Control {
public:
    explicit GroupBox(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }
    const char* kindName() const override { return "GroupBox"; }
};

class Bevel : public Control {
public:
    using Control::Control;
    const char* kindName() const override { return "Bevel"; }
};

// A tool bar: a container of tool and speed buttons with a common button size.
class ToolBar : public Control {
public:
    explicit ToolBar(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }
    int buttonWidth() const { return buttonWidth_; }
    int buttonHeight() const { return buttonHeight_; }
    void setButtonSize(int width, int height);
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "ToolBar"; }

private:
    int buttonWidth_ = 23, buttonHeight_ = 22;
};

}  // namespace quelm::ui
