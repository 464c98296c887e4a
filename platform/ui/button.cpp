#include "platform/ui/button.h"

#include "platform/core/exceptions.h"
#include "platform/ui/form.h"

namespace quelm::ui {

Button::Button(Component* owner, std::string name) : Control(owner, std::move(name)) {}

void Button::click() {
    if (modalResult_ != ModalResult::None)
        if (Form* form = parentForm()) form->setModalResult(modalResult_);
    Control::click();
}

bool Button::dialogKey(Key key, ShiftState shift) {
    if (key != keys::Enter || !shift.none() || !focused()) return false;
    click();
    return true;
}

void Button::keyPress(char32_t& key) {
    if (key == U' ') {
        key = 0;
        click();
    }
}

const PropertyTable& Button::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        Property{"ModalResult",
                 [](const Component& c) { return modalResultName(static_cast<const Button&>(c).modalResult()); },
                 [](Component& c, const std::string& v) { static_cast<Button&>(c).setModalResult(parseModalResult(v)); }},
    });
    return table;
}

SpeedButton::SpeedButton(Component* owner, std::string name) : Control(owner, std::move(name)) {}

void SpeedButton::setDown(bool v) {
    down_ = v;
    if (!v || groupIndex_ == 0 || !parent()) return;
    for (Control* sibling : parent()->controls())
        if (auto* b = dynamic_cast<SpeedButton*>(sibling); b && b != this && b->groupIndex_ == groupIndex_)
            b->down_ = false;
}

void SpeedButton::click() {
    if (groupIndex_ != 0) setDown(allowAllUp_ ? !down_ : true);
    Control::click();
}

const PropertyTable& SpeedButton::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        property<SpeedButton>("Down", &SpeedButton::down, &SpeedButton::setDown),
        property<SpeedButton>("GroupIndex", &SpeedButton::groupIndex, &SpeedButton::setGroupIndex),
        Property{"Glyph", [](const Component& c) { return static_cast<const SpeedButton&>(c).glyph().source; }, {}},
    });
    return table;
}

ToolButton::ToolButton(Component* owner, std::string name) : Control(owner, std::move(name)) {}

void ToolButton::click() {
    if (style_ == ToolButtonStyle::Separator || style_ == ToolButtonStyle::Divider) return;
    if (style_ == ToolButtonStyle::Check) down_ = !down_;
    Control::click();
}

void ToolButton::userClick(const std::string& part) {
    if (style_ == ToolButtonStyle::Separator || style_ == ToolButtonStyle::Divider)
        throw UserActionRefused(describe() + " is a separator");
    Control::userClick(part);
}

const PropertyTable& ToolButton::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        property<ToolButton>("Down", &ToolButton::down, &ToolButton::setDown),
        property<ToolButton>("ImageIndex", &ToolButton::imageIndex, &ToolButton::setImageIndex),
    });
    return table;
}

}  // namespace quelm::ui
