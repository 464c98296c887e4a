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

// c * 10^n in place (n >= 0), false when it would not fit 128 bits; the
// common cases without a call: n of 0 (operands of one scale), and a
// coefficient of 64 bits times at most 10^18, which fits.
bool scaleUp(Int128& c, int n) {
    if (n == 0) return true;
    if (n <= 18 && c >= INT64_MIN && c <= INT64_MAX) {
        c *= powerOfTen(n);
        return true;
    }
    return multiplyByPowerOfTen(c, n);
}

// exactSum of a sum that does not fit 128 bits at the finer scale.
[[gnu::noinline]] Decimal wideSum(const Decimal& x, const Decimal& y) {
    const int fine = std::max(x.scale, y.scale);
    if (x.coefficient == 0) return y;
    if (y.coefficient == 0) return x;
    const int ex = exponentOf(x), ey = exponentOf(y);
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

// x + y of at most 38 digits each, to 38 significant digits. (Inline: the
// arithmetic of every row adds.)
[[gnu::always_inline]] inline Decimal exactSum(const Decimal& x, const Decimal& y) {
    // Both at the finer scale in 128 bits while they fit (the coefficients
    // taken apart: a copy of each whole decimal costs more than the sum).
    const int fine = std::max(x.scale, y.scale);
    Int128 cx = x.coefficient, cy = y.coefficient, sum;
    if (scaleUp(cx, fine - x.scale) && scaleUp(cy, fine - y.scale) && !__builtin_add_overflow(cx, cy, &sum))
        return Decimal{sum, fine};
    return wideSum(x, y);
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

// x - y * TRUNC(x / y) of x and y (not 0) of at most 38 digits, exactly:
// the remainder has the sign of x, the finer scale of the two and less
// than |y|, so at most 38 digits, however many the whole quotient has.
Decimal exactRemainder(const Decimal& x, const Decimal& y) {
    const U128 divisor = magnitude(y.coefficient);
    U128 r;
    int scale;
    if (x.scale >= y.scale) {
        // y at x's scale fits 128 bits unless |y| > |x|, when x is the remainder.
        Decimal dividend = x, aligned = y;
        if (!alignDecimals(dividend, aligned) || magnitude(x.coefficient) < magnitude(aligned.coefficient)) return x;
        r = magnitude(x.coefficient) % magnitude(aligned.coefficient);
        scale = x.scale;
    } else {
        // x at y's finer scale may need far more than 128 bits: its
        // remainder is carried a digit at a time, r * 10 mod |y|.
        r = magnitude(x.coefficient) % divisor;
        for (int k = x.scale; k < y.scale; ++k) nextDigit(r, divisor);
        scale = y.scale;
    }
    const Int128 c = static_cast<Int128>(r);
    return Decimal{x.coefficient < 0 ? -c : c, scale};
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

// The decimal of an operand, through recent when given.
[[gnu::always_inline]] inline std::optional<Decimal> operandDecimal(const OracleNumber& n, RecentDecimals* recent) {
    return recent ? recent->of(n) : decimalOf(n);
}

// a op b, one function for each operation (the row arithmetic calls each
// of them for every row).
template <Operation op>
OracleNumber combine(const OracleNumber& a, const OracleNumber& b, RecentDecimals* recent) {
    if (a.isInteger && b.isInteger) {
        const Int128 x = a.integer, y = b.integer;
        return wholeResult(op == Operation::Add ? x + y : op == Operation::Subtract ? x - y : x * y);
    }
    auto x = operandDecimal(a, recent);
    auto y = operandDecimal(b, recent);
    if (!x || !y) return approximately(op, a, b);
    if constexpr (op == Operation::Multiply) return narrowExactNumber(exactProduct(*x, *y), false);
    if constexpr (op == Operation::Subtract) y->coefficient = -y->coefficient;
    return narrowExactNumber(exactSum(*x, *y), false);
}

// ---- powers ------------------------------------------------------------------
// A power is carried to 76 significant digits (each product of two such
// magnitudes truncated back to 76) and rounded once to 38 at the end. A
// power whose exact value has at most 76 digits is carried exactly; any
// other is off by less than 11 units of its 76th digit for each truncation
// (at most 126 of them), so its 38th digit is the exact power's unless the
// exact digits after it are a half to their 34th (a 5 and 33 zeros, or a 4
// and 33 nines).

constexpr int kCarriedDigits = 76;
// Past 10^131 or below 10^-131 a power and its reciprocal are both beyond
// the NUMBER range: the factors still to come only take it further.
constexpr int kCarriedReach = 131;

// A magnitude mantissa * 10^-scale of at most 76 digits, and whether every
// step that made it was exact.
struct CarriedMagnitude {
    WideInteger mantissa;
    int scale = 0;
    bool exact = true;
    // 1 past 10^131, -1 below 10^-131 (the mantissa is not 0), else 0.
    int beyondReach() const {
        const int e = mantissa.digitCount() - scale;
        return e > kCarriedReach ? 1 : e < -kCarriedReach ? -1 : 0;
    }
};

// a * b, truncated to 76 significant digits.
CarriedMagnitude carriedProduct(const CarriedMagnitude& a, const CarriedMagnitude& b) {
    DoubleWideInteger p = fullProduct(a.mantissa, b.mantissa);
    CarriedMagnitude out;
    out.scale = a.scale + b.scale;
    out.exact = a.exact && b.exact;
    const int digits = p.digitCount();
    if (digits > kCarriedDigits) {
        const int drop = digits - kCarriedDigits;
        if (p.divideByPowerOfTen(drop)) out.exact = false;
        out.scale -= drop;
    }
    out.mantissa = p.narrowed<4>();
    return out;
}

// 1 / m (m not 0), truncated to 76 significant digits: exact when m is and
// the quotient ends within them.
CarriedMagnitude reciprocal(const CarriedMagnitude& m) {
    // 1 / (M * 10^-s) = 10^s / M, a digit at a time.
    const DoubleWideInteger divisor(m.mantissa);
    DoubleWideInteger rest(WideInteger::U128(1));
    CarriedMagnitude out;
    out.scale = -m.scale;
    int digits = 0;
    if (rest.compare(divisor) >= 0) {  // M is 1
        rest.subtract(divisor);
        out.mantissa = WideInteger(1);
        digits = 1;
    }
    while (digits < kCarriedDigits && !rest.isZero()) {
        rest.multiply(10);
        ++out.scale;
        unsigned digit = 0;
        while (rest.compare(divisor) >= 0) {
            rest.subtract(divisor);
            ++digit;
        }
        out.mantissa.multiply(10);
        out.mantissa.add(WideInteger(digit));
        if (digits > 0 || digit > 0) ++digits;
    }
    out.exact = m.exact && rest.isZero();
    return out;
}

// |x|^n for n >= 1 (x not 0), carried to 76 digits. beyond: 1 when the
// power passes 10^131, -1 when it falls below 10^-131 (value is then only
// the factor that got there).
struct CarriedPower {
    CarriedMagnitude value;
    int beyond = 0;
};

CarriedPower carriedPower(const Decimal& x, uint64_t n) {
    CarriedMagnitude factor{WideInteger(magnitude(x.coefficient)), x.scale, true};
    CarriedMagnitude result{WideInteger(1), 0, true};
    // Every factor and partial product is x^k with k <= n, so each lies
    // between 1 and the power: once past the reach, so is the power.
    for (;;) {
        if (n & 1) {
            result = carriedProduct(result, factor);
            if (const int beyond = result.beyondReach()) return {result, beyond};
        }
        n >>= 1;
        if (n == 0) return {result, 0};
        factor = carriedProduct(factor, factor);
        if (const int beyond = factor.beyondReach()) return {factor, beyond};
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

OracleNumber addNumbers(const OracleNumber& a, const OracleNumber& b, RecentDecimals* recent) {
    return combine<Operation::Add>(a, b, recent);
}

OracleNumber subtractNumbers(const OracleNumber& a, const OracleNumber& b, RecentDecimals* recent) {
    return combine<Operation::Subtract>(a, b, recent);
}

OracleNumber multiplyNumbers(const OracleNumber& a, const OracleNumber& b, RecentDecimals* recent) {
    return combine<Operation::Multiply>(a, b, recent);
}

OracleNumber divideNumbers(const OracleNumber& a, const OracleNumber& b, RecentDecimals* recent) {
    if (b.value() == 0) raiseOracle(ora::DivisorIsZero, "divisor is equal to zero");
    if (a.isInteger && b.isInteger && b.integer != -1 && a.integer % b.integer == 0)
        return wholeNumber(a.integer / b.integer);
    auto x = operandDecimal(a, recent);
    auto y = operandDecimal(b, recent);
    if (!x || !y) return realNumber(checkedNumber(a.value() / b.value()));
    return exactNumber(exactQuotient(*x, *y), false);
}

OracleNumber remainderNumbers(const OracleNumber& a, const OracleNumber& b) {
    if (b.value() == 0) return a;
    if (a.isInteger && b.isInteger) return wholeNumber(b.integer == -1 ? 0 : a.integer % b.integer);
    auto x = decimalOf(a);
    auto y = decimalOf(b);
    if (!x || !y) return realNumber(checkedNumber(std::fmod(a.value(), b.value())));
    return exactNumber(exactRemainder(*x, *y), true);
}

std::optional<OracleNumber> powerNumbers(const OracleNumber& base, const OracleNumber& exponent) {
    const std::optional<int64_t> n = wholeExponent(exponent);
    const std::optional<Decimal> x = decimalOf(base);
    if (!n || !x) {
        const double v = std::pow(base.value(), exponent.value());
        if (std::isnan(v)) return std::nullopt;
        return realNumber(checkedNumber(v));
    }
    if (*n == 0) return exactNumber(Decimal{1, 0}, false);
    if (x->coefficient == 0) {
        if (*n < 0) raiseOracle(ora::DivisorIsZero, "divisor is equal to zero");
        return realNumber(0);
    }
    const uint64_t size = *n < 0 ? 0 - static_cast<uint64_t>(*n) : static_cast<uint64_t>(*n);
    const bool negative = x->coefficient < 0 && (size & 1) != 0;
    const CarriedPower p = carriedPower(*x, size);
    // A negative exponent: the reciprocal of the power, beyond the range
    // the other way round.
    const int beyond = *n > 0 ? p.beyond : -p.beyond;
    if (beyond > 0) overflow();
    if (beyond < 0) return realNumber(0);
    const CarriedMagnitude result = *n > 0 ? p.value : reciprocal(p.value);
    return exactNumber(roundedDecimal(result.mantissa, negative, result.scale), false);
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
    // AVG reads as a fraction, as it always has, while a double holds it:
    // a whole average of more than 15 digits keeps them.
    return a.isInteger ? exactNumber(Decimal{a.integer, 0}, false) : a;
}

}  // namespace quelm::sql
