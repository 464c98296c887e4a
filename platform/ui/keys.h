#pragma once
// Keys as the forms see them: virtual key codes (Enter = 13, F3 = 114, Left =
// 37 ...), the shift state of a key-down event, short-cuts of menu items
// (a key plus modifiers) and key strokes as a script writes them ("Ctrl+Del",
// "Enter", "F3", "a").
#include <cstdint>
#include <optional>
#include <string>

namespace quelm::ui {

using Key = uint16_t;

namespace keys {
inline constexpr Key Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18,
                     Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
                     Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
                     F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118,
                     F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
}  // namespace keys

// Modifier keys held with a key.
struct ShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    constexpr bool operator==(const ShiftState&) const = default;
    // Exactly Ctrl held (no Shift, no Alt).
    constexpr bool onlyCtrl() const { return ctrl && !shift && !alt; }
    constexpr bool none() const { return !shift && !ctrl && !alt; }
};

// A menu short-cut: a key with its modifiers; key 0 means none.
struct ShortCut {
    Key key = 0;
    ShiftState shift;
    constexpr bool operator==(const ShortCut&) const = default;
    constexpr bool empty() const { return key == 0; }

    // "Ctrl+Del", "Alt+Enter", "Esc", "Ins", "F3", "Ctrl+S" ...
    std::string name() const;
    // Reads a short-cut written as name() writes it (names are case-insensitive;
    // "Escape", "Return", "Insert", "Delete" are accepted too); "" gives none.
    // EConvertError when the text is not a short-cut.
    static ShortCut parse(const std::string& text);
};

// One key stroke: the key, the modifiers and the character it types (none
// for keys such as F3, arrows, Insert or Delete, and for Alt combinations).
struct KeyStroke {
    Key key = 0;
    ShiftState shift;
    std::optional<char32_t> character;

    // A named key with modifiers ("Enter", "Ctrl+Del", "Shift+Tab", "F3") or a
    // single character ("a", ",", "5"), which types that character.
    // EConvertError when the text is neither.
    static KeyStroke parse(const std::string& text);
};

// The name of a key ("Enter", "F3", "A"); the decimal code for keys without a name.
std::string keyName(Key key);

}  // namespace quelm::ui
