#pragma once
// The statement a search dialog runs: the caller's statement wrapped as a
// sub-select, followed by the two marker lines after which the word-search
// condition and the ordering are kept:
//
//   SELECT * FROM (
//   <the caller's statement, unchanged>
//   )
//   /* Clausula WHERE */
//   [WHERE <word-search condition>]
//   /* Clausula ORDER BY */
//   [ORDER BY "<column>"]
//
// The caller's column aliases become the names the user sees, searches and
// sorts by. Column names are written quoted, any double quote inside doubled.
#include <string>

#include "platform/db/lines.h"

namespace quelm::foundation {

// The lines above for a statement; the ordering line only when orderField
// (trimmed) is not empty.
db::Lines WrapSearchStatement(const std::string& sql, const std::string& orderField);

// Replaces whatever lies between the last line holding "/* Clausula WHERE */"
// and the last line holding "/* Clausula ORDER BY */" by conditionLine; the
// ordering stays. quelm::Exception when a marker is missing.
void SetSearchCondition(db::Lines& lines, const std::string& conditionLine);

// Replaces the last "/* Clausula ORDER BY */" line and everything after it by
// the marker and "ORDER BY " + the quoted column (always ascending).
// quelm::Exception when the marker is missing.
void SetSearchOrder(db::Lines& lines, const std::string& column);

}  // namespace quelm::foundation
