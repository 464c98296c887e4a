/*
 * Cuts a statement text into base, condition and old ordering by searching a lower-case copy, then
 * joins the parts again with the new ordering. The sort direction is kept nowhere else: it is read
 * back from the marker comment that the previous call left in the text.
 */
#include "foundation/search/toggled_order_text.h"

#include <algorithm>

#include "platform/core/text.h"

namespace quelm::foundation {

namespace {

std::string WithoutFinalLineBreak(std::string text) {
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

}  // namespace

std::string ToggledOrderText(const std::string& text, const std::string& quotedColumn) {
    // ASCII lower case keeps byte positions equal to those of the text.
    const std::string lower = LowerCase(text);
    const size_t where = lower.find("where");
    const size_t orderBy = lower.find("order by");
    // npos is the largest size_t, so min picks whichever keyword is present and stays npos when
    // neither is.
    const size_t baseEnd = std::min(where, orderBy);
    const std::string base = baseEnd == std::string::npos ? WithoutFinalLineBreak(text) : text.substr(0, baseEnd);

    std::string condition;
    if (where != std::string::npos) {
        // Skips the five letters of "where" and one separator; the min keeps substr in range when
        // the text ends right after the keyword.
        const size_t start = std::min(where + 6, text.size());
        const size_t end = orderBy != std::string::npos && orderBy > where ? orderBy : text.size();
        condition = Trim(text.substr(start, end > start ? end - start : 0));
    }
    std::string oldOrdering;
    if (orderBy != std::string::npos)
        oldOrdering = WithoutFinalLineBreak(text.substr(std::min(orderBy + 9, text.size())));

    std::string result = base;
    if (!condition.empty()) result += " where " + condition;
    // The old ordering includes its direction, so this is equal just for a bare quoted column, and
    // then the result has no ordering at all.
    if (oldOrdering != quotedColumn) {
        const bool ascending = text.find(std::string(" order by ") + quotedColumn + kOrderAsc) != std::string::npos;
        result += " order by " + quotedColumn + (ascending ? kOrderDesc : kOrderAsc);
    }
    return result;
}

}  // namespace quelm::foundation
