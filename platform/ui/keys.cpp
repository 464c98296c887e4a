/*
 * Translates between key codes and their written names, for menu short-cuts and for scripted key
 * strokes. Both parsers first strip modifiers from the front of the text and then look up what
 * remains as a key name; text that fails the lookup raises EConvertError. Short-cuts stop there,
 * while key strokes also work out the character the key would type. Naming goes the other way,
 * from code to text, with one fixed spelling for each key.
 */
#include "platform/ui/keys.h"

#include <utility>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::ui {

namespace {

// Several spellings may share a key. The short forms that keyName() returns, such as BkSp or PgDn,
// must stay listed here, or parsing would refuse the names this code writes.
const std::pair<const char*, Key> kKeyNames[] = {
    {"BkSp", keys::Backspace}, {"Backspace", keys::Backspace}, {"Tab", keys::Tab},
    {"Enter", keys::Enter},    {"Return", keys::Enter},        {"Esc", keys::Escape},
    {"Escape", keys::Escape},  {"Space", keys::Space},         {"PgUp", keys::PageUp},
    {"PageUp", keys::PageUp},  {"PgDn", keys::PageDown},       {"PageDown", keys::PageDown},
    {"End", keys::End},        {"Home", keys::Home},           {"Left", keys::Left},
    {"Up", keys::Up},          {"Right", keys::Right},         {"Down", keys::Down},
    {"Ins", keys::Insert},     {"Insert", keys::Insert},       {"Del", keys::Delete},
    {"Delete", keys::Delete},
};

std::optional<Key> namedKey(const std::string& name) {
    for (const auto& [text, key] : kKeyNames)
        if (SameText(text, name)) return key;
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        // The leading zero gives stoi a digit to read even for a word such as "Foo", which becomes
        // 0 instead of throwing. The digit check below then refuses mixed text such as "F1x",
        // which stoi alone would read as 1. "F12" gives 112 + 12 - 1 = 123.
        const auto n = std::stoi("0" + name.substr(1));
        if (name.find_first_not_of("0123456789", 1) == std::string::npos && n >= 1 && n <= 12)
            return Key(keys::F1 + n - 1);
    }
    if (name.size() == 1) {
        const char c = name[0];
        // Letter keys use the upper-case code, so "a" and "A" both give 65.
        if (c >= 'a' && c <= 'z') return Key(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return Key(c);
    }
    return std::nullopt;
}

// Splits "Ctrl+Shift+Del" into modifiers and the key part. A lone "+" is a key.
std::pair<ShiftState, std::string> splitModifiers(const std::string& text) {
    ShiftState shift;
    std::string rest = text;
    for (;;) {
        const auto plus = rest.find('+');
        // A plus sign at the start or end is not a separator, so "Ctrl+" stays whole and the name
        // lookup refuses it.
        if (plus == std::string::npos || plus == 0 || plus + 1 >= rest.size()) break;
        const std::string mod = rest.substr(0, plus);
        if (SameText(mod, "Ctrl")) shift.ctrl = true;
        else if (SameText(mod, "Shift")) shift.shift = true;
        else if (SameText(mod, "Alt")) shift.alt = true;
        else break;
        // Modifiers may come in any order. An unknown one ends the loop and stays in the rest, so
        // "Foo+Del" fails the lookup as a whole.
        rest = rest.substr(plus + 1);
    }
    return {shift, rest};
}

// The order is fixed whatever order was parsed: "Ctrl+Shift+Del" is written back as
// "Shift+Ctrl+Del".
std::string modifierPrefix(ShiftState shift) {
    std::string out;
    if (shift.shift) out += "Shift+";
    if (shift.ctrl) out += "Ctrl+";
    if (shift.alt) out += "Alt+";
    return out;
}

}  // namespace

std::string keyName(Key key) {
    switch (key) {
        case keys::Backspace: return "BkSp";
        case keys::Tab: return "Tab";
        case keys::Enter: return "Enter";
        case keys::Escape: return "Esc";
        case keys::Space: return "Space";
        case keys::PageUp: return "PgUp";
        case keys::PageDown: return "PgDn";
        case keys::End: return "End";
        case keys::Home: return "Home";
        case keys::Left: return "Left";
        case keys::Up: return "Up";
        case keys::Right: return "Right";
        case keys::Down: return "Down";
        case keys::Insert: return "Ins";
        case keys::Delete: return "Del";
        default: break;
    }
    if (key >= keys::F1 && key <= keys::F12) return "F" + std::to_string(key - keys::F1 + 1);
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
    // A code such as 144 becomes "144", which the parsers do not accept as a key name.
    return std::to_string(key);
}

std::string ShortCut::name() const {
    if (empty()) return "";
    return modifierPrefix(shift) + keyName(key);
}

ShortCut ShortCut::parse(const std::string& text) {
    // Surrounding blanks are dropped for the lookup, but the error message quotes the text as
    // given.
    const std::string t = Trim(text);
    if (t.empty()) return {};
    auto [shift, rest] = splitModifiers(t);
    const auto key = namedKey(rest);
    if (!key) throw EConvertError("'" + text + "' is not a valid short-cut");
    return ShortCut{*key, shift};
}

KeyStroke KeyStroke::parse(const std::string& text) {
    if (text.empty()) throw EConvertError("empty key stroke");
    // Counting code points rather than bytes lets one non-ASCII character qualify as a single
    // character. The text is not trimmed, since a lone space is a valid stroke.
    const auto points = ToCodePoints(text);
    if (points.size() == 1) {
        // A single character types itself; letters and digits also carry their key code.
        KeyStroke stroke;
        const char32_t c = points[0];
        stroke.character = c;
        // "A" becomes key 65 with Shift held, and "a" the same key without it. A character outside
        // these ranges, such as a comma, keeps key 0 and carries only its character.
        if (c >= 'a' && c <= 'z') stroke.key = Key(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z') stroke.key = Key(c), stroke.shift.shift = true;
        else if (c >= '0' && c <= '9') stroke.key = Key(c);
        else if (c == ' ') stroke.key = keys::Space;
        return stroke;
    }
    auto [shift, rest] = splitModifiers(text);
    const auto key = namedKey(rest);
    if (!key) throw EConvertError("'" + text + "' is not a valid key");
    KeyStroke stroke{*key, shift, std::nullopt};
    if (shift.alt) return stroke;  // Alt combinations type nothing
    switch (*key) {
        case keys::Enter: stroke.character = U'\r'; break;
        case keys::Escape: stroke.character = char32_t(27); break;
        case keys::Backspace: stroke.character = char32_t(8); break;
        case keys::Tab: stroke.character = U'\t'; break;
        case keys::Space: stroke.character = U' '; break;
        default:
            if (*key >= 'A' && *key <= 'Z') {
                // Ctrl is tested before Shift, so Ctrl+Shift+C also types 3.
                if (shift.ctrl) stroke.character = char32_t(*key - 'A' + 1);  // Ctrl+C = 3
                else stroke.character = shift.shift ? char32_t(*key) : char32_t(*key - 'A' + 'a');
            } else if (*key >= '0' && *key <= '9' && !shift.ctrl) {
                // Shift does not change a digit's character: "Shift+5" types "5". With Ctrl a
                // digit types nothing.
                stroke.character = char32_t(*key);
            }
    }
    return stroke;
}

}  // namespace quelm::ui
