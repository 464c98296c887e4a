// The ostrevo norvia sanitary certificate, on RDprint2: fourteen body lines
// from line 15, up to three observation lines, the page totals in every
// footer and a four-digit year.
#include "platform/core/text.h"
#include "printing/certificates/short_body_certificate.h"
#include "printing/certificates/short_body_print.h"
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"

namespace quelm::printing {
namespace {

using C = const ShortBodyCertificate&;

constexpr int kSliceWidth = 126;
constexpr int kTextColumn = 4;

const ShortBodyTable& itemLine() {
    static const ShortBodyTable table = {
        {fromL(), atColumn(4), 64, [](C c) { return c.row("DESCRICAO"); }},
        {fromL(), atColumn(66), 64, [](C c) { return formatWeight(c.number("PESO"), 15); }},
        {fromL(), atColumn(85), 64, [](C c) { return formatQuantity(c.number("QUANTIDADE"), 10); }},
        {fromL(), atColumn(108), 64, [](C c) { return c.row("NATUREZA_VOLUME"); }},
    };
    return table;
}

const ShortBodyTable& footer() {
    static const ShortBodyTable table = {
        {atLine(30), atColumn(23), 64, [](C c) { return c.row("NOTAS"); }},
        {atLine(30), atColumn(53), 64, [](C c) { return c.form.edSerie.text(); }},
        {atLine(30), atColumn(66), 64, [](C c) { return formatWeight(c.pageWeight(), 15); }},
        {atLine(30), atColumn(85), 64, [](C c) { return formatQuantity(c.pageQuantity(), 10); }},
        {atLine(32), atColumn(88), 64, [](C c) { return tickedElse(c, c.form.edtRemetente, c.sender); }},
        {atLine(33), atColumn(88), 64, [](C c) { return diversosElse(c, c.consignee); }},
        {atLine(34), atColumn(36), 64,
         [](C c) { return tickedElse(c, c.form.edtEstabelecimentoOrigem, c.row("ESTABELECIMENTO_ORIGEM")); }},
        {atLine(34), atColumn(88), 64, [](C c) { return tickedElse(c, c.form.edtEmbarcador, c.shipper); }},
        {atLine(35), atColumn(50), 64, [](C c) { return c.row("PLACA_VEICULO"); }},
        {atLine(35), atColumn(88), 64, [](C c) { return diversosElse(c, c.row("DESTINO")); }},
        {atLine(36), atColumn(35), 64, [](C c) { return sealTime(c.form); },
         [](C c) { return !sealTime(c.form).empty(); }},
        {atLine(36), atColumn(88), 64, [](C c) { return c.row("NUMERO_LACRE"); }},
        {atLine(40), atColumn(75), 16, [](C c) { return dayText(c.issueDate); }},
        {atLine(40), atColumn(98), 16, [](C c) { return monthName(c.issueDate); }},
        {atLine(40), atColumn(125), 16, [](C c) { return yearText(c.issueDate, 4); }},
    };
    return table;
}

// After a third observation slice the bare temperature, then the
// "Temp.: " line, which does not move the line counter.
void temperatureLines(C c, ShortBodyPrint& flow) {
    if (Length(c.observation) > 2 * kSliceWidth) {
        queueLayoutText(flow.report, flow.line, kTextColumn, gradesOf(c), 64);
        ++flow.line;
    }
    queueLayoutText(flow.report, flow.line, kTextColumn, "Temp.: " + gradesOf(c), 64);
}

const ShortBodyLayout kLayout{
    .report = secondReport,
    .settings = [](host::TF_CertificadoInspecao& form) { form.RDprint2.FonteTamanhoPadrao = dotmatrix::Pitch::S17cpp; },
    .firstLine = 15,
    .bodyLines = 14,
    .itemLine = &itemLine(),
    .footer = &footer(),
    .asterisks = {kTextColumn, 16},
    .asteriskCount = 73,
    .observation = {kTextColumn, 64},
    .marker = {122, 64},
    .markerOffset = 0,
    .start =
        [](ShortBodyCertificate& c) {
            startWithSifTexts(c);
            c.observation = memoAndOrderObservation(c.form);
        },
    .closing = [](C c) { return !c.observation.empty() || !c.flow->bodyFull(); },
    .slices = [](C c) { return threeSlices(c.observation, Length(c.observation), kSliceWidth); },
    .afterObservation = temperatureLines,
};

}  // namespace

void ImprimeCertificadoSanitarioOstrevoNorvia(TF_CertificadoInspecao*& form) {
    printShortBodyCertificate(*form, kLayout);
}

}  // namespace quelm::printing
