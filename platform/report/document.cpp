#include "platform/report/document.h"

#include "platform/core/exceptions.h"

namespace quelm::report {

std::string Document::pageText(int pageIndex) const {
    if (pageIndex < 0 || pageIndex >= pageCount()) {
        throw Exception("Page " + std::to_string(pageIndex + 1) + " does not exist");
    }
    std::string text;
    for (const PageElement& element : pages[static_cast<size_t>(pageIndex)].elements) {
        if (const auto* t = std::get_if<TextElement>(&element)) {
            text += t->text;
            text += '\n';
        }
    }
    return text;
}

}  // namespace quelm::report
