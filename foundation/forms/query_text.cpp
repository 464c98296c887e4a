/*
 * Text helpers for rewriting a query: finding a marker line, quoting a column name, and swapping
 * the SQL while the parameter values are carried across.
 */
#include "foundation/forms/query_text.h"

namespace quelm::foundation {

int LastLineContaining(const db::Lines& lines, const std::string& marker) {
    for (int i = lines.count() - 1; i >= 0; --i)
        if (lines[i].find(marker) != std::string::npos) return i;
    return -1;
}

std::string QuoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    quoted += '"';
    return quoted;
}

void ParamValues::restoreInto(db::Params& params) const { params.assignValues(saved_); }

void ReplaceQueryText(db::Query& query, const db::Lines& lines) {
    // The values must be copied before the text is assigned, because the assignment drops them;
    // they return by parameter name.
    ParamValues saved(query.params());
    query.close();
    query.sql().assign(lines);
    saved.restoreInto(query.params());
}

db::Field* FindQueryField(const db::Query& query, const std::string& name) {
    return query.findField(name);
}

}  // namespace quelm::foundation
