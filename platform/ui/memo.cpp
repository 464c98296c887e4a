#include "platform/ui/memo.h"

#include "platform/core/text.h"

namespace quelm::ui {
namespace {

// The lines of a text: CR LF, CR or LF end a line; a break at the very end
// adds no line.
std::vector<std::string> splitMemoLines(const std::string& t) {
    std::vector<std::string> out;
    std::string line;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\r' || c == '\n') {
            out.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) out.push_back(line);
    return out;
}

// Appends the pieces of one line wrapped at width characters (width > 0).
void wrapLine(const std::u32string& line, size_t width, std::vector<std::string>& out) {
    size_t start = 0;
    while (line.size() - start > width) {
        // The last blank among the first width + 1 characters ends the piece;
        // the blanks before it are not shown, the next piece starts after them.
        const size_t blank = line.rfind(U' ', start + width);
        size_t end = blank;
        if (blank != std::u32string::npos && blank >= start) {
            while (end > start && line[end - 1] == U' ') --end;
        }
        size_t next;
        if (blank == std::u32string::npos || blank < start || end == start) {
            end = start + width;
            next = end;
        } else {
            next = line.find_first_not_of(U' ', blank);
            if (next == std::u32string::npos) next = line.size();
        }
        out.push_back(FromCodePoints(line.substr(start, end - start)));
        start = next;
    }
    if (start < line.size() || start == 0) out.push_back(FromCodePoints(line.substr(start)));
}

}  // namespace

Memo::Memo(Component* owner, std::string name) : CustomEdit(owner, std::move(name)) {}

std::vector<std::string> Memo::lines() const { return splitMemoLines(text()); }

std::vector<std::string> wordWrappedLines(const std::string& text, int width) {
    std::vector<std::string> shown;
    for (const std::string& line : splitMemoLines(text)) {
        if (width < 1) shown.push_back(line);
        else wrapLine(ToCodePoints(line), static_cast<size_t>(width), shown);
    }
    return shown;
}

std::vector<std::string> Memo::displayLines() const {
    return wordWrap_ ? wordWrappedLines(text(), wrapWidth_) : lines();
}

void Memo::setLines(const std::vector<std::string>& lines) {
    std::string t;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) t += "\r\n";
        t += lines[i];
    }
    setText(t);
}

void Memo::addLine(const std::string& line) {
    auto all = lines();
    all.push_back(line);
    setLines(all);
}

void Memo::keyPress(char32_t& key) {
    if (key == U'\r') {
        if (wantReturns_ && beforeUserEdit()) insertTyped(U"\r\n");
        return;
    }
    if (key == U'\t') {
        if (wantTabs_ && beforeUserEdit()) insertTyped(U"\t");
        return;
    }
    CustomEdit::keyPress(key);
}

const PropertyTable& Memo::classProperties() {
    static const PropertyTable table(&CustomEdit::classProperties(), {
        Property{"Lines", [](const Component& c) { return propertyText(static_cast<const Memo&>(c).lines()); },
                 [](Component& c, const std::string& v) {
                     std::vector<std::string> lines;
                     std::string line;
                     for (char ch : v) {
                         if (ch == '\n') lines.push_back(line), line.clear();
                         else line += ch;
                     }
                     lines.push_back(line);
                     static_cast<Memo&>(c).setLines(lines);
                 }},
        readOnlyProperty<Memo>("LineCount", &Memo::lineCount),
        property<Memo>("WantReturns", &Memo::wantReturns, &Memo::setWantReturns),
        property<Memo>("WantTabs", &Memo::wantTabs, &Memo::setWantTabs),
    });
    return table;
}

}  // namespace quelm::ui
