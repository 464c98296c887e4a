#include "printing/transit_guides/memo_lines.h"

#include "platform/core/text.h"

namespace quelm::printing {
namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

// Appends the wrapped pieces of one line.
void wrapLine(std::string line, int width, std::vector<std::string>& out) {
    while (Length(line) > width) {
        const std::string head = Copy(line, 1, width + 1);
        const size_t blank = head.rfind(' ');
        if (blank == std::string::npos || blank == 0) {
            out.push_back(Copy(line, 1, width));
            line = Copy(line, width + 1, Length(line));
        } else {
            out.push_back(TrimRight(head.substr(0, blank)));
            line = TrimLeft(line.substr(blank));
        }
    }
    out.push_back(line);
}

}  // namespace

std::vector<std::string> memoDisplayLines(const std::string& text, int width) {
    std::vector<std::string> lines;
    for (const std::string& line : splitLines(text)) {
        if (width < 1) lines.push_back(line);
        else wrapLine(line, width, lines);
    }
    return lines;
}

}  // namespace quelm::printing
