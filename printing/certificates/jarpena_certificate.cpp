// The jarpena sanitary certificate: ten items placed by the billing method,
// an end marker, a separator, up to three observation lines and the shared
// certificate footer.
#include "foundation/fixed_width_text.h"
#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/compact_print.h"
#include "printing/common/entry_batch_update.h"
#include "printing/common/footer_table.h"
#include "printing/common/line_breaks.h"
#include "printing/common/print_routines.h"
#include "printing/common/print_values.h"
#include "printing/common/shared_footers.h"

namespace quelm::printing {
namespace {

constexpr int kFirstLine = 12;
constexpr int kLinesPerPage = 10;
constexpr int kTextColumn = 15;
// Three slices of 126 characters print at most 378 characters of the memo; the rest is left out.
constexpr int kSliceWidth = 126;
constexpr int kSlices = 3;

// The table is built once, but its functions read the dataset when a line is printed, so each line
// shows the row current at that moment.
const CompactTable& itemLine() {
    static const CompactTable table = {
        {fromL(), fromC(20), 64, [](const CompactPrint& p) { return itemValue(p, "DESCRICAO"); }},
        {fromL(), fromC(98), 64,
         [](const CompactPrint& p) { return formatWeight(p.form.Q_Relatorio.fieldByName("PESO").asFloat(), 15); }},
        {fromL(), fromC(117), 64,
         [](const CompactPrint& p) {
             return formatQuantity(p.form.Q_Relatorio.fieldByName("QUANTIDADE").asFloat(), 12);
         }},
        {fromL(), fromC(137), 64, [](const CompactPrint& p) { return itemValue(p, "NATUREZA_VOLUME"); }},
    };
    return table;
}

}  // namespace

void ImprimeCertificadoSanitarioJarpena(TF_CertificadoInspecao*& formReference) {
    host::TF_CertificadoInspecao& form = *formReference;
    CompactPrint print(form, kFirstLine, kLinesPerPage, isMethodC() ? -10 : 0);

    // The consignee and destination must come from the first row, so the dataset is rewound before
    // they are read and kept in print for later use.
    form.Q_Relatorio.first();
    print.firstConsignee = itemValue(print, "CONSIGNATARIO");
    print.firstDestination = itemValue(print, "DESTINO");
    UpdateEntryBatchesOfSelection(form, {"/*PRG# 6111*/", ""});

    print.footer = [](CompactPrint& p) { ImprimeRodapeCertificado(p.form); };
    print.itemMarker = MarkerLine::LastItemLine;
    print.markerColumn = 140;

    print.printItems([](CompactPrint& p) { p.print(itemLine()); });
    // Reached with ten items or more; the text goes on the line of the last item, not on a line of
    // its own.
    if (print.itemCount > 9) print.printAt(print.lastItemLine, 140, "FINALIZADO   ");

    // A full page with an empty memo skips this block, so no new page is started just for a
    // separator. With memo text, a full page is broken first.
    if (form.Memo1.lineCount() >= 1 || !print.areaFull()) {
        if (print.areaFull()) print.breakPage(MarkerLine::LastItemLine);
        // At the top of the body there is nothing above to separate, as after a page break, so the
        // asterisks are left out and the observation starts on the first line.
        if (print.line != kFirstLine) {
            print.printAt(print.line, kTextColumn, foundation::ReplicaChar('*', 89), 16);
            ++print.line;
        }
    }

    const std::string memo = form.Memo1.text();
    // Decides how many slices print. A memo of 200 characters without outer blanks passes the
    // limits 1 and 126 but not 252, giving two lines that start at characters 1 and 127.
    const int length = Length(Trim(memo));
    for (int slice = 0; slice < kSlices; ++slice) {
        // Slice 1 needs more than one character, the next ones more than 126 and 252.
        if (length <= (slice == 0 ? 1 : slice * kSliceWidth)) break;
        // Tested before every slice, since the previous one may have taken the last free line; the
        // observation can thus continue on another page.
        if (print.areaFull()) print.breakPage(MarkerLine::LastItemLine);
        print.printAt(print.line, kTextColumn,
                      RemoveQuebrasLinha(form, Trim(Copy(memo, 1 + slice * kSliceWidth, kSliceWidth))));
        ++print.line;
    }
    // Called directly once the observation lines are out, so the page on which the print ends also
    // gets its footer.
    ImprimeRodapeCertificado(form);
}

}  // namespace quelm::printing
