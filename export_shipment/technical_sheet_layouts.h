#pragma once
// The layouts of the product technical sheet's main report, as data: which
// sections each layout prints, what the sections follow, and which section
// queries it opens. TF_RFichaTecnica::AbreSecoesLayout applies them.
//
// Layout letters: "C" commercial, "E" export, "F" factory, "P" research and
// development ("I", the fiscal sheet, is another report).
#include <string>
#include <vector>

namespace quelm::export_shipment {

struct SheetLayout {
    char letter;
    bool productRegion;    // rgDescricao: the type and industrial descriptions
    bool languages;        // srIdiomas: the descriptions per language (at the section's top without the region)
    bool nutrition;        // rgNutricional
    const char* characteristicsFollow;  // the section rgCaracteristicas follows
    bool materials;        // srEmbalagemPrimaria and srEmbalagemSecundaria: the packaging materials lists
    bool revision;         // rgRevisao
    std::vector<std::string> queries;   // the section queries opened (Q_Produto is always reopened)
};

// The layout of a letter; nullptr for any other letter.
const SheetLayout* FindSheetLayout(char letter);

// Every section query of the main report (closed before a layout opens its own).
const std::vector<std::string>& SheetSectionQueries();

// The printed height in inches of text laid out in lines of lineLength
// characters, lineHeight inches each: for each line between line breaks
// (CR LF, LF or CR) the ceiling of its length / lineLength; an empty line
// adds nothing.
double SheetTextHeight(const std::string& text, int lineLength, double lineHeight);

// The sheet's descriptive texts: lines of 150 characters, 0,1667 in high;
// the frame is 0,0937 in taller than its text and the next element starts
// 0,15 in below the frame.
inline constexpr int kSheetMemoLineLength = 150;
inline constexpr double kSheetMemoLineHeight = 0.1667;
inline constexpr double kSheetFrameMargin = 0.0937;
inline constexpr double kSheetFrameGap = 0.15;

// Where a descriptive section's text, frame and next element go.
struct DescriptionPlacement {
    bool shown;          // false: text and frame hidden
    double textHeight;   // 0 when hidden
    double frameHeight;  // 0 when hidden
    double nextTop;      // the top of the element after the frame
};

// An empty (or blank) text hides text and frame and the next element takes
// the frame's top; otherwise the text's height by SheetTextHeight with the
// sheet's line (kSheetMemoLineHeight when that gives nothing), the frame
// kSheetFrameMargin taller, the next element kSheetFrameGap below it.
DescriptionPlacement PlaceDescription(const std::string& text, double frameTop);

}  // namespace quelm::export_shipment
