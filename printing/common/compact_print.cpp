#include "printing/common/compact_print.h"

#include "foundation/fixed_width_text.h"
#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/several_parties_check.h"

namespace quelm::printing {

CompactPrint::CompactPrint(host::TF_CertificadoInspecao& form, int firstLine, int linesPerPage, int columnBase,
                           int itemShift)
    : form(form),
      firstLine(firstLine),
      linesPerPage(linesPerPage),
      columnBase(columnBase),
      itemShift(itemShift),
      line(firstLine) {}

LayoutPosition CompactPrint::position() const {
    return {line, line, columnBase, itemShift, form.DeslocamentoColuna};
}

void CompactPrint::print(const CompactTable& table) { printLayout(form.RDprint1, table, *this, position()); }

void CompactPrint::printAt(int atLine, int column, const std::string& text, int style) {
    queueLayoutText(form.RDprint1, atLine, columnBase + column, text, style);
}

void CompactPrint::breakPage(MarkerLine marker) {
    if (footer) footer(*this);
    if (marker != MarkerLine::None)
        printAt(marker == MarkerLine::LastItemLine ? lastItemLine : line, markerColumn, "CONTINUA...");
    line = firstLine;
    form.RDprint1.NovaPagina();
    pageQuantity = 0;
    pageWeight = 0;
    form.TotalQuantidade = 0;
    form.TotalPeso = 0;
}

void CompactPrint::printItems(const std::function<void(CompactPrint&)>& printItem) {
    db::Query& items = form.Q_Relatorio;
    while (!items.eof()) {
        if (areaFull()) breakPage(itemMarker);
        lastItemLine = line;
        printItem(*this);
        pageQuantity += items.fieldByName("QUANTIDADE").asFloat();
        pageWeight += items.fieldByName("PESO").asFloat();
        items.next();
        ++line;
        ++itemCount;
        writeFormFields();
        VerificaDiversos(form);
    }
}

void CompactPrint::printObservation(std::string text, int width, int column, MarkerLine marker) {
    while (Length(text) > 0) {
        if (areaFull()) breakPage(marker);
        std::string slice = Copy(text, 1, width);
        slice += foundation::ReplicaChar('*', width - Length(slice));
        Delete(text, 1, width);
        printAt(line, column, slice);
        ++line;
    }
}

void CompactPrint::printFillers(int width, int column) {
    const std::string filler = foundation::ReplicaChar('*', width);
    while (!areaFull()) {
        printAt(line, column, filler);
        ++line;
    }
}

void CompactPrint::writeFormFields() {
    form.ConsignatarioPrimeiro = firstConsignee;
    form.DestinoPrimeiro = firstDestination;
    form.TotalQuantidade = pageQuantity;
    form.TotalPeso = pageWeight;
}

std::string itemValue(const CompactPrint& print, const char* column) {
    return print.form.Q_Relatorio.fieldByName(column).asString();
}

}  // namespace quelm::printing
