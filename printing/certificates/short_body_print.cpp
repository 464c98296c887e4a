#include "printing/certificates/short_body_print.h"

#include <utility>

#include "platform/core/text.h"
#include "platform/db/dataset.h"
#include "platform/dotmatrix/text_report.h"

namespace quelm::printing {

ShortBodyPrint::ShortBodyPrint(dotmatrix::TextReport& report, db::Dataset& items, int firstLine, int bodyLines,
                               ShortBodyHooks hooks)
    : report(report),
      items(items),
      firstLine(firstLine),
      bodyLines(bodyLines),
      line(firstLine),
      hooks_(std::move(hooks)) {}

void ShortBodyPrint::printItems() {
    items.first();
    while (!items.eof()) {
        if (hooks_.beforeItem) hooks_.beforeItem(*this);
        if (bodyFull()) breakPage();
        hooks_.item(*this);
        pageQuantity += items.fieldByName(hooks_.quantityColumn).asFloat();
        pageWeight += items.fieldByName(hooks_.weightColumn).asFloat();
        lastItemLine = line;
        itemOnPage_ = true;
        ++line;
        if (hooks_.afterItemLine) hooks_.afterItemLine(*this);
        items.next();
        if (hooks_.afterItem) hooks_.afterItem();
    }
}

void ShortBodyPrint::closeItems(bool closing) {
    if (!closing) return;
    if (bodyFull()) breakPage();
    if (line != firstLine) {
        hooks_.asterisks(*this);
        closingLines_.insert(line);
        ++line;
    }
}

void ShortBodyPrint::printObservation(const std::vector<std::string>& slices) {
    for (const std::string& slice : slices) {
        if (bodyFull()) breakPage();
        hooks_.observation(*this, hooks_.cleanSlice(slice));
        closingLines_.insert(line);
        ++line;
    }
}

bool ShortBodyPrint::observationAreaFull() const {
    return line - firstLine >= (hooks_.observationLines > 0 ? hooks_.observationLines : bodyLines);
}

void ShortBodyPrint::fillObservation(const std::function<bool()>& textLeft,
                                     const std::function<std::string()>& nextLine) {
    while (textLeft() || !observationAreaFull()) {
        if (observationAreaFull()) breakPage();
        hooks_.observation(*this, nextLine());
        closingLines_.insert(line);
        ++line;
    }
}

void ShortBodyPrint::finish() { hooks_.footer(*this, true); }

void ShortBodyPrint::breakPage() {
    hooks_.footer(*this, false);
    const int marker = markerLine();
    line = firstLine;
    hooks_.marker(*this, marker);
    startPage();
}

void ShortBodyPrint::endDocument() {
    hooks_.footer(*this, false);
    line = firstLine;
    startPage();
}

void ShortBodyPrint::startPage() {
    report.NovaPagina();
    pageWeight = 0;
    pageQuantity = 0;
    itemOnPage_ = false;
    closingLines_.clear();
}

int ShortBodyPrint::markerLine() const {
    if (hooks_.markerOnNextLine) return line;
    const int planned = lastItemLine + hooks_.markerOffset;
    if (itemOnPage_ && closingLines_.count(planned) == 0) return planned;
    return firstLine + bodyLines;
}

std::vector<std::string> slicesUntilBlank(const std::string& text, int width) {
    std::vector<std::string> slices;
    std::string rest = text;
    while (!Trim(rest).empty()) {
        slices.push_back(Copy(rest, 1, width));
        Delete(rest, 1, width);
    }
    return slices;
}

std::vector<std::string> threeSlices(const std::string& text, int length, int width) {
    std::vector<std::string> slices;
    for (int k = 0; k < 3; ++k) {
        if (length <= (k == 0 ? 1 : k * width)) break;
        slices.push_back(Copy(text, 1 + k * width, width));
    }
    return slices;
}

}  // namespace quelm::printing
