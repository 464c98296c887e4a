// The ostrevo sanitary certificate, on RDprint1: ten body lines from line
// 15, observation lines without limit, the temperature line under the
// observation and a footer block with the totals in the final footer only.
#include "platform/core/text.h"
#include "printing/certificates/short_body_certificate.h"
#include "printing/certificates/short_body_print.h"
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"

namespace quelm::printing {
namespace {

using C = const ShortBodyCertificate&;

const ShortBodyTable& itemLine() {
    static const ShortBodyTable table = {
        {fromL(), atColumn(6), 64, [](C c) { return c.row("DESCRICAO"); }},
        {fromL(), atColumn(68), 64, [](C c) { return formatWeight(c.number("PESO"), 15); }},
        {fromL(), atColumn(92), 64, [](C c) { return formatQuantity(c.number("QUANTIDADE"), 10); }},
        {fromL(), atColumn(110), 64, [](C c) { return c.row("NATUREZA_VOLUME"); }},
    };
    return table;
}

bool finalFooter(C c) { return c.finalFooter; }

const ShortBodyTable& footer() {
    static const ShortBodyTable table = {
        {atLine(25), atColumn(22), 64, [](C c) { return c.row("NOTAS"); }},
        {atLine(25), atColumn(52), 64, [](C c) { return c.form.edSerie.text(); }},
        {atLine(25), atColumn(68), 64, [](C c) { return formatWeight(c.pageWeight(), 15); }, finalFooter},
        {atLine(25), atColumn(92), 64, [](C c) { return formatQuantity(c.pageQuantity(), 10); }, finalFooter},
        {atLine(27), atColumn(90), 64, [](C c) { return tickedElse(c, c.form.edtRemetente, c.sender); }},
        {atLine(28), atColumn(90), 64, [](C c) { return diversosElse(c, c.consignee); }},
        {atLine(28), atColumn(28), 64,
         [](C c) {
             return tickedElse(c, c.form.edtMarca, c.row("NOME_FANTASIA") + " - S.I.F.: " + c.row("SIF_EMPRESA"));
         }},
        {atLine(29), atColumn(35), 64,
         [](C c) { return tickedElse(c, c.form.edtEstabelecimentoOrigem, c.row("ESTABELECIMENTO_ORIGEM")); }},
        {atLine(29), atColumn(90), 64, [](C c) { return tickedElse(c, c.form.edtEmbarcador, c.shipper); }},
        {atLine(30), atColumn(52), 64, [](C c) { return c.row("PLACA_VEICULO"); }},
        {atLine(30), atColumn(90), 64, [](C c) { return diversosElse(c, c.row("DESTINO")); }},
        {atLine(31), atColumn(35), 64, [](C c) { return sealTime(c.form); },
         [](C c) { return !sealTime(c.form).empty(); }},
        {atLine(31), atColumn(90), 64, [](C c) { return c.row("NUMERO_LACRE"); }},
        {atLine(33), atColumn(71), kDefaultStyle, [](C c) { return formatCopies(numEditValue(c.form.edVias)); },
         [](C c) { return numEditValue(c.form.edVias) > 0; }},
        {atLine(35), atColumn(54), 16,
         [](C c) { return Copy(tickedElse(c, c.form.edtPontoEmbarque, c.row("PONTO_EMBARQUE")), 1, 21); }},
        {atLine(35), atColumn(92), 16, [](C c) { return dayText(c.issueDate); }},
        {atLine(35), atColumn(102), 16, [](C c) { return monthName(c.issueDate); }},
        {atLine(35), atColumn(132), 16, [](C c) { return yearText(c.issueDate, 2); }},
    };
    return table;
}

// Nothing unless the memo and the order's observation, each trimmed, make
// at least two characters; then the whole observation, slice after slice.
std::vector<std::string> observationSlices(C c) {
    const std::string orderObservation = c.form.Q_Pedidos.fieldByName("OBSERVACAO_CERTIFICADO").asString();
    if (Length(Trim(c.form.Memo1.text()) + Trim(orderObservation)) < 2) return {};
    return slicesUntilBlank(memoAndOrderObservation(c.form), 126);
}

const ShortBodyLayout kLayout{
    .report = firstReport,
    .settings = [](host::TF_CertificadoInspecao& form) { form.RDprint2.FonteTamanhoPadrao = dotmatrix::Pitch::S17cpp; },
    .firstLine = 15,
    .bodyLines = 10,
    .itemLine = &itemLine(),
    .footer = &footer(),
    .asterisks = {6, 16},
    .asteriskCount = 73,
    .observation = {6, 64},
    .marker = {124, 64},
    .markerOffset = 0,
    .start = startWithSifTexts,
    .closing = [](C c) { return c.form.Memo1.lineCount() >= 1 || !c.flow->bodyFull(); },
    .slices = observationSlices,
    .afterObservation =
        [](C c, ShortBodyPrint& flow) {
            queueLayoutText(flow.report, flow.line, 6, "Temp.: " + gradesOf(c), 64);
        },
};

}  // namespace

void ImprimeCertificadoSanitarioOstrevo(TF_CertificadoInspecao*& form) { printShortBodyCertificate(*form, kLayout); }

}  // namespace quelm::printing
