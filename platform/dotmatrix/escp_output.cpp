#include "platform/dotmatrix/escp_output.h"

#include <algorithm>

#include "platform/dotmatrix/printable_text.h"
#include "platform/dotmatrix/text_report.h"

namespace quelm::dotmatrix {
namespace {

constexpr char ESC = '\x1B';
constexpr char SI = '\x0F';
constexpr char DC2 = '\x12';

// Code page 850, characters 128 to 255.
constexpr char32_t CodePage850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

char toCodePage850(char32_t c) {
    if (c < 0x80) return static_cast<char>(c);
    for (int i = 0; i < 128; ++i) {
        if (CodePage850High[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

void escape(std::string& out, char command) {
    out += ESC;
    out += command;
}

void escape(std::string& out, char command, char argument) {
    escape(out, command);
    out += argument;
}

void selectCodePage850(std::string& out) {
    out += ESC;
    out += "(t";
    out += std::string("\x03\x00\x01\x03\x00", 5);  // table 1 := code page 850
    escape(out, 't', '\x01');
    escape(out, '6');  // print the characters 128 to 159
}

void selectPitch(std::string& out, Pitch pitch) {
    switch (pitch) {
        case Pitch::S10cpp: out += DC2; escape(out, 'P'); break;
        case Pitch::S12cpp: out += DC2; escape(out, 'M'); break;
        case Pitch::S15cpp: out += DC2; escape(out, 'g'); break;
        case Pitch::S17cpp: escape(out, 'P'); out += SI; break;
        case Pitch::S20cpp: escape(out, 'M'); out += SI; break;
    }
}

void moveToColumn(std::string& out, int column, Pitch gridPitch) {
    const int sixtieths = ((std::max(column, 1) - 1) * characterWidth120(gridPitch) + 1) / 2;
    escape(out, '$');
    out += static_cast<char>(sixtieths & 0xFF);
    out += static_cast<char>((sixtieths >> 8) & 0xFF);
}

void printText(std::string& out, const QueuedText& text, Pitch gridPitch) {
    const PrintStyle style = resolveStyle(text.style, gridPitch);
    moveToColumn(out, text.column, gridPitch);
    selectPitch(out, style.pitch);
    if (style.bold) escape(out, 'E');
    if (style.italic) escape(out, '4');
    if (style.underline) escape(out, '-', '\x01');
    if (style.expanded) escape(out, 'W', '\x01');
    out += encodeCodePage850(text.text);
    if (style.expanded) escape(out, 'W', '\x00');
    if (style.underline) escape(out, '-', '\x00');
    if (style.italic) escape(out, '5');
    if (style.bold) escape(out, 'F');
}

void printPage(std::string& out, const ReportPage& page) {
    const PageSettings& settings = page.settings;
    escape(out, settings.lpi == LinesPerInch::Oito ? '0' : '2');
    if (settings.lines >= 1 && settings.lines <= 127) escape(out, 'C', static_cast<char>(settings.lines));
    selectPitch(out, settings.pitch);

    std::vector<const QueuedText*> ordered;
    for (const QueuedText& text : page.texts) ordered.push_back(&text);
    std::stable_sort(ordered.begin(), ordered.end(), [](const QueuedText* a, const QueuedText* b) {
        return a->line != b->line ? a->line < b->line : a->column < b->column;
    });
    auto next = ordered.begin();
    while (next != ordered.end() && (*next)->line < 1) ++next;
    const int lastLine = page.lastTextLine();
    for (int line = 1; line <= lastLine; ++line) {
        for (; next != ordered.end() && (*next)->line == line; ++next) printText(out, **next, settings.pitch);
        out += "\r\n";
    }
    out += '\f';
}

}  // namespace

std::string encodeCodePage850(const std::string& text) {
    std::string out;
    for (char32_t c : printableCharacters(text)) out += toCodePage850(c);
    return out;
}

std::string renderEscP(const std::vector<ReportPage>& pages, int copies) {
    std::string out;
    for (int copy = 0; copy < std::max(copies, 1); ++copy) {
        escape(out, '@');
        selectCodePage850(out);
        for (const ReportPage& page : pages) printPage(out, page);
    }
    return out;
}

std::string renderEscP(const TextReport& report) { return renderEscP(report.pages(), report.NumerodeCopias); }

}  // namespace quelm::dotmatrix
