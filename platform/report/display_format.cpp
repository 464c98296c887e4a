#include "platform/report/display_format.h"

#include <cctype>

#include "platform/core/format.h"
#include "platform/core/format_settings.h"
#include "platform/core/text.h"

namespace quelm::report {

namespace {

struct EditMask {
    std::u32string pattern;
    bool saveLiterals = true;
    char32_t blank = U'_';
};

// Splits "pattern;save;blank" from the end, as the platform reads it: the
// last two fields are the literal flag and the blank only when present.
EditMask parseEditMask(const std::string& text) {
    EditMask mask;
    std::u32string all = ToCodePoints(text);
    std::vector<std::u32string> fields{U""};
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == U'\\' && i + 1 < all.size()) {
            fields.back() += all[i];
            fields.back() += all[++i];
        } else if (all[i] == U';') {
            fields.emplace_back();
        } else {
            fields.back() += all[i];
        }
    }
    mask.pattern = fields[0];
    if (fields.size() >= 2) mask.saveLiterals = !(fields[1].size() == 1 && fields[1][0] == U'0');
    if (fields.size() >= 3 && !fields[2].empty()) mask.blank = fields[2][0];
    return mask;
}

bool isPatternChar(char32_t c) {
    switch (c) {
        case U'0': case U'9': case U'#': case U'L': case U'l':
        case U'A': case U'a': case U'C': case U'c':
            return true;
        default:
            return false;
    }
}

char32_t convertCase(char32_t c, int mode) {
    if (c >= 0x80) {
        std::string s = FromCodePoints(std::u32string(1, c));
        s = mode > 0 ? AnsiUpperCase(s) : AnsiLowerCase(s);
        std::u32string back = ToCodePoints(s);
        return back.empty() ? c : back[0];
    }
    if (mode > 0) return static_cast<char32_t>(std::toupper(static_cast<int>(c)));
    return static_cast<char32_t>(std::tolower(static_cast<int>(c)));
}

}  // namespace

std::string FormatMaskText(const std::string& editMask, const std::string& value) {
    const EditMask mask = parseEditMask(editMask);
    bool hasPattern = false;
    for (size_t i = 0; i < mask.pattern.size(); ++i) {
        if (mask.pattern[i] == U'\\') {
            ++i;
        } else if (isPatternChar(mask.pattern[i])) {
            hasPattern = true;
        }
    }
    if (!hasPattern) return value;

    const std::u32string text = ToCodePoints(value);
    const FormatSettings& settings = formatSettings();
    std::u32string out;
    size_t next = 0;  // next character of the text
    int caseMode = 0;  // 1 upper, -1 lower
    auto literal = [&](char32_t c) {
        out += c;
        if (mask.saveLiterals && next < text.size()) ++next;
    };
    for (size_t i = 0; i < mask.pattern.size(); ++i) {
        const char32_t c = mask.pattern[i];
        if (c == U'<' && i + 1 < mask.pattern.size() && mask.pattern[i + 1] == U'>') {
            caseMode = 0;
            ++i;
        } else if (c == U'>') {
            caseMode = 1;
        } else if (c == U'<') {
            caseMode = -1;
        } else if (c == U'!') {
            // trailing-blank handling: nothing to do for display
        } else if (c == U'\\' && i + 1 < mask.pattern.size()) {
            literal(mask.pattern[++i]);
        } else if (c == U'_') {
            literal(U' ');
        } else if (c == U':') {
            literal(static_cast<char32_t>(static_cast<unsigned char>(settings.timeSeparator)));
        } else if (c == U'/') {
            literal(static_cast<char32_t>(static_cast<unsigned char>(settings.dateSeparator)));
        } else if (isPatternChar(c)) {
            if (next < text.size()) {
                out += caseMode != 0 ? convertCase(text[next], caseMode) : text[next];
                ++next;
            } else {
                out += mask.blank;
            }
        } else {
            literal(c);
        }
    }
    return FromCodePoints(out);
}

std::string formatDisplayValue(const Variant& value, const std::string& displayFormat) {
    if (value.isNullOrEmpty()) return "";
    if (displayFormat.empty()) return value.toString();
    switch (value.type()) {
        case VarType::Date:
            return FormatDateTime(displayFormat, value.toDateTime());
        case VarType::Boolean: {
            const auto parts = SplitString(displayFormat, ';');
            const bool b = value.toBool();
            if (b) return parts[0];
            return parts.size() > 1 ? parts[1] : "";
        }
        default:
            break;
    }
    if (value.isNumeric()) return FormatFloat(displayFormat, value.toDouble());
    return FormatMaskText(displayFormat, value.toString());
}

}  // namespace quelm::report
