#include "platform/sql/oracle_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/sql/oracle_error.h"

namespace quelm::sql {
namespace {

using Int128 = __int128;

constexpr int kLargestExponent = 126;   // 1E126: the first magnitude beyond NUMBER
constexpr int kSmallestExponent = -130;  // below 1E-130 NUMBER holds 0
constexpr int kNarrowDigits = 15;        // a double holds every decimal of this many digits
constexpr Int128 kLargestExactDouble = Int128(1) << 53;  // a double holds every whole number up to it

const auto& kExactPowers = kExactPowersOfTen;

Int128 magnitude(Int128 v) { return v < 0 ? -v : v; }

[[noreturn]] void overflow() { raiseOracle(1426, "numeric overflow"); }

// dropZeros beyond 64 bits (128-bit divisions are calls).
[[gnu::noinline]] Decimal zerosDroppedWide(Decimal d) {
    while (d.coefficient % 10 == 0) {
        d.coefficient /= 10;
        --d.scale;
    }
    return d;
}

// Drops the zeros after the last significant digit of the decimal
// coefficient * 10^-scale, in place. Inline, on the two parts apart (which
// stay in registers): the arithmetic of every row ends in it.
[[gnu::always_inline]] inline void dropZeros(Int128& coefficient, int& scale) {
    if (coefficient == 0) {
        scale = 0;
        return;
    }
    if (coefficient >= INT64_MIN && coefficient <= INT64_MAX) {
        // The common case in 64 bits, which divide faster.
        int64_t c = static_cast<int64_t>(coefficient);
        while (c % 10 == 0) {
            c /= 10;
            --scale;
        }
        coefficient = c;
        return;
    }
    const Decimal d = zerosDroppedWide(Decimal{coefficient, scale});
    coefficient = d.coefficient;
    scale = d.scale;
}

void normalize(Decimal& d) { dropZeros(d.coefficient, d.scale); }

// The digits of a coefficient's magnitude.
std::string digitsOf(Int128 v) {
    Int128 rest = magnitude(v);
    char text[48];
    char* end = text + sizeof text;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + static_cast<int>(rest % 10));
        rest /= 10;
    } while (rest != 0);
    return std::string(p, end);
}

}  // namespace

namespace {

// digitCount, inline where the row arithmetic counts.
[[gnu::always_inline]] inline int countDigits(Int128 coefficient) {
    const Int128 v = magnitude(coefficient);
    if (v <= Int128(UINT64_MAX)) {
        // In 64 bits from the bit length: log10(2) is about 1233 / 4096, so
        // t is the digit count or one less. (v | 1 has the digits of v, and 1
        // of 0.)
        const uint64_t u = static_cast<uint64_t>(v) | 1;
        const int t = ((64 - __builtin_clzll(u)) * 1233) >> 12;
        return t + (u >= static_cast<uint64_t>(powerOfTen(t)) ? 1 : 0);  // t <= 19
    }
    int n = 20;
    while (n <= kNumberDigits && v >= powerOfTen(n)) ++n;
    return n;
}

// The double nearest to d, through its text (strtod rounds correctly). Kept
// out of line: the common case below needs none of its work.
[[gnu::noinline]] double nearestDoubleOfText(const Decimal& d) {
    const std::string text = (d.coefficient < 0 ? "-" : "") + digitsOf(d.coefficient) + "e" + std::to_string(-d.scale);
    return std::strtod(text.c_str(), nullptr);
}

// nearestDouble of coefficient * 10^-scale, inline where the row arithmetic
// makes its result.
[[gnu::always_inline]] inline double nearestOf(Int128 coefficient, int scale) {
    if (coefficient == 0) return 0;
    const Int128 size = magnitude(coefficient);
    if (size < (Int128(1) << 53) && scale >= -22 && scale <= 22) {
        // Both exact, so one rounding: the nearest double (the coefficient
        // converted from 64 bits, which takes one instruction).
        const double c = static_cast<double>(static_cast<int64_t>(coefficient));
        return scale >= 0 ? c / kExactPowers[scale] : c * kExactPowers[-scale];
    }
    return nearestDoubleOfText(Decimal{coefficient, scale});
}

// d rounded to 38 significant digits (it has digits of them), its zeros
// dropped.
[[gnu::noinline]] Decimal roundedToNumberDigits(const Decimal& d, int digits) {
    Decimal r = roundDecimal(d, d.scale - (digits - kNumberDigits), false);
    dropZeros(r.coefficient, r.scale);
    return r;
}

}  // namespace

int digitCount(Int128 coefficient) { return countDigits(coefficient); }

int exponentOf(const Decimal& d) { return countDigits(d.coefficient) - d.scale; }

