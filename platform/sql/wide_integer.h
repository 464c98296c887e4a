#pragma once
// Unsigned integers of a fixed number of 64-bit limbs: the exact
// intermediates of NUMBER arithmetic whose result needs more than the 128
// bits of a coefficient before it is rounded back to 38 significant digits.
// WideInteger (256 bits, every integer below 1.15E77, so 77 decimal digits)
// holds the product of two 38-digit coefficients, or a sum of two aligned
// to one scale; DoubleWideInteger (512 bits, 154 digits) holds the product
// of two WideIntegers, the step of a power carried to 76 digits.
#include <cstdint>

namespace quelm::sql {

template <int Limbs>
class WideUnsigned {
public:
    using U128 = unsigned __int128;

    WideUnsigned() = default;
    explicit WideUnsigned(U128 v) : limbs_{static_cast<uint64_t>(v), static_cast<uint64_t>(v >> 64)} {}
    // A narrower value, widened.
    template <int Fewer>
    explicit WideUnsigned(const WideUnsigned<Fewer>& v) {
        static_assert(Fewer <= Limbs);
        for (int i = 0; i < Fewer; ++i) limbs_[i] = v.limbs_[i];
    }

    // a * b, exactly.
    static WideUnsigned product(U128 a, U128 b);

    bool isZero() const;
    // True when the value fits 128 bits, then held by low().
    bool fits128() const;
    U128 low() const { return (U128(limbs_[1]) << 64) | limbs_[0]; }
    // The value in fewer limbs; the caller knows that it fits them.
    template <int Fewer>
    WideUnsigned<Fewer> narrowed() const {
        static_assert(Fewer <= Limbs);
        WideUnsigned<Fewer> out;
        for (int i = 0; i < Fewer; ++i) out.limbs_[i] = limbs_[i];
        return out;
    }

    // this * m; the caller keeps the result within the limbs.
    void multiply(uint64_t m);
    // this * 10^n (n >= 0); the caller keeps the result within the limbs.
    void multiplyByPowerOfTen(int n);
    // this / d (d > 0), returning the remainder.
    uint64_t divide(uint64_t d);
    // this / 10^n (n >= 0); true when the part dropped was not 0.
    bool divideByPowerOfTen(int n);
    // this + other and this - other (other <= this); the caller keeps the
    // sum within the limbs.
    void add(const WideUnsigned& other);
    void subtract(const WideUnsigned& other);
    // Negative, 0 or positive as this is below, equal to or above other.
    int compare(const WideUnsigned& other) const;

    // The number of decimal digits (1 for 0).
    int digitCount() const;

private:
    template <int>
    friend class WideUnsigned;
    friend WideUnsigned<8> fullProduct(const WideUnsigned<4>& a, const WideUnsigned<4>& b);

    uint64_t limbs_[Limbs] = {};  // least significant first
};

using WideInteger = WideUnsigned<4>;
using DoubleWideInteger = WideUnsigned<8>;

// a * b, exactly, in twice the limbs.
DoubleWideInteger fullProduct(const WideInteger& a, const WideInteger& b);

extern template class WideUnsigned<4>;
extern template class WideUnsigned<8>;

}  // namespace quelm::sql
