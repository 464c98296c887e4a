#pragma once
// An unsigned 256-bit integer: the exact intermediate of NUMBER arithmetic
// whose result needs more than the 128 bits of a coefficient (the product
// of two 38-digit coefficients, a sum of two aligned to one scale) before it
// is rounded back to 38 significant digits. Holds every integer below
// 1.15E77, so 77 decimal digits.
#include <cstdint>

namespace quelm::sql {

class WideInteger {
public:
    using U128 = unsigned __int128;

    WideInteger() = default;
    explicit WideInteger(U128 v) : limbs_{static_cast<uint64_t>(v), static_cast<uint64_t>(v >> 64), 0, 0} {}

    // a * b, exactly.
    static WideInteger product(U128 a, U128 b);

    bool isZero() const { return (limbs_[0] | limbs_[1] | limbs_[2] | limbs_[3]) == 0; }
    // True when the value fits 128 bits, then held by low().
    bool fits128() const { return (limbs_[2] | limbs_[3]) == 0; }
    U128 low() const { return (U128(limbs_[1]) << 64) | limbs_[0]; }

    // this * m; the caller keeps the result below 2^256.
    void multiply(uint64_t m);
    // this * 10^n (n >= 0); the caller keeps the result below 2^256.
    void multiplyByPowerOfTen(int n);
    // this / d (d > 0), returning the remainder.
    uint64_t divide(uint64_t d);
    // this / 10^n (n >= 0), the remainder dropped.
    void divideByPowerOfTen(int n);
    // this + other and this - other (other <= this); the caller keeps the
    // sum below 2^256.
    void add(const WideInteger& other);
    void subtract(const WideInteger& other);
    // Negative, 0 or positive as this is below, equal to or above other.
    int compare(const WideInteger& other) const;

    // The number of decimal digits (1 for 0).
    int digitCount() const;

private:
    uint64_t limbs_[4] = {0, 0, 0, 0};  // least significant first
};

}  // namespace quelm::sql
