// The lumiscar sanitary certificate, on RDprint2: twelve body lines from
// line 11, up to three lines of the body observation box, the page totals,
// seal time and copies in every footer and the day of printing in the date
// line. A load sent as "CORVEDA" prints company 3's legal name as sender and
// "FRIGORIFICO LUMISCAR LTDA" as shipper.
#include <memory>

#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/db/query.h"
#include "printing/certificates/lumiscar_statements.h"
#include "printing/certificates/short_body_certificate.h"
#include "printing/certificates/short_body_print.h"
#include "quelm/certificate_form.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"

namespace quelm::printing {
namespace {

using C = const ShortBodyCertificate&;

constexpr int kSliceWidth = 126;

const ShortBodyTable& itemLine() {
    static const ShortBodyTable table = {
        {fromL(), atColumn(9), 64, [](C c) { return c.row("DESCRICAO"); }},
        {fromL(), atColumn(76), 64, [](C c) { return formatWeight(c.number("PESO"), 15); }},
        {fromL(), atColumn(97), 64, [](C c) { return formatQuantity(c.number("QUANTIDADE"), 10); }},
        {fromL(), atColumn(110), 64, [](C c) { return c.row("NATUREZA_VOLUME"); }},
    };
    return table;
}

const ShortBodyTable& footer() {
    static const ShortBodyTable table = {
        {atLine(24), atColumn(22), 64, [](C c) { return c.row("NOTAS"); }},
        {atLine(24), atColumn(52), 64, [](C c) { return c.form.edSerie.text(); }},
        {atLine(24), atColumn(76), 64, [](C c) { return formatWeight(c.pageWeight(), 15); }},
        {atLine(24), atColumn(97), 64, [](C c) { return formatQuantity(c.pageQuantity(), 10); }},
        {atLine(24), atColumn(116), 64, gradesOf},
        {atLine(26), atColumn(86), 64, [](C c) { return tickedElse(c, c.form.edtRemetente, c.sender); }},
        {atLine(27), atColumn(86), 64, [](C c) { return diversosElse(c, c.consignee); }},
        {atLine(28), atColumn(86), 64, [](C c) { return tickedElse(c, c.form.edtEmbarcador, c.shipper); }},
        {atLine(29), atColumn(29), 64, [](C c) { return c.row("MEIO_TRANSPORTE"); }},
        {atLine(29), atColumn(86), 64, [](C c) { return diversosElse(c, c.row("DESTINO")); }},
        {atLine(30), atColumn(30), 64, [](C c) { return TimeToStr(c.form.AdrockDateTimeEdit3.time()); }},
        {atLine(30), atColumn(86), 64, [](C c) { return c.row("NUMERO_LACRE"); }},
        {atLine(31), atColumn(61), 64, [](C c) { return formatCopies(numEditValue(c.form.edVias)); }},
        {atLine(34), atColumn(76), 16, [](C) { return dayText(Date()); }},
        {atLine(34), atColumn(86), 16, [](C) { return monthName(Date()); }},
        {atLine(34), atColumn(126), 16, [](C) { return yearText(Date(), 2); }},
    };
    return table;
}

// The legal name of company 3 (empty when there is no such company).
std::string thirdCompanyName() {
    auto query = std::make_unique<db::Query>();
    query->setDatabaseName("Data_Base");
    query->sql().setText(kThirdCompanyNameSql);
    query->open();
    return query->isEmpty() ? std::string() : query->fieldByName("Razao_Social").asString();
}

// The consignee of the first row (the typed one is not used); the sender
// and the shipper of the first row, or those of a load sent as "CORVEDA".
void startTexts(ShortBodyCertificate& c) {
    c.consignee = c.row("CONSIGNATARIO");
    const bool corveda = c.row("REMETENTE") == "CORVEDA";
    c.sender = corveda ? thirdCompanyName() : c.row("REMETENTE");
    c.shipper = corveda ? "FRIGORIFICO LUMISCAR LTDA" : c.row("EMBARCADOR");
}

const ShortBodyLayout kLayout{
    .report = secondReport,
    .settings = {},
    .firstLine = 11,
    .bodyLines = 12,
    .itemLine = &itemLine(),
    .footer = &footer(),
    .asterisks = {9, 16},
    .asteriskCount = 73,
    .observation = {9, 64},
    .marker = {124, 64},
    .markerOffset = 0,
    .start = startTexts,
    .closing = [](C c) { return c.form.Memo1.lineCount() >= 1 || !c.flow->bodyFull(); },
    // The length of the trimmed box decides; the slices come from its text
    // as typed.
    .slices =
        [](C c) {
            const std::string memo = c.form.Memo1.text();
            return threeSlices(memo, Length(Trim(memo)), kSliceWidth);
        },
    .afterObservation = {},
};

}  // namespace

void ImprimeCertificadoSanitarioLumiscar(TF_CertificadoInspecao*& form) { printShortBodyCertificate(*form, kLayout); }

}  // namespace quelm::printing
