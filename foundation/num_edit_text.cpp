/*
 * Holds the number rules of the edit control as functions on plain text and caret state, without
 * touching the control. The key filter changes the state and answers whether the key is refused,
 * already carried out, or still to be typed by the caller into the changed state. Reading and
 * filtering take the decimal separator from the format settings at each call.
 */
#include "foundation/num_edit_text.h"

#include "platform/core/format.h"
#include "platform/core/format_settings.h"
#include "platform/core/text.h"

namespace quelm::foundation {

namespace {

char decimalSeparator() { return formatSettings().decimalSeparator; }

bool isDigit(char32_t key) { return key >= U'0' && key <= U'9'; }

bool allSelected(const NumEditState& state) {
    // An empty text counts as wholly selected, which lets "-" be typed as its first character.
    return state.selStart == 0 && state.selLength >= Length(state.text);
}

// "-" outside a whole selection: toggles the sign, keeping the caret's
// distance from the end of the text.
void toggleSign(NumEditState& state, const std::string& ownName) {
    const double value = NumEditTextValue(state.text, ownName);
    // In "123" with the caret at 1 the distance is 2, so "-123" gets the caret at 2, still after
    // the "1".
    const int fromEnd = Length(state.text) - state.selStart;
    if (value > 0)
        state.text = "-" + state.text;
    else if (value < 0)
        Delete(state.text, 1, 1);
    else
        return;
    // With the caret before the "-", removing the sign would give -1, hence the floor of 0.
    state.selStart = std::max(0, Length(state.text) - fromEnd);
    state.selLength = 0;
}

}  // namespace

double NumEditTextValue(const std::string& text, const std::string& ownName) {
    if (text == ownName) return 0.0;
    const char separator = decimalSeparator();
    // The leading zero makes an empty text read as 0 and ",5" as "0,5". With a comma separator,
    // "-1.234,5" collects "01234,5" and yields -1234.5.
    std::string digits = "0";
    bool separatorSeen = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c == separator && !separatorSeen) {
            digits += separator;
            separatorSeen = true;
        }
    }
    double value = StrToFloatDef(digits, 0.0);
    // A lone "-" collects no digit and stays a plain 0.
    if (digits != "0" && !text.empty() && text.front() == '-') value = -value;
    return value;
}

std::string NumEditText(double value, int decimals) { return FloatToStrFixed(value, decimals); }

std::string NumEditDisplayText(double value, int decimals, bool showSeparator) {
    return showSeparator ? FloatToStrNumber(value, decimals) : FloatToStrFixed(value, decimals);
}

NumEditKeyVerdict FilterNumEditKey(NumEditState& state, char32_t& key, int decimals,
                                   const std::string& ownName) {
    const char separator = decimalSeparator();
    // Written back through the reference, so the caller types the configured separator whichever
    // of the two was pressed.
    if (key == U',' || key == U'.') key = static_cast<char32_t>(separator);

    const bool isSeparator = key == static_cast<char32_t>(separator);
    const bool accepted = key == kCtrlC || key == kBackspace || key == kCtrlV || key == kCtrlX ||
                          isSeparator || key == U'-' || isDigit(key);
    if (!accepted) return NumEditKeyVerdict::Refuse;
    // A digit typed before the sign of "-5" would give something like "1-5"; only "-" is let
    // through there, to toggle the sign.
    if (NumEditTextValue(state.text, ownName) < 0 && state.selStart == 0 && state.selLength == 0 &&
        key != U'-')
        return NumEditKeyVerdict::Refuse;
    if (isSeparator && decimals == 0) return NumEditKeyVerdict::Refuse;

    if (key == U'-') {
        if (allSelected(state)) return NumEditKeyVerdict::Type;
        toggleSign(state, ownName);
        return NumEditKeyVerdict::Handled;
    }

    const int separatorPos = Pos(std::string(1, separator), state.text);  // 1-based, 0 when none
    if (isSeparator) {
        if (separatorPos > 0) {
            if (allSelected(state)) return NumEditKeyVerdict::Type;
            // The 1-based position of the separator equals the 0-based caret position just behind
            // it: in "12,34" both are 3.
            state.selStart = separatorPos;
            state.selLength = 0;
            return NumEditKeyVerdict::Handled;
        }
        // The digits after the caret become decimals, so the surplus is cut first: "123456" with
        // the caret at 2 and 2 decimals becomes "1234", and typing gives "12,34".
        if (Length(state.text) > state.selStart + decimals)
            state.text = Copy(state.text, 1, state.selStart + decimals);
        // The cut may have removed part of the selection.
        state.selLength = std::min(state.selLength, Length(state.text) - state.selStart);
        return NumEditKeyVerdict::Type;
    }

    // A digit or a control key in a decimal part that is already full.
    const bool fullDecimals = separatorPos > 0 && state.selLength == 0 &&
                              state.selStart >= separatorPos &&
                              Length(state.text) - separatorPos >= decimals;
    if (fullDecimals) {
        const bool atEnd = state.selStart >= Length(state.text);
        if (atEnd) return key == kBackspace ? NumEditKeyVerdict::Type : NumEditKeyVerdict::Refuse;
        // Dropping the last digit makes room for the new one: in "1,23" with the caret at 2,
        // typing 9 leaves "1,2" and then gives "1,92".
        if (isDigit(key)) Delete(state.text, Length(state.text), 1);
    }
    return NumEditKeyVerdict::Type;
}

}  // namespace quelm::foundation
