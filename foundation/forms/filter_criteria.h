#pragma once
// The criteria of the list filter and the WHERE part they compose.
//
// Each criterion names a field of the list's query, an operator and one or
// two values; rows are joined by their connector ("E" = AND, "OU" = OR; the
// first row's connector is ignored). No typed text is ever placed in the SQL
// text: column names come from the query's own field list (quoted), values
// are bound parameters typed after the field (text, date "dd/mm/yyyy" or
// number).
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/core/variant.h"
#include "platform/db/field_type.h"
#include "platform/db/query.h"

namespace quelm::foundation {

// One criteria row as the filter dialog holds it (texts as typed; blanks
// around them do not count).
struct FilterCriterion {
    std::string connector;  // "E" or "OU"
    std::string campo;     // field name of the list's query
    std::string operador;  // "IGUAL", "CONTENDO", ... "NULO"
    std::string value1;
    std::string value2;
};

// The operators the dialog offers, in its (sorted) list order.
const std::vector<std::string>& FilterOperators();

// A value the composed text binds.
struct FilterValue {
    std::string paramName;
    db::FieldType type = db::FieldType::String;  // String, DateTime or Float
    Variant value;
};

struct ComposedFilter {
    // "/* Clausula WHERE */", "WHERE " and one condition line per criterion;
    // empty when there is no criterion.
    std::vector<std::string> lines;
    std::vector<FilterValue> values;
};

// A date value that is not a date: the filter ends after telling the user.
class EInvalidFilterDate : public Exception {
public:
    EInvalidFilterDate() : Exception("Data Inválida!\n\rFormato válido : DD/MM/AAAA") {}
};

// A criterion that cannot make a condition: an unknown field or operator, a
// missing connector, a value that is not a number for a numeric field.
class EInvalidFilterCriterion : public Exception {
public:
    using Exception::Exception;
};

// Composes the WHERE part of criteria over the fields of query (which must be
// open). Condition line: the connector ("" for the first row, "AND" or "OR"),
// two blanks, the quoted field name, a blank, the SQL operator, a blank and
// the value part (":name", ":a AND :b", "(:a, :b, ...)" or nothing). The
// parameter names ("FILTRO1", "FILTRO2", ...) never clash with those of
// reserved (the parameters of the text the filter goes into; query's own
// when none are given).
// Items of a "DENTRO" list are split at commas, trimmed, and lose one pair of
// single quotes around them. Raises EInvalidFilterDate or
// EInvalidFilterCriterion.
ComposedFilter ComposeFilter(const std::vector<FilterCriterion>& criteria, const db::Query& query);
ComposedFilter ComposeFilter(const std::vector<FilterCriterion>& criteria, const db::Query& query,
                             const db::Params& reserved);

// Binds the composed values into params (the parameters must exist).
void BindFilterValues(const ComposedFilter& filter, db::Params& params);

}  // namespace quelm::foundation
