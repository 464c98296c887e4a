// NUMBER arithmetic on the decimals the values stand for: coefficients of
// up to 38 digits and a scale. Results are worked out exactly in 128 bits
// while they fit, else in 256 bits, and rounded half away from zero to 38
// significant digits; a quotient is carried digit by digit to its 38th.
// Values beyond the range (doubles beyond 1e126, never stored) are computed
// in floating point and rounded to 15 significant digits.
#include "platform/sql/number_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/sql/oracle_error.h"
#include "platform/sql/wide_integer.h"

namespace quelm::sql {
namespace {

using Int128 = __int128;
using U128 = unsigned __int128;

constexpr double kLargest = 1e126;   // the first magnitude beyond NUMBER
constexpr double kSmallest = 1e-130;  // below it NUMBER holds 0
constexpr int kLargestExponent = 126;
constexpr int kSmallestExponent = -130;
constexpr int kWideDigits = 76;       // a WideInteger holds any integer of this many digits, doubled

U128 magnitude(Int128 v) { return static_cast<U128>(v < 0 ? -v : v); }

[[noreturn]] void overflow() { raiseOracle(1426, "numeric overflow"); }

// A magnitude of up to 77 digits with its sign and scale, rounded half away
// from zero to 38 significant digits.
Decimal roundedDecimal(WideInteger m, bool negative, int scale) {
    const int digits = m.digitCount();
    if (digits > kNumberDigits) {
        const int drop = digits - kNumberDigits;
        // All but the first digit dropped, which decides.
        m.divideByPowerOfTen(drop - 1);
        if (m.divide(10) >= 5) m.add(WideInteger(1));
        scale -= drop;
    }
    const Int128 c = static_cast<Int128>(m.low());  // at most 10^38
    return Decimal{negative ? -c : c, scale};
}

// d with at most 38 significant digits (the inputs of the steps below).
Decimal limited(const Decimal& d) {
    if (magnitude(d.coefficient) < static_cast<U128>(powerOfTen(kNumberDigits))) return d;
    return roundDecimal(d, d.scale - (digitCount(d.coefficient) - kNumberDigits), false);
}

// x + y of at most 38 digits each, to 38 significant digits.
Decimal exactSum(const Decimal& x, const Decimal& y) {
    Decimal a = x, b = y;
    Int128 sum;
    if (alignDecimals(a, b) && !__builtin_add_overflow(a.coefficient, b.coefficient, &sum)) return Decimal{sum, a.scale};
    if (x.coefficient == 0) return y;
    if (y.coefficient == 0) return x;
    const int ex = exponentOf(x), ey = exponentOf(y);
    const int fine = std::max(x.scale, y.scale);
    // Both at the finer scale need more places than 256 bits hold only when
    // the smaller lies below half a unit of the larger's 38th digit.
    if (std::max(ex, ey) + fine > kWideDigits) return ex > ey ? x : y;
    WideInteger mx(magnitude(x.coefficient)), my(magnitude(y.coefficient));
    mx.multiplyByPowerOfTen(fine - x.scale);
    my.multiplyByPowerOfTen(fine - y.scale);
    const bool nx = x.coefficient < 0, ny = y.coefficient < 0;
    if (nx == ny) {
        mx.add(my);
        return roundedDecimal(mx, nx, fine);
    }
    const int order = mx.compare(my);
    if (order == 0) return Decimal{};
    if (order > 0) {
        mx.subtract(my);
        return roundedDecimal(mx, nx, fine);
    }
    my.subtract(mx);
    return roundedDecimal(my, ny, fine);
}

// x * y of at most 38 digits each, to 38 significant digits.
Decimal exactProduct(const Decimal& x, const Decimal& y) {
    Int128 p;
    if (!__builtin_mul_overflow(x.coefficient, y.coefficient, &p)) return Decimal{p, x.scale + y.scale};
    return roundedDecimal(WideInteger::product(magnitude(x.coefficient), magnitude(y.coefficient)),
                          (x.coefficient < 0) != (y.coefficient < 0), x.scale + y.scale);
}

// One more digit of a long division by a divisor of 38 digits: the
// remainder times 10 may pass 128 bits.
int nextDigit(U128& remainder, U128 divisor) {
    WideInteger rest(remainder);
    rest.multiply(10);
    const WideInteger by(divisor);
    int digit = 0;
    while (rest.compare(by) >= 0) {
        rest.subtract(by);
        ++digit;
    }
    remainder = rest.low();
    return digit;
}

// x / y (y not 0) of at most 38 digits each: exact when it ends within 38
// significant digits, else rounded half away from zero on the 38th.
Decimal exactQuotient(const Decimal& x, const Decimal& y) {
    const U128 divisor = magnitude(y.coefficient);
    U128 q = magnitude(x.coefficient) / divisor;
    U128 r = magnitude(x.coefficient) % divisor;
    int scale = x.scale - y.scale;
    int digits = q == 0 ? 0 : digitCount(static_cast<Int128>(q));
    // The digits a step can add at once: r * 10^room stays below 10^38.
    const int room = kNumberDigits - digitCount(y.coefficient);
    while (r != 0 && digits < kNumberDigits) {
        if (room == 0) {
            q = q * 10 + static_cast<unsigned>(nextDigit(r, divisor));
            ++scale;
        } else {
            const int n = std::min(room, kNumberDigits - digits);
            const U128 widened = r * static_cast<U128>(powerOfTen(n));
            q = q * static_cast<U128>(powerOfTen(n)) + widened / divisor;
            r = widened % divisor;
            scale += n;
        }
        digits = q == 0 ? 0 : digitCount(static_cast<Int128>(q));
    }
    if (r != 0 && 2 * r >= divisor) ++q;  // 2r < 2^128: r < 10^38
    const Int128 c = static_cast<Int128>(q);
    return Decimal{(x.coefficient < 0) != (y.coefficient < 0) ? -c : c, scale};
}

// The double nearest to the decimal, checked against the NUMBER range.
double checkedDouble(const Decimal& d) {
    const double v = nearestDouble(d);
    if (!(std::fabs(v) < kLargest)) overflow();
    return std::fabs(v) < kSmallest ? 0 : v;
}

// A result of whole operands: an integer while it fits 64 bits, else exact.
OracleNumber wholeResult(Int128 v) {
    if (v >= INT64_MIN && v <= INT64_MAX) return wholeNumber(static_cast<int64_t>(v));
    return exactNumber(Decimal{v, 0}, true);
}

enum class Operation { Add, Subtract, Multiply };

OracleNumber approximately(Operation op, const OracleNumber& a, const OracleNumber& b) {
    const double x = a.value(), y = b.value();
    return realNumber(checkedNumber(op == Operation::Add ? x + y : op == Operation::Subtract ? x - y : x * y));
}

OracleNumber combine(Operation op, const OracleNumber& a, const OracleNumber& b) {
    if (a.isInteger && b.isInteger) {
        const Int128 x = a.integer, y = b.integer;
        return wholeResult(op == Operation::Add ? x + y : op == Operation::Subtract ? x - y : x * y);
    }
    auto x = decimalOf(a);
    auto y = decimalOf(b);
    if (!x || !y) return approximately(op, a, b);
    if (op == Operation::Multiply) return exactNumber(exactProduct(*x, *y), false);
    if (op == Operation::Subtract) y->coefficient = -y->coefficient;
    return exactNumber(exactSum(*x, *y), false);
}

// x^n of whole n >= 0 to 38 significant digits; nullopt when it reaches
// 1E126.
std::optional<Decimal> wholePower(Decimal x, uint64_t n) {
    Decimal result{1, 0};
    for (;;) {
        if (n & 1) {
            result = limited(exactProduct(result, x));
            if (result.coefficient != 0 && exponentOf(result) > kLargestExponent) return std::nullopt;
        }
        n >>= 1;
        if (n == 0) return result;
        x = limited(exactProduct(x, x));
        if (x.coefficient == 0) return Decimal{};
        const int e = exponentOf(x);
        if (e > kLargestExponent) return std::nullopt;
        if (e <= kSmallestExponent) return Decimal{};  // a factor still to come makes it 0
    }
}

// The exponent when it is a whole number within 64 bits.
std::optional<int64_t> wholeExponent(const OracleNumber& n) {
    if (n.isInteger) return n.integer;
    const std::optional<Decimal> d = decimalOf(n);
    if (!d || d->scale > 0) return std::nullopt;
    if (d->scale < -18) return std::nullopt;
    Int128 whole;
    if (__builtin_mul_overflow(d->coefficient, powerOfTen(-d->scale), &whole) || whole < INT64_MIN ||
        whole > INT64_MAX)
        return std::nullopt;
    return static_cast<int64_t>(whole);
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
        return wholeNumber(a.integer / b.integer);
    auto x = decimalOf(a);
    auto y = decimalOf(b);
    if (!x || !y) return realNumber(checkedNumber(a.value() / b.value()));
    return exactNumber(exactQuotient(*x, *y), false);
}

std::optional<OracleNumber> powerNumbers(const OracleNumber& base, const OracleNumber& exponent) {
    const std::optional<int64_t> n = wholeExponent(exponent);
    const std::optional<Decimal> x = decimalOf(base);
    if (!n || !x) {
        const double v = std::pow(base.value(), exponent.value());
        if (std::isnan(v)) return std::nullopt;
        return realNumber(checkedNumber(v));
    }
    const uint64_t size = *n < 0 ? 0 - static_cast<uint64_t>(*n) : static_cast<uint64_t>(*n);
    const std::optional<Decimal> p = wholePower(*x, size);
    if (*n >= 0) {
        if (!p) overflow();
        return exactNumber(*p, false);
    }
    if (!p) return realNumber(0);  // 1 / 1E126 or more: below the range
    if (p->coefficient == 0) raiseOracle(ora::DivisorIsZero, "divisor is equal to zero");
    return exactNumber(exactQuotient(Decimal{1, 0}, *p), false);
}

// ---- SUM and AVG --------------------------------------------------------------

static_assert(std::is_trivially_copyable_v<DecimalTotal>);

void DecimalTotal::add(const OracleNumber& value, int sign) {
    count_ += sign;
    if (!value.isInteger) fractionalCount_ += sign;
    if (!inexact_) {
        if (auto d = decimalOf(value)) {
            if (sign < 0) d->coefficient = -d->coefficient;
            const Decimal total = limited(exactSum(Decimal{coefficient_, scale_}, *d));
            coefficient_ = total.coefficient;
            scale_ = total.scale;
            return;
        }
        inexact_ = true;
        approximate_ = coefficient_ == 0 ? 0 : checkedDouble(Decimal{coefficient_, scale_});
    }
    approximate_ += sign * value.value();
}

OracleNumber DecimalTotal::sum() const {
    if (inexact_) return realNumber(checkedNumber(approximate_));
    Decimal total{coefficient_, scale_};
    if (fractionalCount_ == 0) {
        // Only whole values are left: drop the places a taken-away fraction left.
        while (total.scale > 0 && total.coefficient % 10 == 0) {
            total.coefficient /= 10;
            --total.scale;
        }
        Int128 whole;
        if (total.scale <= 0 && -total.scale <= kNumberDigits &&
            !__builtin_mul_overflow(total.coefficient, powerOfTen(-total.scale), &whole))
            return wholeResult(whole);
    }
    return exactNumber(total, false);
}

OracleNumber DecimalTotal::average() const {
    const OracleNumber a = divideNumbers(sum(), wholeNumber(count_));
    return a.isInteger ? realNumber(a.real) : a;  // AVG reads as a fraction, as it always has
}

}  // namespace quelm::sql
