// The saltorina transit guide: a medium guide on a taller page (68 lines at
// 8 lines per inch), counting volumes and packages, its footer block in the
// 20 cpi style with the plant's name and S.I.F. registration.
#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"
#include "printing/transit_guides/medium_guide.h"

namespace quelm::printing {
namespace {

using G = const MediumGuide&;

// The plant's S.I.F. registration, printed on every guide.
constexpr const char* kPlantSif = "3825";

bool hasSeal(G g) { return !g.row("NUMERO_LACRE").empty(); }

const MediumGuideTable& footer() {
    static const MediumGuideTable table = {
        {atLine(39), atColumn(19), 64, [](G g) { return g.row("NOTAS"); }},
        {atLine(39), atColumn(56), 64, [](G g) { return g.form.edSerie.text(); }},
        {atLine(39), atColumn(73), 64, [](G g) { return pageWeightText(g); }},
        {atLine(39), atColumn(95), 64, [](G g) { return pageQuantityText(g, 10); }},
        {atLine(42), atColumn(23), 128, [](G g) { return g.row("PONTO_EMBARQUE"); }},
        {atLine(42), atColumn(84), 128, [](G g) { return g.sender; }},
        {atLine(44), atColumn(23), 128, [](G) { return std::string("SALTORINA"); }},
        {atLine(44), atColumn(88), 128, [](G g) { return consigneeText(g); }},
        {atLine(46), atColumn(33), 128, [](G) { return std::string("S.I.F.: ") + kPlantSif; }},
        {atLine(46), atColumn(88), 128, [](G g) { return g.shipper; }},
        {atLine(48), atColumn(26), 128, [](G g) { return g.row("MEIO_TRANSPORTE"); }},
        {atLine(48), atColumn(84), 128, [](G g) { return destinationText(g); }},
        {atLine(50), atColumn(23), 128, [](G g) { return sealTime(g.form); }, hasSealTime},
        {atLine(50), atColumn(84), 128, [](G g) { return sealAndSifText(g); }, hasSeal},
        {atLine(51), atColumn(71), 64, [](G g) { return formatCopies(numEditValue(g.form.edVias)); }},
        {atLine(54), atColumn(66), 64, [](G g) { return Copy(g.row("CIDADE"), 1, 20); }},
        {atLine(54), atColumn(97), 64, [](G g) { return dayText(g.documentDate); }},
        {atLine(54), atColumn(107), 64, [](G g) { return monthName(g.documentDate); }},
        {atLine(54), atColumn(127), 64, [](G g) { return yearText(g.documentDate, 4); }},
    };
    return table;
}

const MediumGuideLayout kLayout{
    .firstLine = 19,
    .linesPerPage = 19,
    .lineCount = 68,
    .eightLinesPerInch = true,
    .descriptionColumn = 4,
    .weightColumn = 73,
    .quantityColumn = 95,
    .quantityWidth = 9,
    .quantitySource = "NUMERO_VOLUMES",
    .kindColumn = 115,
    .kindSource = "EMBALAGEM",
    .asteriskCount = 78,
    .asteriskColumn = 2,
    .obsLabelColumn = 4,
    .obsLabelStyle = 64,
    .obsLineColumn = 8,
    .obsLineStyle = 64,
    .fit = ObservationFit::Justify,
    .fitWidth = 74,
    .extendsUntrimmedMemo = true,
    .restoresMemoTrimmed = true,
    .clearsDiversos = true,
    .documentDate = DocumentDate::TypedElseBilling,
    .footer = &footer(),
};

}  // namespace

void ImprimeGuiaTransitoSaltorina(TF_CertificadoInspecao*& form) { printMediumGuide(*form, kLayout); }

}  // namespace quelm::printing
