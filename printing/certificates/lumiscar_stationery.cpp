#include "printing/certificates/lumiscar_stationery.h"


#include "platform/core/format.h"
#include "platform/core/text.h"
#include "printing/certificates/short_body_print.h"
#include "printing/common/lumiscar_parties.h"
#include "printing/common/print_values.h"
#include "quelm/certificate_form.h"

namespace quelm::printing {
namespace {

using C = const ShortBodyCertificate&;

constexpr int kSliceWidth = 126;

}  // namespace

const ShortBodyTable& lumiscarItemLine() {
    static const ShortBodyTable table = {
        {fromL(), atColumn(9), 64, [](C c) { return c.row("DESCRICAO"); }},
        {fromL(), atColumn(76), 64, [](C c) { return formatWeight(c.number("PESO"), 15); }},
        {fromL(), atColumn(97), 64, [](C c) { return formatQuantity(c.number("QUANTIDADE"), 10); }},
        {fromL(), atColumn(110), 64, [](C c) { return c.row("NATUREZA_VOLUME"); }},
    };
    return table;
}

ShortBodyTable lumiscarFooter(const LumiscarFooter& cells) {
    const auto date = cells.date;
    return {
        {atLine(24), atColumn(22), 64, cells.invoice},
        {atLine(24), atColumn(52), 64, [](C c) { return c.form.edSerie.text(); }},
        {atLine(24), atColumn(76), 64, [](C c) { return formatWeight(c.pageWeight(), 15); }},
        {atLine(24), atColumn(cells.quantityColumn), 64, [](C c) { return formatQuantity(c.pageQuantity(), 10); }},
        {atLine(24), atColumn(116), 64, gradesOf},
        {atLine(26), atColumn(86), 64, cells.sender},
        {atLine(27), atColumn(86), 64, [](C c) { return diversosElse(c, c.consignee); }},
        {atLine(28), atColumn(86), 64, cells.shipper},
        {atLine(29), atColumn(29), 64, [](C c) { return c.row("MEIO_TRANSPORTE"); }},
        {atLine(29), atColumn(86), 64, [](C c) { return diversosElse(c, c.row("DESTINO")); }},
        {atLine(30), atColumn(30), 64, [](C c) { return TimeToStr(c.form.AdrockDateTimeEdit3.time()); }},
        {atLine(30), atColumn(86), 64, [](C c) { return c.row("NUMERO_LACRE"); }},
        {atLine(31), atColumn(61), 64, [](C c) { return formatCopies(numEditValue(c.form.edVias)); }},
        {atLine(34), atColumn(76), 16, [date](C c) { return dayText(date(c)); }},
        {atLine(34), atColumn(86), 16, [date](C c) { return monthName(date(c)); }},
        {atLine(34), atColumn(126), 16, [date](C c) { return yearText(date(c), 2); }},
    };
}

ShortBodyLayout lumiscarLayout(const ShortBodyTable& footer) {
    return ShortBodyLayout{
        .report = secondReport,
        .settings = {},
        .firstLine = 11,
        .bodyLines = 12,
        .itemLine = &lumiscarItemLine(),
        .footer = &footer,
        .asterisks = {9, 16},
        .asteriskCount = 73,
        .observation = {9, 64},
        .marker = {124, 64},
        .markerOffset = 0,
        .start = {},
        .closing = memoOrRoomCloses,
        .slices = memoSlices,
        .afterObservation = {},
    };
}

bool memoOrRoomCloses(C c) { return c.form.Memo1.lineCount() >= 1 || !c.flow->bodyFull(); }

std::vector<std::string> memoSlices(C c) {
    const std::string memo = c.form.Memo1.text();
    return threeSlices(memo, Length(Trim(memo)), kSliceWidth);
}

bool corvedaSenderAndShipper(ShortBodyCertificate& certificate) {
    const std::optional<SenderAndShipper> corveda = corvedaSenderAndShipper(certificate.row("REMETENTE"));
    if (!corveda) return false;
    certificate.sender = corveda->sender;
    certificate.shipper = corveda->shipper;
    return true;
}

}  // namespace quelm::printing
