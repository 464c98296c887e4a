#include "printing/transit_guides/memo_lines.h"

#include "platform/ui/memo.h"

namespace quelm::printing {

std::vector<std::string> memoDisplayLines(const std::string& text, int width) {
    return ui::wordWrappedLines(text, width);
}

}  // namespace quelm::printing
