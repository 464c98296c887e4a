/*
 * Predicts what a column will give back after a write, without touching the database. storedForm
 * settles nulls and empty texts first, then sends the value by column type to the number or date
 * path; other types pass through unchanged. The number path turns any input into an OracleNumber
 * before columnNumber applies precision and scale. Errors raised on the way become nullopt in
 * storedForm, while direct callers of columnNumber get the exception.
 */
#include "platform/sql/stored_form.h"

#include <algorithm>
#include <cmath>

#include "platform/core/exceptions.h"
#include "platform/sql/oracle_error.h"
#include "platform/sql/oracle_format.h"

namespace quelm::sql {

namespace {

[[noreturn]] void tooLarge() { raiseOracle(1438, "value larger than specified precision allowed for this column"); }

std::optional<Variant> storedNumber(const ColumnInfo& column, const Variant& value, const NlsSettings& nls) {
    OracleNumber number;
    if (value.isText()) {
        number = parseNumber(value.toString(), nullptr, nls);
    } else if (auto exact = numberOfDecimal(value)) {
        // Taken before the double fallback, so a Decimal keeps digits that a double would lose.
        number = *exact;
    } else if (value.isIntegerKind()) {
        number = wholeNumber(value.toInt64());
    } else {
        number = realNumber(value.toDouble());
    }
    if (column.precision > 0) number = columnNumber(number, column.precision, column.scale);
    if (number.isInteger) return Variant::int64(number.integer);
    return numberVariant(number);
}

std::optional<Variant> storedDateValue(const Variant& value, const NlsSettings& nls) {
    const TDateTime date =
        value.isText() ? parseDate(value.toString(), nls.dateFormat, nls, Now()) : value.toDateTime();
    // The seconds are rounded on the stored form, before the conversion back to a platform date.
    return Variant::date(platformDate(wholeSecondsDate(storedDate(date))));
}

}  // namespace

OracleNumber columnNumber(const OracleNumber& n, int precision, int scale) {
    const int wholeDigits = precision - scale;
    // A negative scale rounds whole numbers too: on the decimal below.
    if (n.isInteger && (precision <= 0 || scale >= 0)) {
        // Must come before the limit test: with precision 0 and scale 0 the limit would be 1 and
        // refuse every nonzero number.
        if (precision <= 0) return n;
        // Whole numbers compare exactly (a double cannot tell 10^18 - 1 from 10^18).
        if (wholeDigits <= 18) {
            // NUMBER(5,2) leaves 3 whole digits, so the limit is 1000: 999 passes, 1000 is
            // refused. Past 18 digits the power of ten would overflow int64.
            int64_t limit = 1;
            for (int i = 0; i < std::max(wholeDigits, 0); ++i) limit *= 10;
            if (n.integer >= limit || n.integer <= -limit) tooLarge();
        } else if (std::fabs(static_cast<double>(n.integer)) >= std::pow(10.0, wholeDigits)) {
            tooLarge();
        }
        return n;
    }
    if (!n.isWide && !n.isInteger && precision > 0 && precision <= 15) {
        const double v = roundNumber(n.real, scale);
        // Tested after rounding, since rounding can add a digit: 999.999 in NUMBER(5,2) becomes
        // 1000 and is refused.
        if (std::fabs(v) >= std::pow(10.0, wholeDigits)) tooLarge();
        // A whole number as the decimal the double stands for (past 2^53 the
        // double's own whole value has other digits).
        if (v == std::trunc(v)) {
            if (const std::optional<Decimal> whole = decimalOf(v)) return exactNumber(*whole, true);
        }
        return realNumber(v);
    }
    const std::optional<Decimal> d = decimalOf(n);
    if (!d) return n;
    const Decimal rounded = precision > 0 ? roundDecimal(*d, scale, false) : *d;
    // Coefficient 12345 with scale 2 has 5 - 2 = 3 integral digits. Zero fits any precision, so it
    // skips the count.
    if (precision > 0 && rounded.coefficient != 0 &&
        digitCount(rounded.coefficient) - rounded.scale > wholeDigits)
        tooLarge();
    return exactNumber(rounded, true);
}

std::optional<Variant> storedForm(const ColumnInfo& column, const Variant& value, const NlsSettings& nls) {
    if (value.isNullOrEmpty() || (value.isText() && value.toString().empty())) return Variant::null();
    try {
        switch (column.type) {
            case ColumnType::Integer:
            case ColumnType::Number: return storedNumber(column, value, nls);
            case ColumnType::Date: return storedDateValue(value, nls);
            default: return value;
        }
    } catch (const EDatabaseError&) {
        return std::nullopt;
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

}  // namespace quelm::sql
