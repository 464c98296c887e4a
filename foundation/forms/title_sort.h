#pragma once
// The title-click sort: clicking a column title of a list reorders its query
// by that column, rewriting the sort part after "/* Clausula ORDER BY */".
#include <string>

#include "platform/db/query.h"

namespace quelm::foundation {

// Where the "/* Clausula WHERE */" line is added when the sort part is new.
enum class WhereMarkerRule {
    // The single forms and record editors: appended whenever the text has no
    // ORDER BY marker yet.
    WhenNoSortPart,
    // The browse form: appended only when the text has no WHERE marker anywhere.
    WhenNoWhereMarker,
};

// Reorders query by its field fieldName:
//  1. the last line holding "/* Clausula ORDER BY */" and every line after it
//     are removed; when there is none, "/* Clausula WHERE */" is appended
//     first (as rule says);
//  2. "/* Clausula ORDER BY */" and "ORDER BY " + the quoted field name (+ " "
//     + direction when direction is not empty) are appended;
//  3. the query is opened again, its parameters keeping their values.
// The field name must be one of the query's fields: EDatabaseError
// "<query>: Field 'X' not found" otherwise, before anything changes. When
// the reopening fails, the previous text and parameter values come back
// (the query is reopened on them when it can be) and the error propagates.
void SortQueryByField(db::Query& query, const std::string& fieldName, WhereMarkerRule rule,
                      const std::string& direction = {});

}  // namespace quelm::foundation
