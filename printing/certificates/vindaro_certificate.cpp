// The vindaro sanitary certificate, on RDprint1 set to 44 lines of 94
// columns at 10 cpi: ten body lines from line 12, up to three observation
// lines of 86 characters, the plant's fixed brand in every footer, and the
// billing date in the date line when no issue date is typed.
#include "platform/core/text.h"
#include "printing/certificates/short_body_certificate.h"
#include "printing/certificates/short_body_print.h"
#include "printing/common/billing_date.h"
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"

namespace quelm::printing {
namespace {

using C = const ShortBodyCertificate&;

constexpr int kSliceWidth = 86;
constexpr int kImp = kDefaultStyle;

const ShortBodyTable& itemLine() {
    static const ShortBodyTable table = {
        {fromL(), atColumn(4), 64, [](C c) { return Copy(c.row("DESCRICAO"), 1, 50); }},
        {fromL(), atColumn(55), kImp, [](C c) { return formatWeight(c.number("PESO"), 10); }},
        {fromL(), atColumn(66), kImp, [](C c) { return formatQuantity(c.number("QUANTIDADE"), 7); }},
        {fromL(), atColumn(78), kImp, [](C c) { return c.row("NATUREZA_VOLUME"); }},
    };
    return table;
}

const ShortBodyTable& footer() {
    static const ShortBodyTable table = {
        {atLine(24), atColumn(12), kImp, [](C c) { return c.row("NOTAS"); }},
        {atLine(24), atColumn(45), kImp, [](C c) { return c.form.edSerie.text(); }},
        {atLine(24), atColumn(75), kImp, gradesOf},
        {atLine(26), atColumn(18), kImp, [](C c) { return c.sender; }},
        {atLine(26), atColumn(56), kImp, [](C c) { return diversosElse(c, c.consignee); }},
        {atLine(27), atColumn(17), kImp, [](C c) { return "VINDARO - SIF " + c.row("SIF"); }},
        {atLine(28), atColumn(23), kImp, [](C) { return std::string("VINDARO"); }},
        {atLine(28), atColumn(56), kImp, [](C c) { return c.form.Q_Empresa.fieldByName("NOME_EMPRESA").asString(); }},
        {atLine(29), atColumn(18), kImp, [](C c) { return c.row("PLACA_VEICULO"); }},
        {atLine(29), atColumn(53), kImp, [](C c) { return diversosElse(c, c.row("DESTINO")); }},
        {atLine(30), atColumn(24), kImp, [](C c) { return sealTime(c.form); },
         [](C c) { return !sealTime(c.form).empty(); }},
        {atLine(31), atColumn(13), kImp, [](C c) { return c.row("NUMERO_LACRE"); }},
        // The copies as typed, without the two-digit mask of other plants.
        {atLine(32), atColumn(55), kImp, [](C c) { return c.form.edVias.text(); },
         [](C c) { return numEditValue(c.form.edVias) > 0; }},
        {atLine(34), atColumn(47), 64, [](C c) { return Copy(c.row("PONTO_EMBARQUE"), 1, 21); }},
        {atLine(34), atColumn(66), kImp, [](C c) { return dayText(c.issueDate); }},
        {atLine(34), atColumn(71), kImp, [](C c) { return monthName(c.issueDate); }},
        {atLine(34), atColumn(89), kImp, [](C c) { return yearText(c.issueDate, 2); }},
    };
    return table;
}

// The typed issue date, else the company's billing date; the typed sender
// and consignee, else those of the first row; the observation.
void startTexts(ShortBodyCertificate& c) {
    const std::optional<TDateTime> typed = typedIssueDate(c.form);
    c.issueDate = typed ? *typed : BillingDateOf(c.form.Q_Relatorio);
    c.observation = memoAndOrderObservation(c.form);
    c.sender = typedElse(c.form.edit_remetente.text(), c.row("REMETENTE"));
    c.consignee = typedElse(c.form.edit_consignatario.text(), c.row("CONSIGNATARIO"));
}

void pageSettings(host::TF_CertificadoInspecao& form) {
    form.RDprint1.TamanhoQteLinhas = 44;
    form.RDprint1.TamanhoQteColunas = 94;
    form.RDprint1.FonteTamanhoPadrao = dotmatrix::Pitch::S10cpp;
}

const ShortBodyLayout kLayout{
    .report = firstReport,
    .settings = pageSettings,
    .firstLine = 12,
    .bodyLines = 10,
    .itemLine = &itemLine(),
    .footer = &footer(),
    .asterisks = {3, kImp},
    .asteriskCount = 90,
    .observation = {4, kImp},
    .marker = {4, kImp},
    .markerOffset = 1,
    .start = startTexts,
    .closing = [](C c) { return !c.observation.empty() || !c.flow->bodyFull(); },
    .slices = [](C c) { return threeSlices(c.observation, Length(c.observation), kSliceWidth); },
    .afterObservation = {},
};

}  // namespace

void ImprimeCertificadoSanitarioVindaro(TF_CertificadoInspecao*& form) { printShortBodyCertificate(*form, kLayout); }

}  // namespace quelm::printing
