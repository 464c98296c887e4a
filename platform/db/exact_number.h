#pragma once
// ExactNumber: the money arithmetic of forms on the values of fields
// (quantity x price, amount x rate), worked out as the database works out
// NUMBER (platform/sql/number_arithmetic.h) instead of in doubles.
//
// A Double value stands for the decimal the database takes it for, its 15
// significant digits (0.1 is 0.1, not 0.1000000000000000055...; see
// platform/sql/oracle_number.h), a Decimal value for its digits, so
// a product keeps every digit up to 38: 1000 x the rate 1234567890.12345678
// is 1234567890123.45678, where doubles give 1234567890123.4568.
#include <cstdint>
#include <string>

#include "platform/core/variant.h"
#include "platform/sql/oracle_number.h"

namespace quelm::db {

class Field;

class ExactNumber {
public:
    // 0.
    ExactNumber();
    explicit ExactNumber(int64_t whole);
    explicit ExactNumber(const sql::OracleNumber& number) : number_(number) {}

    // The number a value holds: an integer, a Double, a Currency, a Decimal,
    // or a text read as parse reads it. Null and Empty read as 0, the way
    // asFloat reads them. EConvertError for any other value.
    static ExactNumber of(const Variant& value);
    // The number of the field's current value (Null reads as 0).
    static ExactNumber of(const Field& field);
    // The number of a text the user typed, read as StrToFloat reads it (the
    // decimal separator of the workstation settings, an optional sign and
    // exponent) but to all its digits: "1234567890,12345678" keeps the last
    // 8. EConvertError with StrToFloat's text for a text that is no number.
    static ExactNumber parse(const std::string& text);

    // Exact sum, difference and product (rounded to 38 significant digits).
    // EDatabaseError ORA-01426 when the result is 1E126 or more in magnitude.
    ExactNumber operator+(const ExactNumber& other) const;
    ExactNumber operator-(const ExactNumber& other) const;
    ExactNumber operator*(const ExactNumber& other) const;
    // The quotient: exact when it ends (a tax of 10 % of 33,33 is 3,333),
    // else as the database's division gives it. EDatabaseError ORA-01476
    // when other is 0.
    ExactNumber operator/(const ExactNumber& other) const;

    // Rounded half away from zero to that many decimals (1,005 to 1,01).
    ExactNumber rounded(int decimals) const;

    // The number as a field or parameter takes it: a Double while a double
    // holds it (up to 15 significant digits, and whole numbers up to 2^53),
    // a Decimal beyond.
    Variant value() const;
    // The double nearest to the number.
    double toDouble() const { return number_.value(); }
    const sql::OracleNumber& number() const { return number_; }

private:
    sql::OracleNumber number_;
};

}  // namespace quelm::db
