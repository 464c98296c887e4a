#include "platform/ui/memo.h"

#include "platform/core/text.h"

namespace quelm::ui {
namespace {

// One shown line: its code points [begin, end) in the whole text.
struct Piece {
    size_t begin;
    size_t end;
};

// The lines of a text (code points): CR LF, CR or LF end a line; a break at
// the very end adds no line.
std::vector<Piece> hardLines(const std::u32string& t) {
    std::vector<Piece> out;
    size_t begin = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const char32_t c = t[i];
        if (c == U'\r' || c == U'\n') {
            out.push_back({begin, i});
            if (c == U'\r' && i + 1 < t.size() && t[i + 1] == U'\n') ++i;
            begin = i + 1;
        }
    }
    if (begin < t.size()) out.push_back({begin, t.size()});
    return out;
}

// Appends the pieces of one line wrapped at width characters (width > 0).
void wrapLine(const std::u32string& t, Piece line, size_t width, std::vector<Piece>& out) {
    size_t start = line.begin;
    while (line.end - start > width) {
        // The last blank among the first width + 1 characters ends the piece;
        // the blanks before it are not shown, the next piece starts after them.
        size_t blank = std::u32string::npos;
        for (size_t i = start + width + 1; i-- > start;)
            if (t[i] == U' ') {
                blank = i;
                break;
            }
        size_t end = blank;
        if (blank != std::u32string::npos) {
            while (end > start && t[end - 1] == U' ') --end;
        }
        size_t next;
        if (blank == std::u32string::npos || end == start) {
            end = start + width;
            next = end;
        } else {
            next = blank;
            while (next < line.end && t[next] == U' ') ++next;
        }
        out.push_back({start, end});
        start = next;
    }
    if (start < line.end || start == line.begin) out.push_back({start, line.end});
}

// The shown lines of a text wrapped at width (width < 1: its lines as they are).
std::vector<Piece> shownPieces(const std::u32string& t, int width) {
    std::vector<Piece> shown;
    for (const Piece& line : hardLines(t)) {
        if (width < 1) shown.push_back(line);
        else wrapLine(t, line, static_cast<size_t>(width), shown);
    }
    return shown;
}

std::vector<std::string> texts(const std::u32string& t, const std::vector<Piece>& pieces) {
    std::vector<std::string> out;
    out.reserve(pieces.size());
    for (const Piece& p : pieces) out.push_back(FromCodePoints(t.substr(p.begin, p.end - p.begin)));
    return out;
}

}  // namespace

Memo::Memo(Component* owner, std::string name) : CustomEdit(owner, std::move(name)) {}

std::vector<std::string> Memo::lines() const {
    const std::u32string t = ToCodePoints(text());
    return texts(t, hardLines(t));
}

std::vector<std::string> wordWrappedLines(const std::string& text, int width) {
    const std::u32string t = ToCodePoints(text);
    return texts(t, shownPieces(t, width));
}

std::vector<std::string> Memo::displayLines() const {
    return wordWrap_ ? wordWrappedLines(text(), wrapWidth_) : lines();
}

void Memo::keepDisplayLines(int count) {
    const std::u32string t = ToCodePoints(text());
    const std::vector<Piece> shown = shownPieces(t, wordWrap_ ? wrapWidth_ : 0);
    if (count < 0) count = 0;
    if (static_cast<int>(shown.size()) <= count) return;
    setText(count == 0 ? std::string() : FromCodePoints(t.substr(0, shown[count - 1].end)));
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
