#pragma once
// The text rules of the numeric edit (TNumEdit): how its text reads as a
// number, how a number is written into it, and how typed keys are filtered so
// that the text stays a well-formed fixed-point number. The decimal separator
// is the one of the process's format settings.
#include <string>

namespace quelm::foundation {

// The value of an edit's text: 0 when the text equals the control's own
// name; otherwise "0" followed by every digit and the first decimal
// separator of the text (everything else skipped) read as a number, negated
// when that is not exactly "0" and the text begins with "-".
// "1.234,56" -> 1234.56, "12-" -> 12, ",5" -> 0.5, "1,2,3" -> 1.23, "" -> 0.
double NumEditTextValue(const std::string& text, const std::string& ownName);

// The text of a value while editing: fixed notation with decimals decimals,
// no thousands separators ("1234,50").
std::string NumEditText(double value, int decimals);

// The text shown while the control has no focus: with thousands separators
// when showSeparator ("1.234,50"), else as NumEditText.
std::string NumEditDisplayText(double value, int decimals, bool showSeparator);

// The editable state the key filter works on; positions count characters
// (the caret is selStart; selLength characters from it are selected).
struct NumEditState {
    std::string text;
    int selStart = 0;
    int selLength = 0;
};

// What becomes of a typed key.
enum class NumEditKeyVerdict {
    Refuse,  // beep and drop the key
    Handled, // the filter changed the state itself; the key is consumed
    Type,    // the edit's standard typing takes the (possibly replaced) key
};

// Control characters the filter accepts.
inline constexpr char32_t kCtrlC = 3, kBackspace = 8, kCtrlV = 22, kCtrlX = 24;

// Filters one typed key: "," and "." become the decimal separator; only
// Ctrl+C, Backspace, Ctrl+V, Ctrl+X, the separator, "-" and digits are
// accepted; "-" toggles the sign (unless all the text is selected); the
// separator moves the caret after an existing one, or trims the text to the
// caret plus decimals characters before it is typed; a digit in a full
// decimal part replaces the last decimal, or is refused at the end of the
// text. May change state and key.
NumEditKeyVerdict FilterNumEditKey(NumEditState& state, char32_t& key, int decimals,
                                   const std::string& ownName);

}  // namespace quelm::foundation
