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

constexpr double kLargest = 1e126;   // the first magnitude beyond NUMBER
constexpr double kSmallest = 1e-130;  // below it NUMBER holds 0
constexpr int kMaxPower = 38;

Int128 powerOfTen(int n) {
    Int128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

Int128 magnitude(Int128 v) { return v < 0 ? -v : v; }

[[noreturn]] void overflow() { raiseOracle(1426, "numeric overflow"); }

// coefficient * 10^by, nullopt when it does not fit.
std::optional<Int128> scaledUp(Int128 coefficient, int by) {
    if (by > kMaxPower) return coefficient == 0 ? std::optional<Int128>(0) : std::nullopt;
    Int128 out;
    if (__builtin_mul_overflow(coefficient, powerOfTen(by), &out)) return std::nullopt;
    return out;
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
    Decimal r;
    if (op == Operation::Multiply) {
        if (__builtin_mul_overflow(x->coefficient, y->coefficient, &r.coefficient))
            return approximately(op, a, b);
        r.scale = x->scale + y->scale;
    } else {
        if (!alignDecimals(*x, *y)) return approximately(op, a, b);
        const Int128 other = op == Operation::Add ? y->coefficient : -y->coefficient;
        if (__builtin_add_overflow(x->coefficient, other, &r.coefficient)) return approximately(op, a, b);
        r.scale = x->scale;
    }
    return exactNumber(r, false);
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
    if (!x || !y || digitCount(y->coefficient) > 19 || digitCount(x->coefficient) > 37)
        return realNumber(checkedNumber(a.value() / b.value()));
    // The dividend widened to 37 digits, so the quotient has at least 18
    // (the divisor has at most 19); the last one rounded half away from 0.
    const int widen = 37 - digitCount(x->coefficient);
    const Int128 dividend = x->coefficient * powerOfTen(widen);
    Decimal q{dividend / y->coefficient, x->scale - y->scale + widen};
    const Int128 remainder = dividend % y->coefficient;
    // A quotient that ends is exact; one that does not is as near as a double.
    if (remainder == 0) return exactNumber(q, false);
    if (2 * magnitude(remainder) >= magnitude(y->coefficient))
        q.coefficient += (dividend < 0) == (y->coefficient < 0) ? 1 : -1;
    return realNumber(checkedDouble(q));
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
            if (alignDecimals(total, *d) && !__builtin_add_overflow(total.coefficient, sign * d->coefficient, &sum)) {
                coefficient_ = sum;
                scale_ = total.scale;
                return;
            }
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
        if (total.scale <= 0) {
            if (auto c = scaledUp(total.coefficient, -total.scale)) return wholeResult(*c);
        }
    }
    return exactNumber(total, false);
}

OracleNumber DecimalTotal::average() const {
    const OracleNumber a = divideNumbers(sum(), wholeNumber(count_));
    return a.isInteger ? realNumber(a.real) : a;  // AVG reads as a fraction, as it always has
}

}  // namespace quelm::sql
