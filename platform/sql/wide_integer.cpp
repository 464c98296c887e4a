#include "platform/sql/wide_integer.h"

#include "platform/sql/oracle_number.h"

namespace quelm::sql {
namespace {

constexpr uint64_t kTenToThe19 = 10000000000000000000ull;

// 10^n for n from 0 to 19, which 64 bits hold.
uint64_t smallPower(int n) { return static_cast<uint64_t>(powerOfTen(n)); }

}  // namespace

template <int Limbs>
WideUnsigned<Limbs> WideUnsigned<Limbs>::product(U128 a, U128 b) {
    static_assert(Limbs >= 4);
    // Schoolbook on 64-bit halves: each partial product fits 128 bits.
    const uint64_t a0 = static_cast<uint64_t>(a), a1 = static_cast<uint64_t>(a >> 64);
    const uint64_t b0 = static_cast<uint64_t>(b), b1 = static_cast<uint64_t>(b >> 64);
    const U128 p00 = U128(a0) * b0, p01 = U128(a0) * b1, p10 = U128(a1) * b0, p11 = U128(a1) * b1;
    WideUnsigned out;
    out.limbs_[0] = static_cast<uint64_t>(p00);
    U128 middle = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
    out.limbs_[1] = static_cast<uint64_t>(middle);
    U128 high = (middle >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<uint64_t>(p11);
    out.limbs_[2] = static_cast<uint64_t>(high);
    out.limbs_[3] = static_cast<uint64_t>((high >> 64) + (p11 >> 64));
    return out;
}

template <int Limbs>
bool WideUnsigned<Limbs>::isZero() const {
    for (uint64_t limb : limbs_)
        if (limb != 0) return false;
    return true;
}

template <int Limbs>
bool WideUnsigned<Limbs>::fits128() const {
    for (int i = 2; i < Limbs; ++i)
        if (limbs_[i] != 0) return false;
    return true;
}

template <int Limbs>
void WideUnsigned<Limbs>::multiply(uint64_t m) {
    U128 carry = 0;
    for (uint64_t& limb : limbs_) {
        const U128 v = U128(limb) * m + carry;
        limb = static_cast<uint64_t>(v);
        carry = v >> 64;
    }
}

template <int Limbs>
void WideUnsigned<Limbs>::multiplyByPowerOfTen(int n) {
    for (; n >= 19; n -= 19) multiply(kTenToThe19);
    if (n > 0) multiply(smallPower(n));
}

template <int Limbs>
uint64_t WideUnsigned<Limbs>::divide(uint64_t d) {
    U128 rest = 0;
    for (int i = Limbs - 1; i >= 0; --i) {
        const U128 v = (rest << 64) | limbs_[i];
        limbs_[i] = static_cast<uint64_t>(v / d);
        rest = v % d;
    }
    return static_cast<uint64_t>(rest);
}

template <int Limbs>
bool WideUnsigned<Limbs>::divideByPowerOfTen(int n) {
    bool dropped = false;
    for (; n >= 19; n -= 19) dropped = divide(kTenToThe19) != 0 || dropped;
    if (n > 0) dropped = divide(smallPower(n)) != 0 || dropped;
    return dropped;
}

template <int Limbs>
void WideUnsigned<Limbs>::add(const WideUnsigned& other) {
    unsigned carry = 0;
    for (int i = 0; i < Limbs; ++i) {
        const U128 v = U128(limbs_[i]) + other.limbs_[i] + carry;
        limbs_[i] = static_cast<uint64_t>(v);
        carry = static_cast<unsigned>(v >> 64);
    }
}

template <int Limbs>
void WideUnsigned<Limbs>::subtract(const WideUnsigned& other) {
    unsigned borrow = 0;
    for (int i = 0; i < Limbs; ++i) {
        const uint64_t take = other.limbs_[i] + borrow;
        const bool under = take < borrow || limbs_[i] < take;
        limbs_[i] -= take;
        borrow = under ? 1 : 0;
    }
}

template <int Limbs>
int WideUnsigned<Limbs>::compare(const WideUnsigned& other) const {
    for (int i = Limbs - 1; i >= 0; --i)
        if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
    return 0;
}

template <int Limbs>
int WideUnsigned<Limbs>::digitCount() const {
    // 19 digits at a time, then those of what is left.
    WideUnsigned rest = *this;
    int digits = 0;
    auto belowTenToThe19 = [&] {
        for (int i = 1; i < Limbs; ++i)
            if (rest.limbs_[i] != 0) return false;
        return rest.limbs_[0] < kTenToThe19;
    };
    while (!belowTenToThe19()) {
        rest.divide(kTenToThe19);
        digits += 19;
    }
    return digits + sql::digitCount(static_cast<__int128>(rest.limbs_[0]));
}

DoubleWideInteger fullProduct(const WideInteger& a, const WideInteger& b) {
    // Schoolbook on the limbs: each partial product and its carries fit 128 bits.
    using U128 = unsigned __int128;
    DoubleWideInteger out;
    for (int i = 0; i < 4; ++i) {
        U128 carry = 0;
        for (int j = 0; j < 4; ++j) {
            const U128 v = U128(a.limbs_[i]) * b.limbs_[j] + out.limbs_[i + j] + carry;
            out.limbs_[i + j] = static_cast<uint64_t>(v);
            carry = v >> 64;
        }
        out.limbs_[i + 4] = static_cast<uint64_t>(carry);
    }
    return out;
}

template class WideUnsigned<4>;
template class WideUnsigned<8>;

}  // namespace quelm::sql
