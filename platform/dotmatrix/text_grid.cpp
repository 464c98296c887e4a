#include "platform/dotmatrix/text_grid.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/dotmatrix/printable_text.h"

namespace quelm::dotmatrix {

std::string renderTextGrid(const ReportPage& page) {
    const int width = std::max(page.settings.columns, 0);
    std::vector<std::u32string> grid(page.lineCount(), std::u32string(width, U' '));
    for (const QueuedText& text : page.texts) {
        if (text.line < 1) continue;
        std::u32string& row = grid[text.line - 1];
        int cell = text.column - 1;
        for (char32_t c : printableCharacters(text.text)) {
            if (cell >= width) break;
            if (cell >= 0) row[cell] = c;
            ++cell;
        }
    }
    std::string result;
    for (const std::u32string& row : grid) {
        result += FromCodePoints(row);
        result += '\n';
    }
    return result;
}

}  // namespace quelm::dotmatrix
