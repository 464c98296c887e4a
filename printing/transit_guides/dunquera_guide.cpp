// The dunquera transit guide: a medium guide dated with the billing date,
// whose footer reads the sender and shipper of the current row and prints
// the plant's own S.I.F. registration beside its name.
#include "foundation/fixed_width_text.h"
#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"
#include "printing/transit_guides/medium_guide.h"

namespace quelm::printing {
namespace {

using G = const MediumGuide&;

// The plant's S.I.F. registration, printed on every guide.
constexpr const char* kPlantSif = "2517";

const MediumGuideTable& footer() {
    static const MediumGuideTable table = {
        {atLine(24), atColumn(25), 64, [](G g) { return g.row("NOTAS"); }},
        {atLine(24), atColumn(52), 64, [](G g) { return g.form.edSerie.text(); }},
        {atLine(24), atColumn(70), 64, [](G g) { return pageWeightText(g); }},
        {atLine(24), atColumn(90), 64, [](G g) { return pageQuantityText(g, 9); }},
        {atLine(24), atColumn(110), 64, [](G g) { return temperatureText(g); }},
        {atLine(27), atColumn(31), 64,
         [](G g) {
             return Copy(tickedAndFilledElse(g, g.form.edtPontoEmbarque, g.row("PONTO_EMBARQUE")), 1, 21);
         }},
        {atLine(27), atColumn(90), 64,
         [](G g) { return tickedAndFilledElse(g, g.form.edtRemetente, g.row("REMETENTE")); }},
        {atLine(28), atColumn(25), 64,
         [](G g) {
             return tickedAndFilledElse(g, g.form.edtMarca, std::string("DUNQUERA - S.I.F.: ") + kPlantSif);
         }},
        {atLine(28), atColumn(90), 64, [](G g) { return consigneeText(g); }},
        {atLine(29), atColumn(35), 64,
         [](G g) {
             return tickedAndFilledElse(g, g.form.edtEstabelecimentoOrigem, g.row("ESTABELECIMENTO_ORIGEM"));
         }},
        {atLine(29), atColumn(90), 64,
         [](G g) { return tickedAndFilledElse(g, g.form.edtEmbarcador, g.row("EMBARCADOR")); }},
        {atLine(30), atColumn(50), 64, [](G g) { return g.row("PLACA_VEICULO"); }},
        {atLine(30), atColumn(90), 64, [](G g) { return destinationText(g); }},
        {atLine(31), atColumn(39), 64, [](G g) { return sealTime(g.form); }, hasSealTime},
        {atLine(31), atColumn(90), 64, [](G g) { return sealAndSifText(g); }},
        {atLine(32), atColumn(80), 64, [](G g) { return g.form.edVias.text(); }},
        {atLine(35), atColumn(33), 16,
         [](G g) { return foundation::AlinhaDireita(g.form.Q_Empresa.fieldByName("CIDADE").asString(), 30); }},
        {atLine(35), atColumn(88), 16, [](G g) { return dayText(g.documentDate); }},
        {atLine(35), atColumn(99), 16, [](G g) { return monthName(g.documentDate); }},
        {atLine(35), atColumn(126), 16, [](G g) { return yearText(g.documentDate, 2); }},
    };
    return table;
}

const MediumGuideLayout kLayout{
    .firstLine = 14,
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
    .fit = ObservationFit::Cut,
    .fitWidth = 72,
    .typedCaptures = false,
    .documentDate = DocumentDate::Billing,
    .footer = &footer(),
};

}  // namespace

void ImprimeGuiaTransitoDunquera(TF_CertificadoInspecao*& form) { printMediumGuide(*form, kLayout); }

}  // namespace quelm::printing
