#pragma once
// The title sort of the oldest search dialog, which rewrites its statement
// text itself instead of keeping marker lines.
#include <string>

namespace quelm::foundation {

inline constexpr const char* kOrderAsc = " ASC /* ORDER ASC */";
inline constexpr const char* kOrderDesc = " DESC /* ORDER DESC */";

// The statement text ordered by a column (quotedColumn: its name in double
// quotes). In the lower-case text the first "where" and the first
// "order by" are found; the text before the first of them is the base, the
// text between "where " and "order by" (or the end) the condition, the text
// after "order by " up to the final line break the old ordering. The result
// is the base, then " where " and the trimmed condition when there was one,
// then, unless the old ordering is exactly quotedColumn, " order by " +
// quotedColumn + the direction: kOrderDesc when the text held
// " order by " + quotedColumn + kOrderAsc, else kOrderAsc. Clicking the same
// title again therefore alternates ascending and descending.
std::string ToggledOrderText(const std::string& text, const std::string& quotedColumn);

}  // namespace quelm::foundation
