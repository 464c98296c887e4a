#pragma once
// NUMBER as this layer holds it: the forms of a value, in statements and in
// the file, and exact decimals.
//
// A NUMBER value takes one of three forms, a single one for each value, so
// that SQLite finds equal numbers equal (=, IN, joins, GROUP BY, DISTINCT):
//  - a whole number within 64 bits: a SQLite INTEGER;
//  - a number of at most 15 significant digits: a SQLite REAL, the double
//    nearest to it. Every column of a declared precision up to 15 (the money
//    columns, NUMBER(15,2) and NUMBER(15,3)) holds only these, as it always
//    has. Results worked out in floating point (SQRT, EXP, POWER with a
//    fractional exponent) are REALs too;
//  - an exact number of 16 to 38 significant digits, which no double holds
//    (the NUMBER(18,8) rate 1234567890.12345678): the wide form, a SQLite
//    BLOB of the two bytes FF 4E ("\xFFN") followed by the number's plain
//    decimal text: "-" when negative, the digits, "." before the decimals,
//    no exponent, no zero after the last decimal and none before the first
//    digit but the one of "0." ("1234567890.12345678", "-0.00000000000000001234").
//
// The decimal a REAL stands for: the double rounded (to nearest) to 15
// significant digits, without the zeros after its last one. For every REAL
// this layer writes that is the shortest text of at most 15 significant
// digits that reads back as the double (0.1 is 0.1, not
// 0.1000000000000000055...), which is how the layer prints it. A REAL that
// no such text reads back as - one a file written before the wide form
// holds for a rate of 16 or more digits (the double nearest
// 1234567890.12345678), one a program computed and bound - stands for that
// rounding all the same (1234567890.12346), never for its own 17 digits.
// Arithmetic, comparison, sort keys, TO_CHAR and the default text all take
// that one decimal; a statement reads a REAL of a column that may hold wide
// numbers through ORA_STORED, as the REAL of that decimal (canonicalReal),
// and a double bound where a NUMBER is expected is bound as it, so that =
// and grouping find it equal to the same decimal worked out by a statement.
// A statement that writes such a REAL back writes that decimal's REAL.
//
// Literals, conversions (TO_NUMBER, a text bound where a number is
// expected), Decimal values bound, sums, the results of +, -, *, / and of
// POWER with a whole exponent are exact to 38 significant digits (a result
// of more digits, a quotient that does not end, is rounded half away from
// zero to 38) and take the wide form when they need it; whole operands give
// a whole result beyond 64 bits too. A value stored into a NUMBER(p,s)
// column is rounded to s decimals and checked against p (ORA-01438) exactly;
// an INTEGER column is NUMBER(38) of scale 0.
// SQLite's own ordering and arithmetic do not know the wide form: the
// translator compares, sorts and takes MIN and MAX of a value that may be
// wide through its sort key (numberKey), and leaves values that cannot be
// wide (columns of a precision up to 15, whole columns of up to 18 digits,
// dates) to SQLite as before. Such a value compared with a constant that
// may be wide is compared with the doubles either side of the constant, and
// on the sort keys between them, so that it keeps its index and the result
// is exact. A statement reads a wide number as a Decimal Variant.
//
// The range is Oracle's: a magnitude of 1E126 or more is ORA-01426 (numeric
// overflow) where the number is made; below 1E-130 a number is 0.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/variant.h"

