#include "platform/db/edit_mask.h"

#include <vector>

#include "platform/core/format_settings.h"
#include "platform/core/text.h"

namespace quelm::db {
namespace {

enum class CaseRule { Keep, Upper, Lower };

struct MaskItem {
    bool input = false;      // takes a character of the value
    std::u32string literal;  // what a literal shows
    CaseRule caseRule = CaseRule::Keep;
};

struct ParsedMask {
    std::vector<MaskItem> items;
    bool reverse = false;
    bool saveLiterals = true;
};

// Splits "mask;save;blank" at the unescaped semicolons.
std::vector<std::u32string> sections(const std::u32string& mask) {
    std::vector<std::u32string> out(1);
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == U'\\' && i + 1 < mask.size()) {
            out.back() += mask[i];
            out.back() += mask[++i];
        } else if (mask[i] == U';') {
            out.emplace_back();
        } else {
            out.back() += mask[i];
        }
    }
    return out;
}

ParsedMask parse(const std::string& editMask) {
    ParsedMask parsed;
    auto parts = sections(ToCodePoints(editMask));
    if (parts.size() > 1 && parts[1] == U"0") parsed.saveLiterals = false;
    const std::u32string& body = parts[0];
    const auto& settings = formatSettings();
    CaseRule rule = CaseRule::Keep;
    for (size_t i = 0; i < body.size(); ++i) {
        char32_t c = body[i];
        MaskItem item;
        switch (c) {
            case U'!':
                parsed.reverse = true;
                continue;
            case U'>':
                if (i + 1 < body.size() && body[i + 1] == U'<') {
                    rule = CaseRule::Keep;
                    ++i;
                } else {
                    rule = CaseRule::Upper;
                }
                continue;
            case U'<':
                rule = CaseRule::Lower;
                continue;
            case U'\\':
                if (i + 1 < body.size()) item.literal = std::u32string(1, body[++i]);
                break;
            case U'0': case U'9': case U'#': case U'L': case U'l':
            case U'A': case U'a': case U'C': case U'c':
                item.input = true;
                break;
            case U'_':
                item.literal = U" ";
                break;
            case U':':
                item.literal = ToCodePoints(std::string(1, settings.timeSeparator));
                break;
            case U'/':
                item.literal = ToCodePoints(std::string(1, settings.dateSeparator));
                break;
            default:
                item.literal = std::u32string(1, c);
        }
        item.caseRule = rule;
        parsed.items.push_back(std::move(item));
    }
    return parsed;
}

std::string applyCase(char32_t c, CaseRule rule) {
    std::string s = FromCodePoints(std::u32string(1, c));
    if (rule == CaseRule::Upper) return AnsiUpperCase(s);
    if (rule == CaseRule::Lower) return AnsiLowerCase(s);
    return s;
}

}  // namespace

bool maskSavesLiterals(const std::string& editMask) { return parse(editMask).saveLiterals; }

std::string formatMaskText(const std::string& editMask, const std::string& value) {
    if (editMask.empty()) return value;
    ParsedMask mask = parse(editMask);
    std::u32string text = ToCodePoints(value);
    if (mask.reverse && !mask.saveLiterals) {
        size_t inputs = 0;
        for (const auto& item : mask.items) inputs += item.input ? 1 : 0;
        if (text.size() < inputs) text = std::u32string(inputs - text.size(), U' ') + text;
    }
    std::string out;
    size_t pos = 0;
    for (const auto& item : mask.items) {
        if (item.input) {
            out += pos < text.size() ? applyCase(text[pos], item.caseRule) : " ";
            ++pos;
        } else {
            out += FromCodePoints(item.literal);
            if (mask.saveLiterals && pos < text.size() &&
                text.compare(pos, item.literal.size(), item.literal) == 0)
                pos += item.literal.size();
        }
    }
    return out;
}

}  // namespace quelm::db
