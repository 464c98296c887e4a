#include "printing/transit_guides/lumiscar_guide_footer.h"

#include "platform/core/format.h"
#include "printing/common/print_values.h"
#include "quelm/certificate_form.h"

namespace quelm::printing {
namespace {

using G = const MediumGuide&;

std::string origin(G g) {
    const std::string origin = g.row("ESTABELECIMENTO_ORIGEM");
    return origin.empty() ? "S.I.F " + g.row("SIF") : origin;
}

}  // namespace

MediumGuideTable lumiscarGuideFooter(const LumiscarGuideFooter& cells) {
    const bool transfer = cells.transferEdits;
    // With CheckBox2 ticked (where the plant reads it), the transfer edit.
    const auto ticked = [transfer](G g, const ui::Edit& edit, const std::string& fallback) {
        return transfer ? tickedElse(g, edit, fallback) : fallback;
    };
    MediumGuideTable table = {
        {atLine(27), atColumn(18), 64, [](G g) { return g.row("NOTAS"); }},
        {atLine(27), atColumn(58), 64, [](G g) { return g.form.edSerie.text(); }},
        {atLine(27), atColumn(76), 64, [](G g) { return pageWeightText(g); }},
        {atLine(27), atColumn(96), 64, [](G g) { return pageQuantityText(g, 9); }},
        {atLine(27), atColumn(122), 64, [](G g) { return g.form.edGrau1.text() + " " + g.form.edGrau2.text(); }},
        {atLine(29), atColumn(28), 64,
         [ticked](G g) { return ticked(g, g.form.edtPontoEmbarque, g.row("PONTO_EMBARQUE")); }},
        {atLine(29), atColumn(84), 64, [ticked](G g) { return ticked(g, g.form.edtRemetente, g.sender); }},
        {atLine(31), atColumn(28), 64, [](G) { return std::string("CARIMBO OFICIAL"); }},
        {atLine(31), atColumn(84), 64, [](G g) { return consigneeText(g); }},
        {atLine(32), atColumn(35), 64, [ticked](G g) { return ticked(g, g.form.edtEstabelecimentoOrigem, origin(g)); }},
        {atLine(32), atColumn(86), 64, [ticked](G g) { return ticked(g, g.form.edtEmbarcador, g.shipper); }},
        {atLine(34), atColumn(33), 64, [](G g) { return g.row("MEIO_TRANSPORTE"); }},
        {atLine(34), atColumn(86), 64, [](G) { return std::string("DIVERSOS"); }, [](G g) { return g.form.Diversos; }},
        {atLine(34), atColumn(84), 64, [](G g) { return g.row("DESTINO"); }, [](G g) { return !g.form.Diversos; }},
        {atLine(35), atColumn(35), 64, [](G g) { return TimeToStr(g.form.AdrockDateTimeEdit3.time()); }},
        {atLine(35), atColumn(84), 64, [](G g) { return sealAndSifText(g); }},
    };
    if (cells.copiesAboveZero)
        table.push_back({atLine(37), atColumn(74), 64, [](G g) { return formatCopies(numEditValue(g.form.edVias)); },
                         [](G g) { return numEditValue(g.form.edVias) > 0; }});
    else
        table.push_back(
            {atLine(37), atColumn(74), 64, [](G g) { return formatCopies(numEditValue(g.form.edVias)); }});
    if (cells.city) table.push_back({atLine(39), atColumn(72), 64, [](G g) { return g.row("CIDADE"); }});
    table.push_back({atLine(39), atColumn(98), 16, [](G g) { return dayText(g.documentDate); }});
    table.push_back({atLine(39), atColumn(110), 16, [](G g) { return monthName(g.documentDate); }});
    table.push_back({atLine(39), atColumn(128), 16, [](G g) { return yearText(g.documentDate, 4); }});
    return table;
}

MediumGuideLayout lumiscarGuideLayout(const MediumGuideTable& footer) {
    return MediumGuideLayout{
        .firstLine = 12,
        .linesPerPage = 15,
        .descriptionColumn = 5,
        .weightColumn = 76,
        .quantityColumn = 96,
        .quantityWidth = 9,
        .quantitySource = "QUANTIDADE",
        .kindColumn = 115,
        .kindSource = "NATUREZA_VOLUME",
        .asteriskCount = 74,
        .asteriskColumn = 5,
        .obsLabelColumn = 5,
        .obsLabelStyle = 64,
        .obsLineColumn = 9,
        .obsLineStyle = 16,
        .fit = ObservationFit::Cut,
        .fitWidth = 74,  // the memo's width
        .documentDate = DocumentDate::Today,
        .footer = &footer,
        .setsDefaultStyle = false,
    };
}

}  // namespace quelm::printing
