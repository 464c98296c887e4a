// The layouts of the product technical sheet (TF_RFichaTecnica).
#include "export_shipment/technical_sheet_layouts.h"

#include <cmath>

#include "platform/core/text.h"

namespace quelm::export_shipment {

namespace {

// Layouts() and SheetSectionQueries() copy these lists on their first call, so that call must come
// after this file's globals are constructed.
const std::vector<std::string> kStandards{"Q_PadraoQualidade", "Q_PadraoMicrobiologico"};
const std::vector<std::string> kPictures{"Q_ImagensProduto", "Q_ImagensEmbalagemPrimaria",
                                         "Q_ImagensEmbalagemSecundaria"};

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The values follow the field order of SheetLayout. Flags and queries must agree: 'E' sets
// languages and lists Q_DescricaoIdiomas, the others set nutrition and list
// Q_InformacaoNutricional.
const std::vector<SheetLayout>& Layouts() {
    static const std::vector<SheetLayout> layouts{
        {'C', true, false, true, "rgNutricional", false, false,
         Joined({kStandards, {"Q_InformacaoNutricional"}, kPictures})},
        {'E', false, true, false, "rgPadroes", false, false,
         Joined({kStandards, {"Q_DescricaoIdiomas"}, kPictures})},
        {'F', true, false, true, "rgNutricional", true, false,
         Joined({kStandards, {"Q_InformacaoNutricional"}, kPictures,
                 {"Q_EmbalagemPrimaria", "Q_EmbalagemSecundaria"}})},
        {'P', true, false, true, "rgNutricional", true, true,
         Joined({kStandards, {"Q_InformacaoNutricional"}, kPictures,
                 {"Q_EmbalagemPrimaria", "Q_EmbalagemSecundaria", "Q_Revisao"}})},
    };
    return layouts;
}

}  // namespace

// The pointer leads into the static table, so it stays valid and the caller must not free it.
const SheetLayout* FindSheetLayout(char letter) {
    for (const SheetLayout& layout : Layouts())
        if (layout.letter == letter) return &layout;
    return nullptr;
}

// Must contain each query named in Layouts(); one left out would not be closed when the next
// layout or product begins.
const std::vector<std::string>& SheetSectionQueries() {
    static const std::vector<std::string> queries =
        Joined({kStandards, {"Q_DescricaoIdiomas", "Q_InformacaoNutricional"}, kPictures,
                {"Q_EmbalagemPrimaria", "Q_EmbalagemSecundaria", "Q_Revisao"}});
    return queries;
}

// lineLength is a divisor and must be above 0. With 150 per line, 301 characters, an empty line
// and 20 characters give 3 + 0 + 1 = 4 lines, or 0.6668 at 0.1667 each.
double SheetTextHeight(const std::string& text, int lineLength, double lineHeight) {
    long lines = 0;
    std::string line;
    auto take = [&] {
        lines += static_cast<long>(std::ceil(static_cast<double>(Length(line)) / lineLength));
        line.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            take();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // The last line has no break after it and is counted here.
    take();
    return static_cast<double>(lines) * lineHeight;
}

// For 20 characters and frameTop 1, the text is 0.1667 high, the frame 0.2604, and the next
// element starts at 1.4104.
DescriptionPlacement PlaceDescription(const std::string& text, double frameTop) {
    if (Trim(text).empty()) return {false, 0, 0, frameTop};
    double height = SheetTextHeight(text, kSheetMemoLineLength, kSheetMemoLineHeight);
    if (height <= 0) height = kSheetMemoLineHeight;
    const double frame = height + kSheetFrameMargin;
    return {true, height, frame, frameTop + frame + kSheetFrameGap};
}

}  // namespace quelm::export_shipment
