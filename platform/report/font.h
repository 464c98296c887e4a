#pragma once
// Text appearance shared by the report model and its rendered pages.
#include <cstdint>
#include <string>

namespace quelm::report {

// An RGB colour, 0xRRGGBB.
struct Colour {
    uint32_t rgb = 0x000000;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0x000000};
inline constexpr Colour kWhite{0xFFFFFF};

struct Font {
    // A fontconfig family name; "Arial" and the like resolve to whatever the
    // system offers for them.
    std::string family = "DejaVu Sans";
    double size = 10.0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Colour colour = kBlack;
    bool operator==(const Font&) const = default;
};

enum class TextAlignment { Left, Center, Right };

}  // namespace quelm::report
