#include "platform/core/repeated_texts.h"

namespace quelm {

void RepeatedTexts::assign(size_t column, VarType kind, std::string_view text, Variant& into) {
    if (into.type() == kind && into.textView() == text) return;
    // A short text is kept inside the value: there is nothing to share.
    if (text.size() <= Variant::kInlineText) return into.assignText(kind, text);
    if (column >= columns_.size()) columns_.resize(column + 1);
    Column& seen = columns_[column];
    if (seen.full) return into.assignText(kind, text);
    if (auto found = seen.texts.find(text); found != seen.texts.end() && found->second.type() == kind) {
        into = found->second;
        return;
    }
    into.assignText(kind, text);
    if (seen.texts.size() >= kTextsPerColumn) {
        seen.full = true;
        seen.texts = {};
        return;
    }
    // A longer text lives in a shared block: the key stays valid as long as
    // the column's copy does.
    seen.texts.emplace(into.textView(), into);
}

}  // namespace quelm
