#pragma once
// Print settings of the dot-matrix report: lines per inch, character pitch,
// and the style values that texts carry.
//
// A style value is a set of flags passed as a number. The low flags select
// attributes; the print-size group selects the pitch of the text. A text that
// carries no flag of the size group prints in the report's default pitch.
//
//   1 bold        2 italic      4 underline   8 expanded (double width)
//   16 10 cpi     32 12 cpi     64 17 cpi     128 20 cpi    256 15 cpi
//
// The four pitches of the printer settings (normal 10, condensed 12,
// condensed 17, condensed 20) take the flags 16 to 128 in that order; the
// printer's fifth pitch, 15 cpi, takes the last flag. So the body style 64
// prints at the 17 cpi of a 136-column form, and the date lines (16) at 10 cpi.
// When several size flags are set, the smallest flag wins.
#include <cstdint>

namespace quelm::dotmatrix {

// Lines per inch (`TamanhoQteLPP`).
enum class LinesPerInch : std::uint8_t { Seis = 0, Oito = 1 };

// Character pitch (`FonteTamanhoPadrao`): the printer settings' pitches in
// their order, then 15 cpi.
enum class Pitch : std::uint8_t { S10cpp = 0, S12cpp = 1, S17cpp = 2, S20cpp = 3, S15cpp = 4 };

// Style flags.
inline constexpr int StyleBold = 1;
inline constexpr int StyleItalic = 2;
inline constexpr int StyleUnderline = 4;
inline constexpr int StyleExpanded = 8;
inline constexpr int StyleSize10cpi = 16;
inline constexpr int StyleSize12cpi = 32;
inline constexpr int StyleSize17cpi = 64;
inline constexpr int StyleSize20cpi = 128;
inline constexpr int StyleSize15cpi = 256;

// How one text prints: its pitch and attributes.
struct PrintStyle {
    Pitch pitch = Pitch::S10cpp;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool expanded = false;
};

// The print style of a style value, with defaultPitch when the value carries
// no size flag. Flags outside the table above are ignored.
PrintStyle resolveStyle(int style, Pitch defaultPitch);

// Characters per inch of a pitch (condensed 17 is the printer's 120/7).
double charactersPerInch(Pitch pitch);
// Width of one character at the pitch in 1/120 inch (12, 10, 7, 6, 8).
int characterWidth120(Pitch pitch);
// Lines per inch as a number (6 or 8).
int linesPerInch(LinesPerInch lpi);

}  // namespace quelm::dotmatrix
