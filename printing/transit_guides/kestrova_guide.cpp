// The kestrova transit guide: nine items a page from line 15 with its footer
// under them, or, with the host's alternative layout, twelve from line 16
// with a taller footer; the observation in slices of 128 filled with "*";
// the footers dated with the issue date.
#include "quelm/certificate_form.h"
#include "printing/common/form_state_on_failure.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"
#include "printing/transit_guides/compact_guide.h"

namespace quelm::printing {
namespace {

constexpr int kWidth = 128;
constexpr int kTextColumn = 8;

using F = GuideFooter;

// Rows from R, the line counter after the footer's first step (25).
const GuideFooterTable& footer() {
    static const GuideFooterTable table = {
        {fromL(), atColumn(25), 64, [](const F& f) { return f.notes(); }},
        {fromL(), atColumn(57), 64, [](const F& f) { return f.form().edSerie.text(); }},
        {fromL(), atColumn(70), 64, [](const F& f) { return f.weightTotal(); }},
        {fromL(), atColumn(90), 64, [](const F& f) { return f.quantityTotal(); }},
        {fromL(), atColumn(110), 64, [](const F& f) { return f.degrees(); }},
        {fromL(2), atColumn(32), 64, [](const F& f) { return f.boardingPoint(); }},
        {fromL(2), atColumn(92), 64, [](const F& f) { return f.sender(); }},
        {fromL(3), atColumn(30), 64, [](const F& f) { return f.brand(); }},
        {fromL(3), atColumn(97), 64, [](const F& f) { return f.consignee(); }},
        {fromL(4), atColumn(37), 64, [](const F& f) { return f.origin(); }},
        {fromL(4), atColumn(95), 64,
         [](const F& f) { return transferChoice(f.form(), f.form().edtEmbarcador, f.row("EMBARCADOR")); }},
        {fromL(5), atColumn(30), 64, [](const F&) { return std::string("RODOVIARIO"); }},
        {fromL(5), atColumn(55), 64, [](const F& f) { return f.names.shipper; }},
        {fromL(5), atColumn(90), 64, [](const F& f) { return f.destination(); }},
        {fromL(6), atColumn(39), 64, [](const F& f) { return sealTime(f.form()); },
         [](const F& f) { return f.hasSealTime(); }},
        {fromL(6), atColumn(92), 64, [](const F& f) { return f.row("NUMERO_LACRE"); }},
        {fromL(8), atColumn(78), 64, [](const F& f) { return f.copies(); }, [](const F& f) { return f.hasCopies(); }},
        {fromL(10), atColumn(50), 16, [](const F& f) { return f.cityWithComma(); }},
        {fromL(10), atColumn(95), 16, [](const F& f) { return dayText(f.names.issueDate); }},
        {fromL(10), atColumn(108), 16, [](const F& f) { return monthName(f.names.issueDate); }},
        {fromL(10), atColumn(134), 16, [](const F& f) { return yearText(f.names.issueDate, 2); }},
    };
    return table;
}

// The alternative layout's footer, rows from R (29).
const GuideFooterTable& alternativeFooter() {
    static const GuideFooterTable table = {
        {fromL(), atColumn(32), 64, [](const F& f) { return f.notes(); }},
        {fromL(), atColumn(63), 64, [](const F& f) { return f.form().edSerie.text(); }},
        {fromL(), atColumn(70), 64, [](const F& f) { return f.weightTotal(); }},
        {fromL(), atColumn(90), 64, [](const F& f) { return f.quantityTotal(); }},
        {fromL(), atColumn(114), 64, [](const F& f) { return f.degrees(); }},
        {fromL(2), atColumn(27), 64, [](const F& f) { return f.boardingPoint(); }},
        {fromL(2), atColumn(98), 64, [](const F& f) { return f.sender(); }},
        {fromL(4), atColumn(26), 64, [](const F& f) { return f.brand(); }},
        {fromL(4), atColumn(103), 64, [](const F& f) { return f.consignee(); }},
        {fromL(6), atColumn(35), 64, [](const F& f) { return f.origin(); }},
        {fromL(6), atColumn(102), 64, [](const F& f) { return f.shipper(); }},
        {fromL(8), atColumn(28), 64, [](const F& f) { return "RODOVIARIO - " + f.row("PLACA_VEICULO"); }},
        {fromL(8), atColumn(97), 64, [](const F& f) { return f.destination(); }},
        {fromL(10), atColumn(36), 64, [](const F& f) { return sealTime(f.form()); },
         [](const F& f) { return f.hasSealTime(); }},
        {fromL(10), atColumn(100), 64, [](const F& f) { return f.row("NUMERO_LACRE"); }},
        {fromL(12), atColumn(75), 64, [](const F& f) { return f.copies(); }, [](const F& f) { return f.hasCopies(); }},
        {fromL(20), atColumn(50), 16, [](const F& f) { return f.cityWithComma(); }},
        {fromL(20), atColumn(92), 16, [](const F& f) { return dayText(f.names.issueDate); }},
        {fromL(20), atColumn(103), 16, [](const F& f) { return monthName(f.names.issueDate); }},
        {fromL(20), atColumn(134), 16, [](const F& f) { return yearText(f.names.issueDate, 2); }},
    };
    return table;
}

void printGuide(host::TF_CertificadoInspecao& form) {
    const bool alternative = form.LayoutAlternativo != 0;
    const ItemColumns item{8, 70, 90, alternative ? 114 : 110};
    // One line down before the totals and one after them: "CONTINUA..."
    // goes on the line after the totals.
    printSliceGuide(form, {.firstLine = alternative ? 16 : 15,
                           .linesPerPage = alternative ? 12 : 9,
                           .width = kWidth,
                           .textColumn = kTextColumn,
                           .markerColumn = 125,
                           .footer = alternative ? alternativeFooter() : footer(),
                           .linesBeforeFooter = 1,
                           .linesAfterFooter = 1,
                           .printItem = [item](CompactPrint& p) { printGuideItem(p, item); }});
}

}  // namespace

void ImprimeGuiaTransitoKestrova(TF_CertificadoInspecao*& form) {
    printRestoringFormOnFailure(*form, [&form] { printGuide(*form); });
}

}  // namespace quelm::printing
