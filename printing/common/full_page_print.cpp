#include "printing/common/full_page_print.h"

#include <algorithm>

#include "foundation/fixed_width_text.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "quelm/certificate_form.h"
#include "printing/common/several_parties_check.h"
#include "printing/common/layout_table.h"
#include "printing/common/line_breaks.h"
#include "printing/common/print_values.h"

namespace quelm::printing {

FullPagePrint::FullPagePrint(host::TF_CertificadoInspecao& form, const FullPagePlan& plan)
    : form(form), plan(plan), line(plan.firstLine), lastFillerLine(plan.firstLine) {}

int FullPagePrint::linesNeededFor(const std::string& text) const {
    return (Length(text) + plan.observationWidth - 1) / plan.observationWidth;
}

int FullPagePrint::blockLinesFor(const std::string& text) const {
    const int lines = linesNeededFor(text);
    return lines > plan.maxObservationLines ? 0 : lines;
}

void FullPagePrint::takeObservation(std::string text) {
    observation = std::move(text);
    observationLines = blockLinesFor(observation);
    const bool hasBlock = observationLines > 0 || observation.empty();
    lastFillerLine = hasBlock ? plan.bodyEnd() - 1 - observationLines : plan.firstLine;
}

void FullPagePrint::printAt(int atLine, int column, const std::string& text) {
    queueLayoutText(form.RDprint1, atLine, plan.columnBase + column, text, plan.style);
}

void FullPagePrint::printPlanItemLine() {
    db::Query& items = form.Q_Relatorio;
    printAt(line, plan.items.description, items.fieldByName("DESCRICAO").asString());
    printAt(line, plan.items.weight, formatWeight(items.fieldByName("PESO").asFloat(), plan.weightWidth));
    printAt(line, plan.items.quantity,
            formatQuantity(items.fieldByName("QUANTIDADE").asFloat(), plan.quantityWidth));
    printAt(line, plan.items.packing, items.fieldByName("NATUREZA_VOLUME").asString());
}

void FullPagePrint::printObservationLine() {
    const std::string slice = RemoveQuebrasLinha(form, Trim(Copy(observation, 1, plan.observationWidth)));
    Delete(observation, 1, plan.observationWidth);
    printAt(line, plan.observationColumn, slice);
    ++line;
}

void FullPagePrint::printFillerLine() {
    printAt(line, plan.observationColumn, foundation::ReplicaChar(plan.fillerCharacter, plan.observationWidth));
    ++line;
}

void FullPagePrint::breakPage(FooterPlace place) {
    footer(*this, place);
    line = plan.firstLine;
    form.RDprint1.NovaPagina();
    pageWeight = 0;
    pageQuantity = 0;
}

void FullPagePrint::printItems() {
    db::Query& items = form.Q_Relatorio;
    const int blockAfterItem = plan.bodyLines - observationLines;  // A - N
    while (!items.eof()) {
        ++itemCount;
        if (beforeItem) beforeItem(*this);
        if (itemCount + observationLines > plan.bodyLines && bodyFull()) breakPage(FooterPlace::ItemBreak);
        if (itemLine)
            itemLine(*this);
        else
            printPlanItemLine();
        pageQuantity += items.fieldByName("QUANTIDADE").asFloat();
        pageWeight += items.fieldByName("PESO").asFloat();
        items.next();
        ++line;
        VerificaDiversos(form);
        if (itemCount == blockAfterItem) {
            while (!observation.empty() && line > lastFillerLine && line < plan.bodyEnd()) printObservationLine();
        }
    }
}

int FullPagePrint::blockForTheRest() const {
    return std::min(std::max(observationLines, linesNeededFor(observation)), plan.bodyLines);
}

void FullPagePrint::keepLastBlockWhole() {
    observationLines = blockForTheRest();
    lastFillerLine = plan.bodyEnd() - 1 - observationLines;
    if (!observation.empty() && line > lastFillerLine + 1) breakPage(FooterPlace::ClosingBreak);
}

void FullPagePrint::closeBody() {
    const int bodyEnd = plan.bodyEnd();
    while (!observation.empty() || line < bodyEnd) {
        if (bodyFull()) {
            breakPage(FooterPlace::ClosingBreak);
            // The block of the new page holds the rest of the text.
            lastFillerLine = bodyEnd - 1 - blockForTheRest();
        }
        if (line < bodyEnd && line <= lastFillerLine) printFillerLine();
        if (line > lastFillerLine && line < bodyEnd) printObservationLine();
    }
}

void FullPagePrint::run() {
    if (!footer) throw Exception("full-page print without a footer");
    db::Query& items = form.Q_Relatorio;
    line = plan.firstLine;
    itemCount = 0;
    pageWeight = 0;
    pageQuantity = 0;
    items.first();
    if (onStart) onStart(*this);
    takeObservation(observationText ? observationText(*this) : std::string());
    printItems();
    if (itemCount != plan.bodyLines - observationLines) {
        const int keptLines = observationLines;
        const int keptLastFiller = lastFillerLine;
        observation = observationText ? observationText(*this) : std::string();
        observationLines = keptLines;
        lastFillerLine = keptLastFiller;
    }
    if (lastBlock == LastBlock::WholeOnOnePage) keepLastBlockWhole();
    closeBody();
    footer(*this, FooterPlace::End);
}

}  // namespace quelm::printing
