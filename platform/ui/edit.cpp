/*
 * Holds the text of an edit box and applies typing, clipboard keys, selection and character case
 * to it. Typed input from keyPress or userType passes through insertTyped, which enforces the
 * maximum length, and then through assignText, where the text is stored, the modified flag set and
 * the change announced. Code enters by setText, which skips the length limit. Caret and selection
 * count code points, not bytes, and are kept inside the text.
 */
#include "platform/ui/edit.h"

#include <algorithm>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/beep.h"
#include "platform/ui/clipboard.h"

namespace quelm::ui {

namespace {
int length(const std::string& s) { return static_cast<int>(ToCodePoints(s).size()); }
}  // namespace

CustomEdit::CustomEdit(Component* owner, std::string name) : Control(owner, std::move(name)) {
    setColor(Color::Window);
}

void CustomEdit::setText(std::string text) {
    assignText(applyCase(text));
    // Resets the caret even if the text was the same. It follows assignText, so a change handler
    // still sees the earlier selection, clamped to the new text.
    selStart_ = selLength_ = 0;
}

void CustomEdit::assignText(std::string text) {
    // Equal text leaves the modified flag alone and fires nothing, which also ends the recursion
    // when a change handler sets the same text again.
    if (text == text_) return;
    text_ = std::move(text);
    const int n = length(text_);
    // The start is limited first because the length depends on it: with start 5 and length 2, a
    // new text of 3 characters gives 3 and 0. This precedes changed(), so handlers see a valid
    // selection.
    selStart_ = std::min(selStart_, n);
    selLength_ = std::min(selLength_, n - selStart_);
    modified_ = true;
    changed();
}

std::string CustomEdit::applyCase(const std::string& text) const {
    switch (charCase_) {
        case CharCase::Upper: return AnsiUpperCase(text);
        case CharCase::Lower: return AnsiLowerCase(text);
        case CharCase::Normal: break;
    }
    return text;
}

void CustomEdit::setCharCase(CharCase c) {
    charCase_ = c;
    // Going through assignText instead of setText keeps the caret. Returning to Normal does not
    // bring back the earlier letters.
    assignText(applyCase(text_));
}

void CustomEdit::setSelStart(int pos) {
    selStart_ = std::clamp(pos, 0, length(text_));
    selLength_ = 0;
}

// Cut at the end of the text: with 10 characters and the caret at 7, asking for 5 selects 3.
void CustomEdit::setSelLength(int len) { selLength_ = std::clamp(len, 0, length(text_) - selStart_); }

std::string CustomEdit::selText() const {
    const auto points = ToCodePoints(text_);
    // Needs selStart_ within the text, as substr throws when the start lies past the end.
    return FromCodePoints(points.substr(selStart_, selLength_));
}

void CustomEdit::selectAll() {
    selStart_ = 0;
    selLength_ = length(text_);
}

void CustomEdit::insertTyped(const std::u32string& typed) {
    std::u32string points = ToCodePoints(text_);
    // The selection goes first so that its space can be reused: "abcdef" with two characters
    // selected and a limit of 6 leaves room for 2, so typing "xyz" inserts "xy". Text already over
    // the limit is not cut; it merely accepts nothing more.
    points.erase(selStart_, selLength_);
    std::u32string add = typed;
    if (maxLength_ > 0) {
        const int room = std::max(0, maxLength_ - int(points.size()));
        if (int(add.size()) > room) add.resize(room);
    }
    points.insert(selStart_, add);
    // Worked out before assignText, which may clamp selStart_ and run handlers. The result is
    // clamped again below because the case conversion or a handler may have changed the length.
    const int caret = selStart_ + int(add.size());
    assignText(applyCase(FromCodePoints(points)));
    selStart_ = std::min(caret, length(text_));
    selLength_ = 0;
}

void CustomEdit::keyPress(char32_t& key) {
    switch (key) {
        case 3:  // Ctrl+C
            // Copying changes no text, so beforeUserEdit is not asked and a read-only box still
            // allows it.
            if (passwordChar_ == 0 && selLength_ > 0) clipboard().setText(selText());
            return;
        case 22:  // Ctrl+V
            if (!beforeUserEdit()) return Beep();
            insertTyped(ToCodePoints(clipboard().text()));
            return;
        case 24:  // Ctrl+X
            if (!beforeUserEdit()) return Beep();
            if (selLength_ > 0) {
                clipboard().setText(selText());
                insertTyped(U"");
            }
            return;
        case 8: {  // Backspace
            if (!beforeUserEdit()) return Beep();
            // With nothing selected, the character before the caret becomes the selection and is
            // then replaced by nothing: caret 3 removes character 2 and ends at 2. At the start
            // nothing happens.
            if (selLength_ == 0 && selStart_ > 0) {
                --selStart_;
                selLength_ = 1;
            }
            if (selLength_ > 0) insertTyped(U"");
            return;
        }
        default:
            break;
    }
    if (key < 32) return;
    if (!beforeUserEdit()) {
        Beep();
        // Zeroing the key marks the refused character as used up for the caller.
        key = 0;
        return;
    }
    insertTyped(std::u32string(1, key));
}

void CustomEdit::userType(const std::string& text) {
    requireUsable();
    setFocus();
    if (!focused()) throw UserActionRefused(describe() + " could not take the focus");
    if (readOnly_) throw UserActionRefused(describe() + " is read-only");
    if (!beforeUserEdit()) throw UserActionRefused(describe() + " cannot be edited");
    // Selecting after setFocus covers whatever text the box holds once focused. The new text goes
    // in as one insertion, so keyPress does not see its characters, and an empty string clears the
    // box.
    selectAll();
    insertTyped(ToCodePoints(text));
}

const PropertyTable& CustomEdit::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        property<CustomEdit>("Text", &CustomEdit::text, &CustomEdit::setText),
        readOnlyProperty<CustomEdit>("DisplayText", &CustomEdit::displayText),
        property<CustomEdit>("ReadOnly", &CustomEdit::readOnly, &CustomEdit::setReadOnly),
        property<CustomEdit>("MaxLength", &CustomEdit::maxLength, &CustomEdit::setMaxLength),
        property<CustomEdit>("SelStart", &CustomEdit::selStart, &CustomEdit::setSelStart),
        property<CustomEdit>("SelLength", &CustomEdit::selLength, &CustomEdit::setSelLength),
        property<CustomEdit>("Modified", &CustomEdit::modified, &CustomEdit::setModified),
        Property{"CharCase",
                 [](const Component& c) {
                     switch (static_cast<const CustomEdit&>(c).charCase()) {
                         case CharCase::Upper: return std::string("Upper");
                         case CharCase::Lower: return std::string("Lower");
                         default: return std::string("Normal");
                     }
                 },
                 [](Component& c, const std::string& v) {
                     auto& e = static_cast<CustomEdit&>(c);
                     // Names match without regard to case, and an unknown one raises before the
                     // setting changes.
                     if (SameText(v, "Upper")) e.setCharCase(CharCase::Upper);
                     else if (SameText(v, "Lower")) e.setCharCase(CharCase::Lower);
                     else if (SameText(v, "Normal")) e.setCharCase(CharCase::Normal);
                     else throw EConvertError("'" + v + "' is not a character case");
                 }},
    });
    return table;
}

const PropertyTable& MaskEdit::classProperties() {
    static const PropertyTable table(&CustomEdit::classProperties(), {
        property<MaskEdit>("EditMask", &MaskEdit::editMask, &MaskEdit::setEditMask),
    });
    return table;
}

}  // namespace quelm::ui
