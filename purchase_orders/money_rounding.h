#pragma once
// Roundings of the purchase order amounts.
#include <cmath>

namespace quelm::purchase_orders {

// Rounded to cents, halves away from zero (a relative nudge keeps amounts
// such as 1,005 from falling below the half by their binary form).
inline double RoundCents(double value) { return std::round(value * 100.0 * (1.0 + 1e-12)) / 100.0; }

// Rounded to whole cents with halves to even (the distribution's
// remaining-amount check); the default rounding mode takes halves to even.
inline double RoundCentsHalfEven(double value) { return std::nearbyint(value * 100.0) / 100.0; }

}  // namespace quelm::purchase_orders
