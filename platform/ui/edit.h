#pragma once
// Edit boxes. CustomEdit is the base of every single- and multi-line edit:
// the text, read-only, maximum length, character case, selection and caret,
// and the default typing rules. It is also the seam on which a numeric edit
// is built: a descendant filters keys (keyPress after the handlers), shows a
// formatted value while unfocused (displayText), rewrites its text on enter
// and may keep the focus on exit (doExit returning false).
#include <string>

#include "platform/ui/control.h"

namespace quelm::ui {

enum class CharCase { Normal, Upper, Lower };

class CustomEdit : public Control {
public:
    explicit CustomEdit(Component* owner, std::string name = {});
    bool isWindowed() const override { return true; }

    const std::string& text() const { return text_; }
    // Sets the text as code does: the character case applies, the caret goes
    // to the start, OnChange runs when the text changed. The maximum length
    // only limits typing.
    virtual void setText(std::string text);
    bool readOnly() const { return readOnly_; }
    virtual void setReadOnly(bool v) { readOnly_ = v; }
    // Most characters the user may type; 0 for no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int v) { maxLength_ = v; }
    CharCase charCase() const { return charCase_; }
    // Changes the case of the current text too.
    void setCharCase(CharCase c);
    // The echo character of a password box (0: none).
    char32_t passwordChar() const { return passwordChar_; }
    void setPasswordChar(char32_t c) { passwordChar_ = c; }

    // Caret and selection, in characters (0-based).
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int pos);  // collapses the selection at pos
    void setSelLength(int length);
    std::string selText() const;
    void selectAll();
    // The text changed since code last cleared the flag.
    bool modified() const { return modified_; }
    void setModified(bool v) { modified_ = v; }

    // What the box shows: the text itself (a descendant may show a
    // formatted value while it does not have the focus).
    virtual std::string displayText() const { return text_; }

    NotifyEvent onChange;

    // Replaces the whole text as a user typing it (focus first). Raises
    // quelm::Exception when the box is disabled, hidden, read-only or
    // refuses the change.
    void userType(const std::string& text) override;

    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "Edit"; }

protected:
    // Typing: Backspace, Ctrl+C/V/X with the clipboard, printable characters
    // replace the selection at the caret (within the maximum length).
    void keyPress(char32_t& key) override;
    // Called before the user changes the text; false refuses it (a beep).
    // Default: the box is not read-only.
    virtual bool beforeUserEdit() { return !readOnly_; }
    // Called after every change of the text; default runs OnChange.
    virtual void changed() { fire(onChange, this); }
    // Replaces the text without the character case or the caret rule.
    void assignText(std::string text);
    // Replaces the selection with typed characters (maximum length applies).
    void insertTyped(const std::u32string& typed);
    std::string applyCase(const std::string& text) const;

private:
    std::string text_;
    bool readOnly_ = false, modified_ = false;
    int maxLength_ = 0;
    CharCase charCase_ = CharCase::Normal;
    char32_t passwordChar_ = 0;
    int selStart_ = 0, selLength_ = 0;
};

// A plain single-line edit box.
class Edit : public CustomEdit {
public:
    using CustomEdit::CustomEdit;
    const char* kindName() const override { return "Edit"; }
};

// An edit box with an edit mask (kept as a property; the mask's literal
// characters are typed with the text).
class MaskEdit : public CustomEdit {
public:
    using CustomEdit::CustomEdit;
    const std::string& editMask() const { return editMask_; }
    void setEditMask(std::string mask) { editMask_ = std::move(mask); }
    const PropertyTable& properties() const override { return classProperties(); }
    static const PropertyTable& classProperties();
    const char* kindName() const override { return "MaskEdit"; }

private:
    std::string editMask_;
};

}  // namespace quelm::ui
