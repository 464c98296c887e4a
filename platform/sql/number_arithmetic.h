#pragma once
// NUMBER arithmetic with decimal results, as the database computes it.
//
// Values come in the forms of oracle_number.h: integers, doubles standing
// for their 15-digit decimal (0.1 is 0.1, not 0.1000000000000000055...),
// and exact wide numbers. Sums, differences, products and quotients are
// worked out on those decimals, exactly while the result has at most 38
// significant digits and rounded half away from zero to 38 when it has more
// (a quotient that does not end: 1 / 3 is 0.33333333333333333333333333333333333333),
// and handed back in the form of the result: 0.1 + 0.2 gives the double of
// 0.3, 100.1 - 100 - 0.1 gives 0, 1234567890.12345678 + 0.00000001 the wide
// 1234567890.12345679. Whole operands give a whole result, an integer while
// it fits 64 bits and exact beyond (12345678901234567 * 1000000000000000001
// is 12345678901234567012345678901234567). A result beyond the NUMBER range
// (an absolute value of 1e126 or more) raises ORA-01426.
#include <cstdint>
#include <optional>

#include "platform/sql/oracle_format.h"

namespace quelm::sql {

// a + b, a - b, a * b. ORA-01426 on overflow. recent, when given, finds
// the decimals of the operands (the rows of a statement).
OracleNumber addNumbers(const OracleNumber& a, const OracleNumber& b, RecentDecimals* recent = nullptr);
OracleNumber subtractNumbers(const OracleNumber& a, const OracleNumber& b, RecentDecimals* recent = nullptr);
OracleNumber multiplyNumbers(const OracleNumber& a, const OracleNumber& b, RecentDecimals* recent = nullptr);

// a / b: whole when both are whole and b divides a. ORA-01476 when b is 0,
// ORA-01426 on overflow.
OracleNumber divideNumbers(const OracleNumber& a, const OracleNumber& b, RecentDecimals* recent = nullptr);

// MOD(a, b): a - b * TRUNC(a / b) with the sign of a, exactly (however far
// apart the two are: MOD(0.000000000000000000000000000001, 10000000000) is
// the dividend); a when b is 0.
OracleNumber remainderNumbers(const OracleNumber& a, const OracleNumber& b);

// POWER(base, exponent): with a whole exponent (within 64 bits) the power
// of the decimal rounded once to 38 significant digits (POWER(3, 70) is
// 2503155504993241601315571986085849, POWER(98.44531224, 8) is
// 8821863347208214.7859067926140999252407), a negative exponent giving the
// reciprocal 1 / base^-exponent (POWER(10, -126) is 1E-126); with any other
// exponent in floating point, kept as NUMBER keeps it. nullopt where the
// power is no real number (a negative base and a fractional exponent).
// ORA-01426 on overflow, ORA-01476 for 0 to a negative exponent.
std::optional<OracleNumber> powerNumbers(const OracleNumber& base, const OracleNumber& exponent);

// A result computed in binary floating point (POWER, EXP, ...) as NUMBER
// keeps it: rounded to 15 significant digits, 0 below 1e-130. ORA-01426
// when it is not finite or beyond the NUMBER range.
double checkedNumber(double value);

// The running total of SUM and AVG: exact on the decimals of its values,
// and values can be taken away again (for a moving window). A zero-filled
// object is an empty total (DecimalTotal total{};), so SQLite's zero-filled
// aggregate context can hold one.
class DecimalTotal {
public:
    // Adds (sign 1) or takes away (sign -1) one value.
    void add(const OracleNumber& value, int sign = 1);
    // The number of values added and not taken away.
    int64_t count() const { return count_; }
    // SUM: whole when every value is whole; exact (in the wide form when it
    // needs it) while it fits 38 digits, else rounded to 38.
    OracleNumber sum() const;
    // AVG: the sum divided by the count to 38 significant digits, as a
    // fraction (count() must not be 0).
    OracleNumber average() const;

private:
    __int128 coefficient_;  // the total is coefficient_ * 10^-scale_
    int scale_;
    bool inexact_;          // a value beyond the exact range was added: approximate_ holds the total
    double approximate_;
    int64_t count_;
    int64_t fractionalCount_;  // values given as doubles
};

}  // namespace quelm::sql
