#include "platform/dotmatrix/print_style.h"

namespace quelm::dotmatrix {

PrintStyle resolveStyle(int style, Pitch defaultPitch) {
    PrintStyle result;
    result.bold = (style & StyleBold) != 0;
    result.italic = (style & StyleItalic) != 0;
    result.underline = (style & StyleUnderline) != 0;
    result.expanded = (style & StyleExpanded) != 0;
    if (style & StyleSize10cpi) result.pitch = Pitch::S10cpp;
    else if (style & StyleSize12cpi) result.pitch = Pitch::S12cpp;
    else if (style & StyleSize17cpi) result.pitch = Pitch::S17cpp;
    else if (style & StyleSize20cpi) result.pitch = Pitch::S20cpp;
    else if (style & StyleSize15cpi) result.pitch = Pitch::S15cpp;
    else result.pitch = defaultPitch;
    return result;
}

int characterWidth120(Pitch pitch) {
    switch (pitch) {
        case Pitch::S10cpp: return 12;
        case Pitch::S12cpp: return 10;
        case Pitch::S17cpp: return 7;
        case Pitch::S20cpp: return 6;
        case Pitch::S15cpp: return 8;
    }
    return 12;
}

double charactersPerInch(Pitch pitch) { return 120.0 / characterWidth120(pitch); }

int linesPerInch(LinesPerInch lpi) { return lpi == LinesPerInch::Oito ? 8 : 6; }

}  // namespace quelm::dotmatrix
