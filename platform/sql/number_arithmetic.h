#pragma once
// NUMBER arithmetic with decimal results, as the database computes it.
//
// Values travel as SQLite integers (exact, 64 bits) or doubles. A double
// stands for the shortest decimal that reads back as it (0.1 is 0.1, not
// 0.1000000000000000055...), so every decimal of up to 15 significant
// digits is represented exactly. Sums, differences and products are worked
// out exactly on those decimals and handed back as the double nearest to the
// exact result: 0.1 + 0.2 gives the double of 0.3, 100.1 - 100 - 0.1 gives
// 0. Quotients are worked to at least 22 significant digits. Whole operands
// give a whole result while it fits 64 bits. A result beyond the NUMBER
// range (an absolute value of 1e126 or more) raises ORA-01426.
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
    // SUM: whole when every value is whole and it fits 64 bits.
    OracleNumber sum() const;
    // AVG: the sum divided by the count, as a double (count() must not be 0).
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