double nearestDouble(const Decimal& d) { return nearestOf(d.coefficient, d.scale); }

OracleNumber exactNumber(const Decimal& d, bool wholeAsInteger) {
    // The two parts apart: they stay in registers.
    Int128 coefficient = d.coefficient;
    int scale = d.scale;
    dropZeros(coefficient, scale);
    if (coefficient == 0) return wholeAsInteger ? wholeNumber(0) : realNumber(0);
    int digits = countDigits(coefficient);
    if (digits > kNumberDigits) {
        const Decimal rounded = roundedToNumberDigits(Decimal{coefficient, scale}, digits);
        coefficient = rounded.coefficient;
        scale = rounded.scale;
        digits = countDigits(coefficient);
    }
    const int exponent = digits - scale;
    if (exponent > kLargestExponent) overflow();
    if (exponent <= kSmallestExponent) return wholeAsInteger ? wholeNumber(0) : realNumber(0);
    if (scale <= 0 && exponent <= 19) {
        Int128 whole = coefficient * powerOfTen(-scale);
        // Past 2^53 the double of a whole number need not be the number, and
        // SQLite would store that double's own whole value.
        if (whole >= INT64_MIN && whole <= INT64_MAX &&
            (wholeAsInteger || digits > kNarrowDigits || magnitude(whole) > kLargestExactDouble))
            return wholeNumber(static_cast<int64_t>(whole));
    }
    if (digits <= kNarrowDigits) return realNumber(nearestOf(coefficient, scale));
    OracleNumber n;
    n.isWide = true;
    n.wide = Decimal{coefficient, scale};
    n.real = nearestOf(coefficient, scale);
    return n;
}

std::optional<Decimal> decimalOf(double v) {
    if (v == 0) return Decimal{};
    const double size = std::fabs(v);
    if (!(size >= 1e-130 && size < 1e126)) return std::nullopt;
    // Amounts and rates: the fewest decimal places of at most 15 significant
    // digits that read back as v (c / 10^k is correctly rounded while c < 2^53).
    if (size < 1e15 && size >= 1e-6) {
        for (int k = 0; k <= 22; ++k) {
            const double scaled = v * kExactPowers[k];
            const double size = std::fabs(scaled);
            if (size >= 1e15) break;
            // The whole number nearest to it (a tie either way: neither reads back as v).
            const int64_t c = static_cast<int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
            // Only a c within a few units of the last place of scaled can read
            // back as v: the others need no division.
            if (std::fabs(scaled - static_cast<double>(c)) > size * 1e-15) continue;
            if (static_cast<double>(c) / kExactPowers[k] == v) return Decimal{c, k};
        }
    }
    // Any other: its 15 significant digits, "-d.ddddddddddddddde+XX".
    char text[40];
    auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, kNarrowDigits - 1);
    Decimal d;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative) ++p;
    for (; p < written.ptr && *p != 'e'; ++p)
        if (*p != '.') d.coefficient = d.coefficient * 10 + (*p - '0');
    int exponent = 0;
    if (p < written.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), written.ptr, exponent);
    d.scale = kNarrowDigits - 1 - exponent;
    if (negative) d.coefficient = -d.coefficient;
    normalize(d);
    return d;
}

std::optional<Decimal> RecentDecimals::remember(double value, uint64_t bits, Entry& e) {
    std::optional<Decimal> d = decimalOf(value);
    if (d) e = Entry{bits, *d};
    return d;
}

double canonicalReal(double v) {
    const std::optional<Decimal> d = decimalOf(v);
    if (!d) return v;
    const double nearest = nearestDouble(*d);
    return nearest == v ? v : nearest;  // keeps the sign of -0
}

bool multiplyByPowerOfTen(Int128& coefficient, int n) {
    if (coefficient == 0 || n == 0) return true;
    Int128 out;
    if (n > kNumberDigits || __builtin_mul_overflow(coefficient, powerOfTen(n), &out)) return false;
    coefficient = out;
    return true;
}

bool alignDecimals(Decimal& a, Decimal& b) {
    Decimal& coarse = a.scale < b.scale ? a : b;
    const int by = std::max(a.scale, b.scale) - coarse.scale;
    if (!multiplyByPowerOfTen(coarse.coefficient, by)) return false;
    coarse.scale += by;
    return true;
}

Decimal roundDecimal(const Decimal& d, int decimals, bool truncate) {
    if (d.scale <= decimals) return d;
    const int drop = d.scale - decimals;
    if (drop > kNumberDigits) return Decimal{0, decimals};  // |d| < 10^38 * 10^-scale, far below half a step
    const Int128 step = powerOfTen(drop);
    Int128 kept = d.coefficient / step;
    const Int128 rest = d.coefficient % step;
    // Against half the step: twice a rest of 38 digits would pass 128 bits.
    if (!truncate && magnitude(rest) >= step / 2) kept += d.coefficient < 0 ? -1 : 1;
    return Decimal{kept, decimals};
}

