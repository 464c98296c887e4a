#pragma once
// NUMBER arithmetic with decimal results, as the database computes it.
//
// Values come in the forms of oracle_number.h: integers, doubles standing
// for the shortest decimal that reads back as them (0.1 is 0.1, not
// 0.1000000000000000055...), and exact wide numbers. Sums, differences and
// products are worked out exactly on those decimals and handed back in the
// form of the exact result: 0.1 + 0.2 gives the double of 0.3, 100.1 - 100 -
// 0.1 gives 0, 1234567890.12345678 + 0.00000001 the wide 1234567890.12345679.
// A quotient that ends is exact too; one that does not is worked to at least
// 18 significant digits and handed back as the nearest double. Whole
// operands give a whole result while it fits 64 bits. Past 38 digits of
// coefficient the operation is done in floating point. A result beyond the
// NUMBER range (an absolute value of 1e126 or more) raises ORA-01426.
#include <cstdint>

#include "platform/sql/oracle_format.h"

namespace quelm::sql {

// a + b, a - b, a * b. ORA-01426 on overflow.
OracleNumber addNumbers(const OracleNumber& a, const OracleNumber& b);
OracleNumber subtractNumbers(const OracleNumber& a, const OracleNumber& b);
OracleNumber multiplyNumbers(const OracleNumber& a, const OracleNumber& b);

// a / b: whole when both are whole and b divides a. ORA-01476 when b is 0,
// ORA-01426 on overflow.
OracleNumber divideNumbers(const OracleNumber& a, const OracleNumber& b);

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
    // SUM: whole when every value is whole and it fits 64 bits; exact (in
    // the wide form when it needs it) while it fits 38 digits.
    OracleNumber sum() const;
    // AVG: the sum divided by the count, as a fraction (count() must not be 0).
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
