#pragma once
// What a column keeps of a value stored into it, as a write converts it
// (the same rules as an INSERT or UPDATE of this layer): for a writer that
// compares what it wrote, or is about to write, with what the row holds.
#include <optional>

#include "platform/core/variant.h"
#include "platform/sql/database.h"
#include "platform/sql/oracle_number.h"

namespace quelm::sql {

// The value a column of that description (a result column's type,
// precision and scale) gives back after value was stored into it: a number
// of a NUMBER(p,s) column rounded to s decimals, a date to the whole second,
// a text read as a number or a date with the settings where the column holds
// one, Null for Null and an empty text; any other value as it is. nullopt
// when the write would refuse the value (a text that is no number or date,
// a number beyond the column's precision).
std::optional<Variant> storedForm(const ColumnInfo& column, const Variant& value, const NlsSettings& nls);

// The number a NUMBER(precision, scale) column keeps of n (precision 0: any
// number): rounded (half away from zero) to scale decimals (a negative scale:
// to tens, hundreds, ...; NUMBER(7,-2) keeps 7456123.89 as 7456100), a whole
// number within 64 bits as an integer. A column of a precision up to 15 rounds a
// double as it always has (free of binary noise); a wider one rounds the
// decimal the double stands for, and a wide number exactly. ORA-01438 when
// the rounded value has more integral digits than precision - scale.
OracleNumber columnNumber(const OracleNumber& n, int precision, int scale);

}  // namespace quelm::sql
