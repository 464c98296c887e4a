#pragma once
// How a NUMBER travels to and from SQLite: as an INTEGER, a REAL or the
// wide form, a BLOB of the mark "\xFFN" and the number's plain decimal text
// (see oracle_number.h).
#include <sqlite3.h>

#include <optional>
#include <string>

#include "platform/sql/oracle_number.h"

namespace quelm::sql {

// The number a wide-form BLOB holds; nullopt for any other value (a real
// BLOB, a text, a number).
std::optional<OracleNumber> wideNumber(sqlite3_value* value);
std::optional<OracleNumber> wideNumber(const void* bytes, int size);

// The number an INTEGER, a REAL or a wide-form BLOB holds; nullopt for NULL,
// a text or another BLOB.
std::optional<OracleNumber> storedNumber(sqlite3_value* value);

// The number as a function's result or a statement's parameter, in its form.
// (resultNumber inline: the row arithmetic gives one for every row.)
void resultWideNumber(sqlite3_context* ctx, const Decimal& wide);
inline void resultNumber(sqlite3_context* ctx, const OracleNumber& n) {
    if (n.isInteger) return sqlite3_result_int64(ctx, n.integer);
    if (!n.isWide) return sqlite3_result_double(ctx, n.real);
    resultWideNumber(ctx, n.wide);
}
void bindNumber(sqlite3_stmt* stmt, int index, const OracleNumber& n);

// The bytes of the wide form of d.
std::string wideBytes(const Decimal& d);
// The SQLite literal of a number in its form ("X'FF4E...'" for a wide one).
std::string numberLiteral(const OracleNumber& n);

}  // namespace quelm::sql
