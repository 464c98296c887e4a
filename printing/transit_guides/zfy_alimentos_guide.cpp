// The zfy transit guide: twelve items a page from line 12, the observation
// in slices of 125 filled with "*", and a footer that starts on the line
// after the item area, dated with the issue date. Both layouts of the host
// print the same guide.
#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/form_state_on_failure.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"
#include "printing/transit_guides/compact_guide.h"

namespace quelm::printing {
namespace {

constexpr int kFirstLine = 12;
constexpr int kLinesPerPage = 12;
constexpr int kWidth = 125;
constexpr int kTextColumn = 13;
constexpr int kConsigneeLength = 34;
constexpr ItemColumns kItem{13, 75, 95, 119};

using F = GuideFooter;

bool checked(const F& f) { return f.form().CheckBox2.checked(); }

// Rows from the line counter (24 when a page is full).
const GuideFooterTable& footer() {
    static const GuideFooterTable table = {
        {fromL(), atColumn(33), 64, [](const F& f) { return f.notes(); }},
        {fromL(), atColumn(64), 64, [](const F& f) { return f.form().edSerie.text(); }},
        {fromL(), atColumn(75), 64, [](const F& f) { return f.weightTotal(); }},
        {fromL(), atColumn(95), 64, [](const F& f) { return f.quantityTotal(); }},
        {fromL(), atColumn(119), 64, [](const F& f) { return f.degrees(); }},
        {fromL(1), atColumn(36), 64, [](const F& f) { return f.boardingPoint(); }},
        {fromL(1), atColumn(100), 64, [](const F& f) { return f.sender(); }},
        {fromL(2), atColumn(30), 64, [](const F& f) { return f.form().edtMarca.text(); }, checked},
        {fromL(2), atColumn(34), 64, [](const F& f) { return f.row("MARCA"); }, [](const F& f) { return !checked(f); }},
        {fromL(2), atColumn(104), 64, [](const F& f) { return Copy(f.consignee(), 1, kConsigneeLength); }},
        {fromL(3), atColumn(44), 64, [](const F& f) { return f.origin(); }},
        {fromL(3), atColumn(102), 64, [](const F& f) { return f.shipper(); }},
        {fromL(4), atColumn(36), 64, [](const F& f) { return "RODOVIARIO - " + f.row("PLACA_VEICULO"); }},
        {fromL(4), atColumn(97), 64, [](const F& f) { return f.destination(); }},
        {fromL(5), atColumn(45), 64, [](const F& f) { return sealTime(f.form()); },
         [](const F& f) { return f.hasSealTime(); }},
        {fromL(5), atColumn(101), 64, [](const F& f) { return f.row("NUMERO_LACRE"); }},
        {fromL(6), atColumn(87), 64, [](const F& f) { return f.copies(); }, [](const F& f) { return f.hasCopies(); }},
        {fromL(9), atColumn(38), 16, [](const F& f) { return f.cityWithComma(); }},
        {fromL(9), atColumn(84), 16, [](const F& f) { return dayText(f.names.issueDate); }},
        {fromL(9), atColumn(95), 16, [](const F& f) { return monthName(f.names.issueDate); }},
        {fromL(9), atColumn(132), 16, [](const F& f) { return yearText(f.names.issueDate, 2); }},
    };
    return table;
}

void printGuide(host::TF_CertificadoInspecao& form) {
    // The footer leaves the line counter on its own first line, where
    // "CONTINUA..." goes.
    printSliceGuide(form, {.firstLine = kFirstLine,
                           .linesPerPage = kLinesPerPage,
                           .width = kWidth,
                           .textColumn = kTextColumn,
                           .markerColumn = 125,
                           .footer = footer(),
                           .printItem = [](CompactPrint& p) { printGuideItem(p, kItem); }});
}

}  // namespace

void ImprimeGuiaTransitoZfyAlimentos(TF_CertificadoInspecao*& form) {
    printRestoringFormOnFailure(*form, [&form] { printGuide(*form); });
}

}  // namespace quelm::printing
