// NUMBER arithmetic on the decimals the values stand for: a coefficient of
// up to 38 digits and a scale, worked out exactly in 128 bits. Values beyond
// that range (magnitudes far apart, beyond 1e126 or below 1e-130) are
// computed in floating point and rounded to 15 significant digits.
#include "platform/sql/number_arithmetic.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/sql/oracle_error.h"

namespace quelm::sql {
namespace {

using Int128 = __int128;

// value = coefficient * 10^-scale
struct Decimal {
    Int128 coefficient = 0;
    int scale = 0;
};

constexpr double kLargest = 1e126;   // the first magnitude beyond NUMBER
constexpr double kSmallest = 1e-130;  // below it NUMBER holds 0
constexpr int kMaxPower = 38;

const double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

Int128 powerOfTen(int n) {
    Int128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

Int128 magnitude(Int128 v) { return v < 0 ? -v : v; }

int digitCount(Int128 v) {
    v = magnitude(v);
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

[[noreturn]] void overflow() { raiseOracle(1426, "numeric overflow"); }

// The shortest decimal that reads back as the double; nullopt beyond the
// range worked exactly.
std::optional<Decimal> decimalOf(double v) {
    if (v == 0) return Decimal{};
    const double size = std::fabs(v);
    if (!(size >= kSmallest && size < kLargest)) return std::nullopt;
    // Amounts and rates: the fewest decimal places that read back as v
    // (c / 10^k is correctly rounded while c < 2^53).
    if (size < 1e15 && size >= 1e-6) {
        for (int k = 0; k <= 22; ++k) {
            const double scaled = v * kExactPowers[k];
            if (std::fabs(scaled) >= 9e15) break;
            const double c = std::nearbyint(scaled);
            if (c / kExactPowers[k] == v) return Decimal{static_cast<int64_t>(c), k};
        }
    }
    char text[40];
    auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific);
    *written.ptr = '\0';
    // "-d.ddde+XX": the digits, then the exponent.
    Decimal d;
    bool negative = false;
    int digits = 0;
    const char* p = text;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p) {
        if (*p == '.') continue;
        d.coefficient = d.coefficient * 10 + (*p - '0');
        ++digits;
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    d.scale = digits - 1 - exponent;
    if (negative) d.coefficient = -d.coefficient;
    return d;
}

std::optional<Decimal> decimalOf(const OracleNumber& n) {
    if (n.isInteger) return Decimal{n.integer, 0};
    return decimalOf(n.real);
}

// coefficient * 10^by, nullopt when it does not fit.
std::optional<Int128> scaledUp(Int128 coefficient, int by) {
    if (by > kMaxPower) return coefficient == 0 ? std::optional<Int128>(0) : std::nullopt;
    Int128 out;
    if (__builtin_mul_overflow(coefficient, powerOfTen(by), &out)) return std::nullopt;
    return out;
}

// Brings a and b to one scale (the finer one); false when that does not fit.
bool align(Decimal& a, Decimal& b) {
    Decimal& coarse = a.scale < b.scale ? a : b;
    const int target = std::max(a.scale, b.scale);
    auto c = scaledUp(coarse.coefficient, target - coarse.scale);
    if (!c) return false;
    coarse.coefficient = *c;
    coarse.scale = target;
    return true;
}

// The double nearest to the decimal, checked against the NUMBER range.
double nearestDouble(const Decimal& d) {
    if (d.coefficient == 0) return 0;
    double v;
    const Int128 size = magnitude(d.coefficient);
    if (size < (Int128(1) << 53) && d.scale >= -22 && d.scale <= 22) {
        const double c = static_cast<double>(d.coefficient);
        v = d.scale >= 0 ? c / kExactPowers[d.scale] : c * kExactPowers[-d.scale];
    } else {
        char text[64];
        char* end = text + sizeof text;
        char* p = end;
        *--p = '\0';
        const std::string exponent = "e" + std::to_string(-d.scale);
        p -= exponent.size();
        exponent.copy(p, exponent.size());
        Int128 rest = size;
        do {
            *--p = static_cast<char>('0' + static_cast<int>(rest % 10));
            rest /= 10;
        } while (rest != 0);
        if (d.coefficient < 0) *--p = '-';
        v = std::strtod(p, nullptr);
    }
    if (!(std::fabs(v) < kLargest)) overflow();
    return std::fabs(v) < kSmallest ? 0 : v;
}

OracleNumber whole(int64_t v) {
    OracleNumber n;
    n.isInteger = true;
    n.integer = v;
    n.real = static_cast<double>(v);
    return n;
}

OracleNumber fractional(double v) {
    OracleNumber n;
    n.real = v;
    return n;
}

// A result of whole operands: an integer while it fits 64 bits.
OracleNumber wholeResult(Int128 v) {
    if (v >= INT64_MIN && v <= INT64_MAX) return whole(static_cast<int64_t>(v));
    return fractional(nearestDouble(Decimal{v, 0}));
}

enum class Operation { Add, Subtract, Multiply };

OracleNumber approximately(Operation op, const OracleNumber& a, const OracleNumber& b) {
    const double x = a.value(), y = b.value();
    return fractional(checkedNumber(op == Operation::Add ? x + y : op == Operation::Subtract ? x - y : x * y));
}

OracleNumber combine(Operation op, const OracleNumber& a, const OracleNumber& b) {
    if (a.isInteger && b.isInteger) {
        const Int128 x = a.integer, y = b.integer;
        return wholeResult(op == Operation::Add ? x + y : op == Operation::Subtract ? x - y : x * y);
    }
    auto x = decimalOf(a);
    auto y = decimalOf(b);
    if (!x || !y) return approximately(op, a, b);
    Decimal r;
    if (op == Operation::Multiply) {
        if (__builtin_mul_overflow(x->coefficient, y->coefficient, &r.coefficient))
            return approximately(op, a, b);
        r.scale = x->scale + y->scale;
    } else {
        if (!align(*x, *y)) return approximately(op, a, b);
        const Int128 other = op == Operation::Add ? y->coefficient : -y->coefficient;
        if (__builtin_add_overflow(x->coefficient, other, &r.coefficient)) return approximately(op, a, b);
        r.scale = x->scale;
    }
    return fractional(nearestDouble(r));
}

}  // namespace

double checkedNumber(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= kLargest) overflow();
    if (std::fabs(value) < kSmallest) return 0;
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr);
}

