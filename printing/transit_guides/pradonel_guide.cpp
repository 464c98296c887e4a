// The pradonel transit guide: ten items a page from line 15, the observation
// in slices of 132 filled with "*", and a footer under the item area dated
// with the day of printing.
#include "platform/core/datetime.h"
#include "quelm/certificate_form.h"
#include "printing/common/form_state_on_failure.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"
#include "printing/common/product_check.h"
#include "printing/transit_guides/compact_guide.h"

namespace quelm::printing {
namespace {

constexpr int kFirstLine = 15;
constexpr int kLinesPerPage = 10;
constexpr int kWidth = 132;
constexpr int kTextColumn = 5;
constexpr ItemColumns kItem{5, 77, 97, 114};

using F = GuideFooter;

// Rows from R, the line counter after the footer's first step.
const GuideFooterTable& footer() {
    static const GuideFooterTable table = {
        {fromL(), atColumn(20), 64, [](const F& f) { return f.notes(); }},
        {fromL(), atColumn(53), 64, [](const F& f) { return f.form().edSerie.text(); }},
        {fromL(), atColumn(77), 64, [](const F& f) { return f.weightTotal(); }},
        {fromL(), atColumn(97), 64, [](const F& f) { return f.quantityTotal(); }},
        {fromL(), atColumn(114), 64, [](const F& f) { return f.degrees(); }},
        {fromL(2), atColumn(34), 64, [](const F& f) { return f.boardingPoint(); }},
        {fromL(2), atColumn(90), 64,
         [](const F& f) { return transferChoice(f.form(), f.form().edtRemetente, f.row("REMETENTE")); }},
        {fromL(3), atColumn(34), 64, [](const F& f) { return f.brand(); }},
        {fromL(3), atColumn(90), 64, [](const F& f) { return f.consignee(); }},
        {fromL(4), atColumn(34), 64, [](const F& f) { return f.origin(); }},
        {fromL(4), atColumn(90), 64,
         [](const F& f) { return transferChoice(f.form(), f.form().edtEmbarcador, f.row("EMBARCADOR")); }},
        {fromL(5), atColumn(34), 64, [](const F& f) { return "RODOVIARIO - " + f.row("PLACA_VEICULO"); }},
        {fromL(5), atColumn(90), 64, [](const F& f) { return f.destination(); }},
        {fromL(6), atColumn(34), 64, [](const F& f) { return sealTime(f.form()); },
         [](const F& f) { return f.hasSealTime(); }},
        {fromL(6), atColumn(90), 64, [](const F& f) { return f.row("NUMERO_LACRE"); }},
        {fromL(8), atColumn(70), 64, [](const F& f) { return f.copies(); }},
        {fromL(10), atColumn(95), 16, [](const F&) { return dayText(Date()); }},
        {fromL(10), atColumn(108), 16, [](const F&) { return monthName(Date()); }},
        {fromL(10), atColumn(131), 16, [](const F&) { return yearText(Date(), 2); }},
    };
    return table;
}

void printGuide(host::TF_CertificadoInspecao& form) {
    CheckProducts("PRG#8637");
    printSliceGuide(form, {.firstLine = kFirstLine,
                           .linesPerPage = kLinesPerPage,
                           .width = kWidth,
                           .textColumn = kTextColumn,
                           .markerColumn = 125,
                           .footer = footer(),
                           .linesBeforeFooter = 1,
                           .printItem = [](CompactPrint& p) { printGuideItem(p, kItem); },
                           // Only the consignee is read from the first row.
                           .settle = [](CompactPrint& p) {
                               SettledNames names;
                               names.consignee = itemValue(p, "CONSIGNATARIO");
                               names.destination = itemValue(p, "DESTINO");
                               return names;
                           }});
}

}  // namespace

void ImprimeGuiaTransitoPradonel(TF_CertificadoInspecao*& form) {
    printRestoringFormOnFailure(*form, [&form] { printGuide(*form); });
}

}  // namespace quelm::printing
