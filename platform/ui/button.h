#pragma once
// Buttons. A push button takes the focus when clicked (so the control that
// had it exits first) and may carry a modal result for its form. Speed
// buttons and tool buttons never take the focus: clicking them leaves the
// focused control, and its pending typed text, where they are.
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/modal_result.h"

namespace quelm::ui {

class Button : public Control {
public:
    explicit Button(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }
    ModalResult modalResult() const { return modalResult_; }
    void setModalResult(ModalResult r) { modalResult_ = r; }
    // Sets the form's modal result when the button has one, then runs OnClick.
    void click() override;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "Button"; }

protected:
    bool dialogKey(Key key, ShiftState shift) override;  // Enter clicks the focused button
    void keyPress(char32_t& key) override;                // Space clicks it

private:
    ModalResult modalResult_ = ModalResult::None;
};

class SpeedButton : public Control {
public:
    explicit SpeedButton(Component* owner, std::string name = {});
    const Picture& glyph() const { return glyph_; }
    void setGlyph(Picture p) { glyph_ = std::move(p); }
    bool down() const { return down_; }
    // Pressing a grouped button releases the others of its group.
    void setDown(bool v);
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int v) { groupIndex_ = v; }
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool v) { allowAllUp_ = v; }
    bool flat() const { return flat_; }
    void setFlat(bool v) { flat_ = v; }
    // A grouped button goes down (or up again when all may be up), then OnClick runs.
    void click() override;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "SpeedButton"; }

private:
    Picture glyph_;
    bool down_ = false, allowAllUp_ = false, flat_ = false;
    int groupIndex_ = 0;
};

enum class ToolButtonStyle { Button, Check, Separator, Divider };

class ToolButton : public Control {
public:
    explicit ToolButton(Component* owner, std::string name = {});
    ToolButtonStyle style() const { return style_; }
    void setStyle(ToolButtonStyle s) { style_ = s; }
    bool down() const { return down_; }
    void setDown(bool v) { down_ = v; }
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int v) { imageIndex_ = v; }
    // Separators and dividers do nothing; a check button toggles; then OnClick runs.
    void click() override;
    void userClick(const std::string& part = {}) override;
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "ToolButton"; }

private:
    ToolButtonStyle style_ = ToolButtonStyle::Button;
    bool down_ = false;
    int imageIndex_ = -1;
};

}  // namespace quelm::ui