OracleNumber addNumbers(const OracleNumber& a, const OracleNumber& b) { return combine(Operation::Add, a, b); }

OracleNumber subtractNumbers(const OracleNumber& a, const OracleNumber& b) {
    return combine(Operation::Subtract, a, b);
}

OracleNumber multiplyNumbers(const OracleNumber& a, const OracleNumber& b) {
    return combine(Operation::Multiply, a, b);
}

OracleNumber divideNumbers(const OracleNumber& a, const OracleNumber& b) {
    if (b.value() == 0) raiseOracle(ora::DivisorIsZero, "divisor is equal to zero");
    if (a.isInteger && b.isInteger && b.integer != -1 && a.integer % b.integer == 0)
        return whole(a.integer / b.integer);
    auto x = decimalOf(a);
    auto y = decimalOf(b);
    if (!x || !y || digitCount(y->coefficient) > 19) return fractional(checkedNumber(a.value() / b.value()));
    // The dividend widened to 37 digits, so the quotient has at least 18
    // (the divisor has at most 19); the last one rounded half away from 0.
    const int widen = 37 - digitCount(x->coefficient);
    const Int128 dividend = x->coefficient * powerOfTen(widen);
    Decimal q{dividend / y->coefficient, x->scale - y->scale + widen};
    const Int128 remainder = dividend % y->coefficient;
    if (2 * magnitude(remainder) >= magnitude(y->coefficient))
        q.coefficient += (dividend < 0) == (y->coefficient < 0) ? 1 : -1;
    return fractional(nearestDouble(q));
}

// ---- SUM and AVG --------------------------------------------------------------

static_assert(std::is_trivially_copyable_v<DecimalTotal>);

void DecimalTotal::add(const OracleNumber& value, int sign) {
    count_ += sign;
    if (!value.isInteger) fractionalCount_ += sign;
    if (!inexact_) {
        if (auto d = decimalOf(value)) {
            Decimal total{coefficient_, scale_};
            Int128 sum;
            if (align(total, *d) && !__builtin_add_overflow(total.coefficient, sign * d->coefficient, &sum)) {
                coefficient_ = sum;
                scale_ = total.scale;
                return;
            }
        }
        inexact_ = true;
        approximate_ = coefficient_ == 0 ? 0 : nearestDouble(Decimal{coefficient_, scale_});
    }
    approximate_ += sign * value.value();
}

OracleNumber DecimalTotal::sum() const {
    if (inexact_) return fractional(checkedNumber(approximate_));
    Decimal total{coefficient_, scale_};
    if (fractionalCount_ == 0) {
        // Only whole values are left: drop the places a taken-away fraction left.
        while (total.scale > 0 && total.coefficient % 10 == 0) {
            total.coefficient /= 10;
            --total.scale;
        }
        if (total.scale <= 0) {
            if (auto c = scaledUp(total.coefficient, -total.scale)) return wholeResult(*c);
        }
    }
    return fractional(nearestDouble(total));
}

OracleNumber DecimalTotal::average() const {
    const OracleNumber a = divideNumbers(sum(), whole(count_));
    return a.isInteger ? fractional(a.real) : a;  // AVG reads as a fraction, as it always has
}

}  // namespace quelm::sql