namespace quelm::sql {

// An exact decimal: coefficient * 10^-scale.
struct Decimal {
    __int128 coefficient = 0;
    int scale = 0;
};

// A number in one of the three forms above.
struct OracleNumber {
    bool isInteger = false;  // the whole number integer
    int64_t integer = 0;
    double real = 0;     // the double; of a wide number, the nearest one
    bool isWide = false;  // the exact number wide
    Decimal wide;
    double value() const { return isInteger ? static_cast<double>(integer) : real; }
};

// The most significant digits a number keeps exactly.
constexpr int kNumberDigits = 38;

// 10^n, for n from 0 to kNumberDigits.
struct PowersOfTen {
    __int128 at[kNumberDigits + 1];
    constexpr PowersOfTen() : at() {
        at[0] = 1;
        for (int i = 1; i <= kNumberDigits; ++i) at[i] = at[i - 1] * 10;
    }
};
inline constexpr PowersOfTen kPowersOfTen;
inline __int128 powerOfTen(int n) { return kPowersOfTen.at[n]; }

// (Inline: every number a row's arithmetic reads is made by one of them.)
inline OracleNumber wholeNumber(int64_t value) {
    OracleNumber n;
    n.isInteger = true;
    n.integer = value;
    n.real = static_cast<double>(value);
    return n;
}
inline OracleNumber realNumber(double value) {
    OracleNumber n;
    n.real = value;
    return n;
}

// The form of the exact value d (rounded to 38 significant digits): a whole
// number within 64 bits is an integer when it has more than 15 digits, when
// it passes 2^53 (where its double may not be it), or when wholeAsInteger;
// otherwise up to 15 digits a double, beyond them the wide form. ORA-01426
// at 1E126 or beyond; 0 below 1E-130.
OracleNumber exactNumber(const Decimal& d, bool wholeAsInteger);

// 10^0 to 10^22 as doubles, each exact.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// exactNumber of the common result of the row arithmetic (amounts and
// rates), inline: a coefficient of fewer than 16 digits (once its zeros
// are dropped) and 0 to 22 places, far inside the range, is the double
// c / 10^places (or, whole and wholeAsInteger, the integer). Any other
// decimal goes to exactNumber.
inline OracleNumber narrowExactNumber(const Decimal& d, bool wholeAsInteger) {
    if (d.coefficient != 0 && d.coefficient >= INT64_MIN && d.coefficient <= INT64_MAX) {
        int64_t c = static_cast<int64_t>(d.coefficient);
        int scale = d.scale;
        while (c % 10 == 0) {
            c /= 10;
            --scale;
        }
        constexpr int64_t kNarrowLimit = 1000000000000000;  // 10^15
        if (c > -kNarrowLimit && c < kNarrowLimit && scale >= 0 && scale <= 22) {
            if (scale == 0 && wholeAsInteger) return wholeNumber(c);
            return realNumber(static_cast<double>(c) / kExactPowersOfTen[scale]);
        }
    }
    return exactNumber(d, wholeAsInteger);
}

// The exact decimal the number stands for (a double: rounded to 15
// significant digits, see above); nullopt for a double beyond the NUMBER
// range.
std::optional<Decimal> decimalOf(double value);
// (Inline: the arithmetic of every row asks it of each operand.)
inline std::optional<Decimal> decimalOf(const OracleNumber& n) {
    if (n.isInteger) return Decimal{n.integer, 0};
    if (n.isWide) return n.wide;
    return decimalOf(n.real);
}

// decimalOf for a reader that asks it of the same few doubles again and
// again: the arithmetic of a statement's rows (its constants, a column that
// two expressions read). It keeps the decimals found last (a table of 32 by
// the double's bits, each double in one place), so that a double found
// before costs a look-up instead of the search of its places. A zero-filled
// object is an empty table.
class RecentDecimals {
public:
    std::optional<Decimal> of(double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Entry& e = entries_[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - kBits)];
        // A place never filled holds the bits of 0 and its decimal.
        if (e.bits == bits) return e.decimal;
        return remember(value, bits, e);
    }
    std::optional<Decimal> of(const OracleNumber& n) {
        if (n.isInteger) return Decimal{n.integer, 0};
        if (n.isWide) return n.wide;
        return of(n.real);
    }

private:
    static constexpr int kBits = 5;
    struct Entry {
        uint64_t bits = 0;
        Decimal decimal;
    };
    Entry entries_[1 << kBits];
    std::optional<Decimal> remember(double value, uint64_t bits, Entry& e);
};

// The REAL of the decimal a double stands for: the double itself for every
// one this layer writes, the double nearest to its 15-digit rounding for any
// other (a value beyond the NUMBER range is left as it is).
double canonicalReal(double value);

// The double nearest to d (not checked against the range).
double nearestDouble(const Decimal& d);

// The number of digits of the coefficient (1 for 0).
int digitCount(__int128 coefficient);
// The place of a nonzero decimal's first digit: 10^(e-1) <= |d| < 10^e.
int exponentOf(const Decimal& d);

// coefficient * 10^n (n >= 0), in place; false, the coefficient left as
// it was, when the product would not fit 128 bits.
bool multiplyByPowerOfTen(__int128& coefficient, int n);

// Brings a and b to one scale (the finer one); false when a coefficient
// would not fit 128 bits.
bool alignDecimals(Decimal& a, Decimal& b);

// d rounded (half away from zero) or truncated to decimals places
// (negative: to tens, hundreds, ...).
Decimal roundDecimal(const Decimal& d, int decimals, bool truncate);

// The plain decimal text of d as the wide form writes it.
std::string plainText(const Decimal& d);
// The decimal of a plain text ("-12.50", "0.001", "7"); nullopt for any
// other text.
std::optional<Decimal> parsePlain(std::string_view text);

// Orders a and b exactly: negative, 0 or positive.
int compareNumbers(const OracleNumber& a, const OracleNumber& b);

// A key whose bytes sort (as SQLite compares BLOBs) as the numbers do, and
// the number a key stands for (nullopt for bytes that are no key).
std::string numberKey(const OracleNumber& n);
std::optional<OracleNumber> numberOfKey(std::string_view key);

// The number as a statement reads it: Int64, Double or Decimal.
Variant numberVariant(const OracleNumber& n);
// The number a Decimal Variant holds (in its form above); nullopt for any
// other Variant or a text that is no plain decimal.
std::optional<OracleNumber> numberOfDecimal(const Variant& value);

}  // namespace quelm::sql
