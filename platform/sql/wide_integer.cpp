#include "platform/sql/wide_integer.h"

#include "platform/sql/oracle_number.h"

namespace quelm::sql {
namespace {

constexpr uint64_t kTenToThe19 = 10000000000000000000ull;

// 10^n for n from 0 to 19, which 64 bits hold.
uint64_t smallPower(int n) { return static_cast<uint64_t>(powerOfTen(n)); }

}  // namespace

WideInteger WideInteger::product(U128 a, U128 b) {
    // Schoolbook on 64-bit halves: each partial product fits 128 bits.
    const uint64_t a0 = static_cast<uint64_t>(a), a1 = static_cast<uint64_t>(a >> 64);
    const uint64_t b0 = static_cast<uint64_t>(b), b1 = static_cast<uint64_t>(b >> 64);
    const U128 p00 = U128(a0) * b0, p01 = U128(a0) * b1, p10 = U128(a1) * b0, p11 = U128(a1) * b1;
    WideInteger out;
    out.limbs_[0] = static_cast<uint64_t>(p00);
    U128 middle = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
    out.limbs_[1] = static_cast<uint64_t>(middle);
    U128 high = (middle >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<uint64_t>(p11);
    out.limbs_[2] = static_cast<uint64_t>(high);
    out.limbs_[3] = static_cast<uint64_t>((high >> 64) + (p11 >> 64));
    return out;
}

void WideInteger::multiply(uint64_t m) {
    U128 carry = 0;
    for (uint64_t& limb : limbs_) {
        const U128 v = U128(limb) * m + carry;
        limb = static_cast<uint64_t>(v);
        carry = v >> 64;
    }
}

void WideInteger::multiplyByPowerOfTen(int n) {
    for (; n >= 19; n -= 19) multiply(kTenToThe19);
    if (n > 0) multiply(smallPower(n));
}

uint64_t WideInteger::divide(uint64_t d) {
    U128 rest = 0;
    for (int i = 3; i >= 0; --i) {
        const U128 v = (rest << 64) | limbs_[i];
        limbs_[i] = static_cast<uint64_t>(v / d);
        rest = v % d;
    }
    return static_cast<uint64_t>(rest);
}

void WideInteger::divideByPowerOfTen(int n) {
    for (; n >= 19; n -= 19) divide(kTenToThe19);
    if (n > 0) divide(smallPower(n));
}

void WideInteger::add(const WideInteger& other) {
    unsigned carry = 0;
    for (int i = 0; i < 4; ++i) {
        const U128 v = U128(limbs_[i]) + other.limbs_[i] + carry;
        limbs_[i] = static_cast<uint64_t>(v);
        carry = static_cast<unsigned>(v >> 64);
    }
}

void WideInteger::subtract(const WideInteger& other) {
    unsigned borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t take = other.limbs_[i] + borrow;
        const bool under = take < borrow || limbs_[i] < take;
        limbs_[i] -= take;
        borrow = under ? 1 : 0;
    }
}

int WideInteger::compare(const WideInteger& other) const {
    for (int i = 3; i >= 0; --i)
        if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
    return 0;
}

int WideInteger::digitCount() const {
    // 19 digits at a time, then those of what is left.
    WideInteger rest = *this;
    int digits = 0;
    while (!(rest.limbs_[1] == 0 && rest.limbs_[2] == 0 && rest.limbs_[3] == 0 && rest.limbs_[0] < kTenToThe19)) {
        rest.divide(kTenToThe19);
        digits += 19;
    }
    return digits + sql::digitCount(static_cast<__int128>(rest.limbs_[0]));
}

}  // namespace quelm::sql
