#pragma once
// Provider flags of a field: how generated update statements use it.
#include <cstdint>

namespace quelm::db {

enum class ProviderFlag : uint8_t {
    InUpdate = 1,  // written by generated inserts and updates
    InWhere = 2,   // compared in the where clause (all-columns mode)
    InKey = 4,     // part of the key that finds the row (key-only mode)
    Hidden = 8,
};

class ProviderFlags {
public:
    constexpr ProviderFlags() = default;
    constexpr ProviderFlags(ProviderFlag flag) : bits_(static_cast<uint8_t>(flag)) {}

    constexpr bool has(ProviderFlag flag) const { return bits_ & static_cast<uint8_t>(flag); }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr ProviderFlags operator|(ProviderFlags other) const { return fromBits(bits_ | other.bits_); }
    constexpr ProviderFlags without(ProviderFlag flag) const {
        return fromBits(bits_ & ~static_cast<uint8_t>(flag));
    }
    constexpr bool operator==(const ProviderFlags&) const = default;

    // The flags a field starts with: in update and in where.
    static constexpr ProviderFlags defaults() { return fromBits(1 | 2); }
    // In update, in where and in key (what a key field gets).
    static constexpr ProviderFlags key() { return fromBits(1 | 2 | 4); }

private:
    static constexpr ProviderFlags fromBits(int bits) {
        ProviderFlags f;
        f.bits_ = static_cast<uint8_t>(bits);
        return f;
    }
    uint8_t bits_ = 0;
};

constexpr ProviderFlags operator|(ProviderFlag a, ProviderFlag b) {
    return ProviderFlags(a) | ProviderFlags(b);
}

}  // namespace quelm::db
