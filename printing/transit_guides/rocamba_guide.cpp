// The rocamba transit guide: twenty-two item lines a page from line 15, an
// optional production and expiry line under each item, the body observation
// in slices of 150 filled with "*", and a footer at fixed lines dated with
// the issue date.
#include "foundation/fixed_width_text.h"
#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/footer_table.h"
#include "printing/common/form_state_on_failure.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"
#include "printing/transit_guides/compact_guide.h"

namespace quelm::printing {
namespace {

constexpr int kFirstLine = 15;
constexpr int kLinesPerPage = 22;
constexpr int kWidth = 150;
constexpr int kTextColumn = 7;
constexpr ItemColumns kItem{7, 93, 113, 130};

using F = GuideFooter;

const GuideFooterTable& footer() {
    static const GuideFooterTable table = {
        {atLine(38), atColumn(20), 64, [](const F& f) { return f.notes(); }},
        {atLine(38), atColumn(78), 64, [](const F& f) { return f.form().edSerie.text(); }},
        {atLine(38), atColumn(93), 64, [](const F& f) { return f.weightTotal(); }},
        {atLine(38), atColumn(130), 64, [](const F& f) { return f.degrees(); }},
        {atLine(41), atColumn(29), 64, [](const F& f) { return f.boardingPoint(); }},
        {atLine(41), atColumn(96), 64, [](const F& f) { return f.sender(); }},
        {atLine(42), atColumn(28), 64, [](const F& f) { return f.brand(); }},
        {atLine(42), atColumn(98), 64, [](const F& f) { return f.consignee(); }},
        {atLine(43), atColumn(35), 64, [](const F& f) { return f.origin(); },
         [](const F& f) { return f.form().CheckBox2.checked() || !isMethodC(); }},
        {atLine(43), atColumn(95), 64, [](const F& f) { return f.shipper(); }},
        {atLine(44), atColumn(28), 64, [](const F& f) { return f.row("MEIO_TRANSPORTE"); }},
        {atLine(44), atColumn(93), 64, [](const F& f) { return f.destination(); }},
        {atLine(45), atColumn(43), 64, [](const F& f) { return sealTime(f.form()); },
         [](const F& f) { return f.hasSealTime(); }},
        {atLine(46), atColumn(25), 64, [](const F& f) { return f.row("NUMERO_LACRE"); }},
        {atLine(47), atColumn(94), 64, [](const F& f) { return f.copies(); }, [](const F& f) { return f.hasCopies(); }},
        {atLine(51), atColumn(67), 16, [](const F& f) { return foundation::AlinhaDireita(f.row("CIDADE"), 24); }},
        {atLine(51), atColumn(115), 16, [](const F& f) { return dayText(f.names.issueDate); }},
        {atLine(51), atColumn(124), 16, [](const F& f) { return monthName(f.names.issueDate); }},
        {atLine(51), atColumn(152), 16, [](const F& f) { return yearText(f.names.issueDate, 4); }},
    };
    return table;
}

// The item line and, with "Imprime Data de Validade" checked, the row's
// production and expiry on the next line, filled with "*".
void printItem(CompactPrint& p) {
    printGuideItem(p, kItem);
    const std::string validity = Trim(itemValue(p, "producao_validade_produto"));
    if (!validity.empty() && p.form.CheckBox1.checked()) {
        ++p.line;
        p.printAt(p.line, kTextColumn, validity + foundation::ReplicaChar('*', kWidth - Length(validity)));
    }
}

void printGuide(host::TF_CertificadoInspecao& form) {
    // The footer leaves the line counter where it is: "CONTINUA..." goes there.
    printSliceGuide(form, {.firstLine = kFirstLine,
                           .linesPerPage = kLinesPerPage,
                           .width = kWidth,
                           .textColumn = kTextColumn,
                           .markerColumn = 135,
                           .footer = footer(),
                           .printItem = printItem,
                           .observation = [](const host::TF_CertificadoInspecao& f) { return Trim(f.Memo1.text()); }});
}

}  // namespace

void ImprimeGuiaTransitoRocamba(TF_CertificadoInspecao*& form) {
    printRestoringFormOnFailure(*form, [&form] { printGuide(*form); });
}

}  // namespace quelm::printing
