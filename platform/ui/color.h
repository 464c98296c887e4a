#pragma once
// Colour as a named value: the system colours the forms set (window,
// button face, menu) and plain RGB colours (navy, green, red, the grid
// styles "$00CFCFCF" and "$00FFDFDF"). Names read back as they are written:
// a named colour by its name, any other by its "$00BBGGRR" code.
#include <cstdint>
#include <string>

namespace quelm::ui {

class Color {
public:
    // The code: 0x00BBGGRR for RGB colours, 0x800000nn for system colours.
    constexpr Color() = default;
    constexpr explicit Color(uint32_t code) : code_(code) {}

    static constexpr Color rgb(uint8_t r, uint8_t g, uint8_t b) {
        return Color(uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16);
    }

    // System colours.
    static const Color Window, WindowText, BtnFace, Menu, Highlight, GrayText, InfoBk;
    // Plain colours.
    static const Color Black, White, Navy, Green, Red, Blue, Yellow, Gray, Silver, Maroon;

    constexpr uint32_t code() const { return code_; }
    constexpr bool isSystem() const { return (code_ & 0xFF000000u) == 0x80000000u; }
    constexpr bool operator==(const Color&) const = default;

    // "Window", "BtnFace", "Navy", ... or "$00CFCFCF".
    std::string name() const;
    // Reads a name or a "$00BBGGRR" code (case-insensitive); EConvertError otherwise.
    static Color parse(const std::string& text);

private:
    uint32_t code_ = 0x80000005u;  // Window
};

inline constexpr Color Color::Window{0x80000005u};
inline constexpr Color Color::WindowText{0x80000008u};
inline constexpr Color Color::BtnFace{0x8000000Fu};
inline constexpr Color Color::Menu{0x80000004u};
inline constexpr Color Color::Highlight{0x8000000Du};
inline constexpr Color Color::GrayText{0x80000011u};
inline constexpr Color Color::InfoBk{0x80000018u};
inline constexpr Color Color::Black{0x000000u};
inline constexpr Color Color::White{0xFFFFFFu};
inline constexpr Color Color::Navy{0x800000u};
inline constexpr Color Color::Green{0x008000u};
inline constexpr Color Color::Red{0x0000FFu};
inline constexpr Color Color::Blue{0xFF0000u};
inline constexpr Color Color::Yellow{0x00FFFFu};
inline constexpr Color Color::Gray{0x808080u};
inline constexpr Color Color::Silver{0xC0C0C0u};
inline constexpr Color Color::Maroon{0x000080u};

}  // namespace quelm::ui
