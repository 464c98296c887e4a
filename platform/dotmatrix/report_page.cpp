#include "platform/dotmatrix/report_page.h"

#include <algorithm>

namespace quelm::dotmatrix {

int ReportPage::lastTextLine() const {
    int last = 0;
    for (const QueuedText& t : texts) last = std::max(last, t.line);
    return last;
}

int ReportPage::lineCount() const { return std::max(std::max(settings.lines, 0), lastTextLine()); }

}  // namespace quelm::dotmatrix
