// The ostrevo transit guide: the reference of the medium guides.
#include "foundation/fixed_width_text.h"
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
        {atLine(25), atColumn(22), 64, [](G g) { return g.row("NOTAS"); }},
        {atLine(25), atColumn(52), 64, [](G g) { return g.form.edSerie.text(); }},
        {atLine(25), atColumn(70), 64, [](G g) { return pageWeightText(g); }},
        {atLine(25), atColumn(90), 64, [](G g) { return pageQuantityText(g, 9); }},
        {atLine(25), atColumn(110), 64, [](G g) { return temperatureText(g); }},
        {atLine(35), atColumn(54), 16,
         [](G g) { return Copy(tickedElse(g, g.form.edtPontoEmbarque, g.row("PONTO_EMBARQUE")), 1, 21); }},
        {atLine(27), atColumn(90), 64,
         [](G g) { return tickedElse(g, g.form.edtRemetente, g.row("SIF_EMPRESA") + " - " + g.sender); }},
        {atLine(28), atColumn(25), 64,
         [](G g) {
             return tickedElse(g, g.form.edtMarca, g.row("NOME_FANTASIA") + " - S.I.F.: " + g.row("SIF_EMPRESA"));
         }},
        {atLine(28), atColumn(90), 64, [](G g) { return consigneeText(g); }},
        {atLine(29), atColumn(35), 64,
         [](G g) { return tickedElse(g, g.form.edtEstabelecimentoOrigem, g.row("ESTABELECIMENTO_ORIGEM")); }},
        {atLine(29), atColumn(90), 64,
         [](G g) { return tickedElse(g, g.form.edtEmbarcador, g.row("SIF_EMPRESA") + " - " + g.shipper); }},
        {atLine(30), atColumn(50), 64, [](G g) { return g.row("PLACA_VEICULO"); }},
        {atLine(30), atColumn(90), 64, [](G g) { return destinationText(g); }},
        {atLine(31), atColumn(35), 64, [](G g) { return sealTime(g.form); }, hasSealTime},
        {atLine(31), atColumn(90), 64, [](G g) { return sealAndSifText(g); }},
        {atLine(35), atColumn(91), 16, [](G g) { return dayText(g.documentDate); }},
        {atLine(35), atColumn(103), 16, [](G g) { return monthName(g.documentDate); }},
        {atLine(35), atColumn(132), 16, [](G g) { return yearText(g.documentDate, 2); }},
    };
    return table;
}

const MediumGuideLayout kLayout{
    .firstLine = 15,
    .linesPerPage = 10,
    .descriptionColumn = 6,
    .weightColumn = 70,
    .quantityColumn = 90,
    .quantityWidth = 9,
    .quantitySource = "QUANTIDADE",
    .kindColumn = 110,
    .kindSource = "NATUREZA_VOLUME",
    .asteriskCount = 74,
    .asteriskColumn = 6,
    .obsLabelColumn = 6,
    .obsLabelStyle = 64,
    .obsLineColumn = 12,
    .obsLineStyle = 64,
    .fit = ObservationFit::Justify,
    .fitWidth = 72,
    .documentDate = DocumentDate::TypedElseIssue,
    .footer = &footer(),
};

}  // namespace

void ImprimeGuiaTransitoOstrevo(TF_CertificadoInspecao*& form) { printMediumGuide(*form, kLayout); }

}  // namespace quelm::printing
