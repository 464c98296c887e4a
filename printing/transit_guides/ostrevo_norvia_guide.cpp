// The ostrevo_norvia transit guide: a medium guide with fourteen lines per
// page, its observation in the 10 cpi style and a shorter footer block.
#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"
#include "printing/transit_guides/medium_guide.h"

namespace quelm::printing {
namespace {

using G = const MediumGuide&;

const MediumGuideTable& footer() {
    static const MediumGuideTable table = {
        {atLine(30), atColumn(23), 64, [](G g) { return g.row("NOTAS"); }},
        {atLine(30), atColumn(53), 64, [](G g) { return g.form.edSerie.text(); }},
        {atLine(30), atColumn(66), 64, [](G g) { return pageWeightText(g); }},
        {atLine(30), atColumn(85), 64, [](G g) { return pageQuantityText(g, 10); }},
        {atLine(30), atColumn(108), 64, [](G g) { return temperatureText(g); }},
        {atLine(32), atColumn(88), 64,
         [](G g) { return tickedElse(g, g.form.edtRemetente, g.row("SIF_EMPRESA") + " - " + g.sender); }},
        {atLine(33), atColumn(88), 64, [](G g) { return consigneeText(g); }},
        {atLine(34), atColumn(90), 64,
         [](G g) { return tickedElse(g, g.form.edtEmbarcador, g.row("SIF_EMPRESA") + " - " + g.shipper); }},
        {atLine(35), atColumn(50), 64, [](G g) { return g.row("PLACA_VEICULO"); }},
        {atLine(35), atColumn(88), 64, [](G g) { return destinationText(g); }},
        {atLine(36), atColumn(35), 64, [](G g) { return sealTime(g.form); }, hasSealTime},
        {atLine(36), atColumn(88), 64, [](G g) { return sealAndSifText(g); }},
        {atLine(40), atColumn(75), 16, [](G g) { return dayText(g.documentDate); }},
        {atLine(40), atColumn(98), 16, [](G g) { return monthName(g.documentDate); }},
        {atLine(40), atColumn(125), 16, [](G g) { return yearText(g.documentDate, 4); }},
    };
    return table;
}

const MediumGuideLayout kLayout{
    .firstLine = 15,
    .linesPerPage = 14,
    .descriptionColumn = 4,
    .weightColumn = 66,
    .quantityColumn = 85,
    .quantityWidth = 9,
    .quantitySource = "QUANTIDADE",
    .kindColumn = 108,
    .kindSource = "NATUREZA_VOLUME",
    .asteriskCount = 74,
    .asteriskColumn = 4,
    .obsLabelColumn = 4,
    .obsLabelStyle = 16,
    .obsLineColumn = 10,
    .obsLineStyle = 16,
    .fit = ObservationFit::Justify,
    .fitWidth = 72,
    .restoresMemoTrimmed = true,
    .documentDate = DocumentDate::TypedElseIssue,
    .footer = &footer(),
};

}  // namespace

void ImprimeGuiaTransitoOstrevoNorvia(TF_CertificadoInspecao*& form) { printMediumGuide(*form, kLayout); }

}  // namespace quelm::printing
