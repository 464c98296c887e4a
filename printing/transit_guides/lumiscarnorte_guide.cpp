// The lumiscarnorte transit guide, a medium guide on RDprint2 over the
// host's items as the host opened them: twelve lines a page from line 11,
// the footer block on lines 24 to 34 of every page, then the body
// observation, filled up with " X" and cut to the eight lines the memo
// shows, each line justified to 74 under "OBS:". The memo keeps the filled
// and cut text after a print that succeeds; the date is the day of printing.
#include "foundation/fixed_width_text.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "printing/common/form_state_on_failure.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"
#include "printing/transit_guides/medium_guide.h"
#include "quelm/certificate_form.h"

namespace quelm::printing {
namespace {

using G = const MediumGuide&;

constexpr int kObservationLines = 8;
constexpr int kFillerRepeats = 584;

bool hasOrigin(G g) { return !g.row("ESTABELECIMENTO_ORIGEM").empty(); }

const MediumGuideTable& footer() {
    static const MediumGuideTable table = {
        {atLine(24), atColumn(22), 64, [](G g) { return g.row("NOTAS"); }},
        {atLine(24), atColumn(52), 64, [](G g) { return g.form.edSerie.text(); }},
        {atLine(24), atColumn(76), 64, [](G g) { return pageWeightText(g); }},
        {atLine(24), atColumn(96), 64, [](G g) { return pageQuantityText(g, 10); }},
        {atLine(24), atColumn(116), 64, [](G g) { return g.form.edGrau1.text() + " " + g.form.edGrau2.text(); }},
        {atLine(26), atColumn(86), 64, [](G g) { return g.row("REMETENTE"); }},
        {atLine(27), atColumn(86), 64, [](G g) { return consigneeText(g); }},
        // Page footers inside the items place the origin at 24, the others at 30.
        {atLine(28), atColumn(24), 64, [](G g) { return g.row("ESTABELECIMENTO_ORIGEM"); },
         [](G g) { return g.printingItems && hasOrigin(g); }},
        {atLine(28), atColumn(30), 64, [](G g) { return g.row("ESTABELECIMENTO_ORIGEM"); },
         [](G g) { return !g.printingItems && hasOrigin(g); }},
        {atLine(28), atColumn(86), 64, [](G g) { return g.row("EMBARCADOR"); }},
        {atLine(29), atColumn(28), 64, [](G g) { return g.row("MEIO_TRANSPORTE"); }},
        {atLine(29), atColumn(86), 64, [](G g) { return destinationText(g); }},
        {atLine(30), atColumn(30), 64, [](G g) { return TimeToStr(g.form.AdrockDateTimeEdit3.time()); }},
        {atLine(30), atColumn(86), 64, [](G g) { return sealAndSifText(g); }},
        {atLine(31), atColumn(61), 64, [](G g) { return formatCopies(numEditValue(g.form.edVias)); }},
        {atLine(34), atColumn(78), 16, [](G g) { return dayText(g.documentDate); }},
        {atLine(34), atColumn(88), 16, [](G g) { return monthName(g.documentDate); }},
        {atLine(34), atColumn(128), 16, [](G g) { return yearText(g.documentDate, 2); }},
    };
    return table;
}

// Memo1 becomes its trimmed text followed by the " X" filler (also when it
// is empty), cut to the lines it shows.
void fillMemo(MediumGuide& g) {
    ui::Memo& memo = g.form.Memo1;
    memo.setText(Trim(memo.text()) + foundation::ReplicaTexto(" X", kFillerRepeats));
    memo.keepDisplayLines(kObservationLines);
}

const MediumGuideLayout kLayout{
    .firstLine = 11,
    .linesPerPage = 12,
    .descriptionColumn = 9,
    .weightColumn = 76,
    .quantityColumn = 97,
    .quantityWidth = 9,
    .quantitySource = "QUANTIDADE",
    .kindColumn = 110,
    .kindSource = "NATUREZA_VOLUME",
    .asteriskCount = 74,
    .asteriskColumn = 9,
    // "OBS:" before the line's text, so that both stay legible.
    .obsLabelColumn = 5,
    .obsLabelStyle = 16,
    .obsLineColumn = 9,
    .obsLineStyle = 16,
    .fit = ObservationFit::Justify,
    .fitWidth = 74,
    .documentDate = DocumentDate::Today,
    .footer = &footer(),
    .setsDefaultStyle = false,
    .keepsMemo = true,
    .steps =
        {
            .start = [](MediumGuide& g) { g.consignee = g.row("CONSIGNATARIO"); },
            .beforeObservation = fillMemo,
        },
};

}  // namespace

void ImprimeGuiaTransitoLumiscarnorte(TF_CertificadoInspecao*& form) {
    printRestoringFormOnFailure(*form, [&form] { printMediumGuide(*form, kLayout); });
}

}  // namespace quelm::printing
