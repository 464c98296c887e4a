/*
 * Fills placeholders in a message by searching an upper-cased copy of the text and cutting the
 * pieces from the original, so the letter case around a match survives. This works only while both
 * copies have the same number of code points.
 */
#include "foundation/notifications/message_variables.h"

#include "platform/core/text.h"

namespace quelm::foundation {

namespace {

// The text's code points in upper case, one for one.
std::u32string UpperCodePoints(const std::u32string& codePoints) {
    std::u32string upper = ToCodePoints(AnsiUpperCase(FromCodePoints(codePoints)));
    // When the first conversion changes the length, its positions no longer fit the source, so the
    // plain conversion is used.
    if (upper.size() != codePoints.size()) upper = ToCodePoints(UpperCase(FromCodePoints(codePoints)));
    return upper;
}

}  // namespace

std::string ReplaceIgnoringCase(const std::string& text, const std::string& what, const std::string& with) {
    // An empty pattern would match at every position without advancing, and the loop would never
    // end.
    if (what.empty()) return text;
    const std::u32string source = ToCodePoints(text);
    const std::u32string sourceUpper = UpperCodePoints(source);
    const std::u32string pattern = UpperCodePoints(ToCodePoints(what));
    const std::u32string replacement = ToCodePoints(with);
    std::u32string result;
    size_t from = 0;
    for (size_t at = sourceUpper.find(pattern); at != std::u32string::npos; at = sourceUpper.find(pattern, from)) {
        result.append(source, from, at - from);
        result += replacement;
        // In "a<X>b", "<x>" matches at 1, so the next search and the tail start at 4.
        from = at + pattern.size();
    }
    result.append(source, from, std::u32string::npos);
    return FromCodePoints(result);
}

std::string SubstituiVariavelMensagem(const TagList& tags, const std::string& message) {
    std::string text = message;
    for (const auto& entry : tags) {
        if (!entry.object) continue;
        text = ReplaceIgnoringCase(text, entry.object->variavel.toString(), entry.object->valor.toString());
    }
    return text;
}

}  // namespace quelm::foundation