std::string plainText(const Decimal& d) {
    if (d.coefficient == 0) return "0";
    std::string digits = digitsOf(d.coefficient);
    std::string out = d.coefficient < 0 ? "-" : "";
    if (d.scale <= 0) return out + digits + std::string(static_cast<size_t>(-d.scale), '0');
    const int integral = static_cast<int>(digits.size()) - d.scale;
    if (integral > 0) return out + digits.substr(0, integral) + "." + digits.substr(integral);
    return out + "0." + std::string(static_cast<size_t>(-integral), '0') + digits;
}

std::optional<Decimal> parsePlain(std::string_view text) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    std::string digits;
    int point = -1;  // digits before the point
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && point < 0) point = static_cast<int>(digits.size());
        else if (c >= '0' && c <= '9') digits += c;
        else return std::nullopt;
    }
    if (digits.empty()) return std::nullopt;
    Decimal d;
    d.scale = point < 0 ? 0 : static_cast<int>(digits.size()) - point;
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return Decimal{};
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        --d.scale;
    }
    if (digits.size() > static_cast<size_t>(kNumberDigits)) return std::nullopt;
    for (char c : digits) d.coefficient = d.coefficient * 10 + (c - '0');
    if (negative) d.coefficient = -d.coefficient;
    return d;
}

int compareNumbers(const OracleNumber& a, const OracleNumber& b) {
    if (a.isInteger && b.isInteger) return a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0;
    if (!a.isInteger && !a.isWide && !b.isInteger && !b.isWide) {
        const double x = canonicalReal(a.real), y = canonicalReal(b.real);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    const std::string x = numberKey(a), y = numberKey(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

// The key: a class byte (40 negative, 80 zero, C0 positive), the place of
// the first digit in two bytes (E + 32768, high byte first), then the
// digits; a negative number takes both complemented and ends in FF, so that
// of two with the same first digits the one of more digits sorts first.
std::string numberKey(const OracleNumber& n) {
    std::optional<Decimal> found = decimalOf(n);
    if (!found) {
        // A double beyond the range (never stored): its sign and the widest place.
        found = Decimal{n.real < 0 ? -1 : (n.real > 0 ? 1 : 0), -kLargestExponent};
    }
    Decimal d = *found;
    normalize(d);
    if (d.coefficient == 0) return std::string(1, '\x80');
    const bool negative = d.coefficient < 0;
    std::string digits = digitsOf(d.coefficient);
    unsigned place = static_cast<unsigned>(exponentOf(d) + 32768);
    if (negative) place = 0xFFFF - place;
    std::string key;
    key.reserve(digits.size() + 4);
    key += negative ? '\x40' : '\xC0';
    key += static_cast<char>(place >> 8);
    key += static_cast<char>(place & 0xFF);
    for (char c : digits) key += negative ? static_cast<char>('9' - c + '0') : c;
    if (negative) key += '\xFF';
    return key;
}

std::optional<OracleNumber> numberOfKey(std::string_view key) {
    if (key.size() == 1 && key[0] == '\x80') return wholeNumber(0);
    if (key.size() < 4) return std::nullopt;
    const bool negative = key[0] == '\x40';
    if (!negative && key[0] != '\xC0') return std::nullopt;
    unsigned place = (static_cast<unsigned char>(key[1]) << 8) | static_cast<unsigned char>(key[2]);
    if (negative) place = 0xFFFF - place;
    const size_t end = negative ? key.size() - 1 : key.size();
    Decimal d;
    for (size_t i = 3; i < end; ++i) {
        const int digit = negative ? '9' - key[i] : key[i] - '0';
        if (digit < 0 || digit > 9 || i - 3 >= static_cast<size_t>(kNumberDigits)) return std::nullopt;
        d.coefficient = d.coefficient * 10 + digit;
    }
    d.scale = static_cast<int>(end - 3) - (static_cast<int>(place) - 32768);
    if (negative) d.coefficient = -d.coefficient;
    return exactNumber(d, true);
}

Variant numberVariant(const OracleNumber& n) {
    if (n.isInteger) return Variant(static_cast<long long>(n.integer));
    if (n.isWide) return Variant::decimal(plainText(n.wide));
    return Variant(n.real);
}

std::optional<OracleNumber> numberOfDecimal(const Variant& value) {
    if (value.type() != VarType::Decimal) return std::nullopt;
    std::optional<Decimal> d = parsePlain(value.decimalText());
    if (!d) return std::nullopt;
    return exactNumber(*d, false);
}

}  // namespace quelm::sql
