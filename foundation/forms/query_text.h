#pragma once
// Rewriting the SQL text of a list's query around its marker lines.
//
// Lists, the filter and the title sorts keep a query's condition and sort
// parts after two marker lines, "/* Clausula WHERE */" and
// "/* Clausula ORDER BY */"; these helpers find them, quote the column names
// that go into the text, and change a query's text without losing the values
// its parameters already had.
#include <string>
#include <vector>

#include "platform/core/variant.h"
#include "platform/db/lines.h"
#include "platform/db/param.h"
#include "platform/db/query.h"

namespace quelm::foundation {

inline constexpr const char* kWhereMarker = "/* Clausula WHERE */";
inline constexpr const char* kOrderByMarker = "/* Clausula ORDER BY */";

// Index of the last line that contains marker (case-sensitive), -1 when none.
int LastLineContaining(const db::Lines& lines, const std::string& marker);

// A column name in double quotes, any double quote inside it doubled:
// NOME -> "NOME", A"B -> "A""B".
std::string QuoteIdentifier(const std::string& name);

// The values a query's parameters hold, by name, to be given back after its
// text changed (changing the text of a query drops the values).
class ParamValues {
public:
    ParamValues() = default;
    // Notes the name, type and value of every parameter of params.
    explicit ParamValues(const db::Params& params) : saved_(params) {}
    // Gives each parameter of params that has a namesake here its type and
    // value (those without a namesake are left alone).
    void restoreInto(db::Params& params) const;
    bool empty() const { return saved_.empty(); }
    void clear() { saved_.clear(); }

private:
    db::Params saved_;
};

// Replaces query's SQL text with lines (closing the query) and gives its
// parameters back the values they held before.
void ReplaceQueryText(db::Query& query, const db::Lines& lines);

// The field of query named name (case-insensitive), or nullptr: the only
// source of column names that the rewriting places in SQL text.
db::Field* FindQueryField(const db::Query& query, const std::string& name);

}  // namespace quelm::foundation
