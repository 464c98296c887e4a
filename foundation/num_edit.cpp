// TNumEdit: a single-line edit for a floating-point number.
#include "foundation/num_edit.h"

#include "foundation/num_edit_text.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/ui/beep.h"

namespace quelm::foundation {

namespace {

// Gives the names that parseAlignment reads back, so a new alignment must be added to both.
const char* alignmentName(TNumEdit::Alignment alignment) {
    switch (alignment) {
        case TNumEdit::Alignment::Left: return "Left";
        case TNumEdit::Alignment::Center: return "Center";
        case TNumEdit::Alignment::Right: break;
    }
    return "Right";
}

TNumEdit::Alignment parseAlignment(const std::string& text) {
    if (SameText(text, "Left")) return TNumEdit::Alignment::Left;
    if (SameText(text, "Right")) return TNumEdit::Alignment::Right;
    if (SameText(text, "Center")) return TNumEdit::Alignment::Center;
    // Raised before SetAlignment is reached, so an unknown name leaves the control's alignment
    // unchanged.
    throw EConvertError("'" + text + "' is not an alignment");
}

}  // namespace

TNumEdit::TNumEdit(Component* owner, std::string name) : CustomEdit(owner, std::move(name)) {}

double TNumEdit::GetValue() const { return NumEditTextValue(text(), this->name()); }

void TNumEdit::SetValue(double value) {
    // The text is the only place the value is kept, so digits beyond Decimals are lost: 1.234 with
    // 2 decimals reads back as 1.23.
    setText(NumEditText(value, decimals_));
    if (focused()) selectAll();
}

void TNumEdit::SetDecimals(uint8_t decimals) {
    // The value passes through the text, so lowering the count drops digits for good: 1.23 becomes
    // 1.2 with 1 decimal, and going back to 2 gives 1.20.
    const double value = GetValue();
    decimals_ = decimals;
    SetValue(value);
}

void TNumEdit::SetAlignment(Alignment alignment) {
    alignment_ = alignment;
    if (focused()) selectAll();
}

std::string TNumEdit::displayText() const {
    if (focused()) return text();
    // Formats from the value and leaves the stored text alone, so thousands separators do not get
    // into the text being edited.
    return NumEditDisplayText(GetValue(), decimals_, showSeparator_);
}

void TNumEdit::userClick(const std::string& part) {
    // Read before the inherited click, which may itself bring the focus. A click in a control that
    // already had it keeps the caret where the user put it.
    const bool wasFocused = focused();
    CustomEdit::userClick(part);
    if (!wasFocused) selectAll();
}

void TNumEdit::doEnter() {
    // Done before the inherited call, so an OnEnter handler already sees the normalized text. A
    // text equal to the control's name turns into a formatted 0 here.
    assignText(NumEditText(GetValue(), decimals_));
    CustomEdit::doEnter();
    selectAll();
}

bool TNumEdit::inRange(double value) const {
    // Both limits are inclusive, and a single nonzero one activates the other as 0: with MinValue
    // -10 and MaxValue 0, only -10 to 0 passes.
    return (MinValue == 0 && MaxValue == 0) || (MinValue <= value && value <= MaxValue);
}

bool TNumEdit::doExit() {
    if (inRange(GetValue())) return CustomEdit::doExit();
    // The handler replaces the beep but does not decide the outcome: even if it corrects the
    // value, this attempt fails and the next one checks again.
    if (OnOutOfRange)
        OnOutOfRange(this);
    else
        ui::Beep();
    selectAll();
    return false;
}

void TNumEdit::keyPress(char32_t& key) {
    // A read-only control bypasses the filter, which could otherwise change its text, as "-" does
    // when it toggles the sign.
    if (readOnly()) return CustomEdit::keyPress(key);
    // The filter works on a copy, so a refused key leaves the control's text and selection
    // untouched.
    NumEditState state{text(), selStart(), selLength()};
    switch (FilterNumEditKey(state, key, decimals_, name())) {
        case NumEditKeyVerdict::Refuse:
            ui::Beep();
            key = 0;
            return;
        case NumEditKeyVerdict::Handled:
            assignText(state.text);
            setSelStart(state.selStart);
            setSelLength(state.selLength);
            // The filter has already made the edit; a zero key keeps the character from being
            // typed as well.
            key = 0;
            return;
        case NumEditKeyVerdict::Type:
            // The filter may have shortened the text to make room and turned "," or "." into the
            // configured separator. Text comes first, then the caret, since the positions refer to
            // the new text and the inherited call types the key there.
            assignText(state.text);
            setSelStart(state.selStart);
            setSelLength(state.selLength);
            CustomEdit::keyPress(key);
            return;
    }
}

const ui::PropertyTable& TNumEdit::classProperties() {
    // Built once on first use and chained to the table of the base class.
    static const ui::PropertyTable table(
        &CustomEdit::classProperties(),
        {
            ui::Property{"Value",
                         [](const Component& c) {
                             return ui::propertyText(static_cast<const TNumEdit&>(c).GetValue());
                         },
                         [](Component& c, const std::string& v) {
                             static_cast<TNumEdit&>(c).SetValue(ui::propertyDouble(v));
                         }},
            ui::Property{"Decimals",
                         [](const Component& c) {
                             return ui::propertyText(int(static_cast<const TNumEdit&>(c).Decimals()));
                         },
                         [](Component& c, const std::string& v) {
                             const int decimals = ui::propertyInt(v);
                             // Checked before the cast, because a uint8_t would turn 256 into 0.
                             if (decimals < 0 || decimals > 255)
                                 throw EConvertError("'" + v + "' is not a count of decimals");
                             static_cast<TNumEdit&>(c).SetDecimals(static_cast<uint8_t>(decimals));
                         }},
            ui::Property{"Alignment",
                         [](const Component& c) {
                             return std::string(alignmentName(static_cast<const TNumEdit&>(c).alignment()));
                         },
                         [](Component& c, const std::string& v) {
                             static_cast<TNumEdit&>(c).SetAlignment(parseAlignment(v));
                         }},
            ui::property<TNumEdit>("ShowSeparator", &TNumEdit::ShowSeparator, &TNumEdit::SetShowSeparator),
            ui::Property{"MinValue",
                         [](const Component& c) { return ui::propertyText(static_cast<const TNumEdit&>(c).MinValue); },
                         [](Component& c, const std::string& v) {
                             // Stored without testing the current value, which is compared with
                             // the range only when the control is left.
                             static_cast<TNumEdit&>(c).MinValue = ui::propertyDouble(v);
                         }},
            ui::Property{"MaxValue",
                         [](const Component& c) { return ui::propertyText(static_cast<const TNumEdit&>(c).MaxValue); },
                         [](Component& c, const std::string& v) {
                             static_cast<TNumEdit&>(c).MaxValue = ui::propertyDouble(v);
                         }},
        });
    return table;
}

}  // namespace quelm::foundation
