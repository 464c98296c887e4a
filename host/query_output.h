#pragma once
// The text form in which quelm-host prints query results: a header line of
// the column names, then one line per row; fields separated by a tab; NULL as
// an empty field; numbers in plain form with "." as the decimal point, no
// thousands separators and at most 15 significant digits (all the digits of a
// number the database keeps exactly with more); dates as "dd/mm/yyyy hh:mm:ss"; blobs as
// "[BLOB n bytes]". Inside texts a backslash, a tab, a line feed and a
// carriage return are written as "\\", "\t", "\n" and "\r", so every row
// stays one line.
#include <ostream>
#include <string>

#include "platform/core/variant.h"
#include "platform/sql/database.h"

namespace quelm::host {

// One field in the text form, by the column's type.
std::string formatField(const Variant& value, sql::ColumnType type);

// Writes the result of an executed query (cursor before its first row):
// the header and every remaining row. Returns the number of rows written.
int64_t writeQueryResult(sql::Statement& statement, std::ostream& out);

}  // namespace quelm::host
