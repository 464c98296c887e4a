/*
 * Clears the held characters before they are released or replaced, and compares them without
 * stopping at the first difference.
 */
#include "platform/settings/secret.h"

namespace quelm::settings {

// Copies and then wipes the source, since a plain string move need not clear the characters left
// there.
Secret::Secret(Secret&& other) noexcept : value_(other.value_) { other.wipe(); }

Secret& Secret::operator=(const Secret& other) {
    if (this != &other) {
        wipe();
        value_ = other.value_;
    }
    return *this;
}

Secret& Secret::operator=(Secret&& other) noexcept {
    if (this != &other) {
        wipe();
        value_ = other.value_;
        other.wipe();
    }
    return *this;
}

Secret::~Secret() { wipe(); }

void Secret::wipe() noexcept {
    // Volatile writes so the clearing is not optimised away.
    volatile char* p = value_.data();
    for (size_t i = 0; i < value_.size(); ++i) p[i] = 0;
    value_.clear();
}

bool Secret::matches(std::string_view candidate) const {
    // A length mismatch is recorded up front because the loop covers only the stored length:
    // "abcd" would otherwise match a stored "abc".
    unsigned char difference = value_.size() == candidate.size() ? 0 : 1;
    const size_t n = value_.size();
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = i < candidate.size() ? static_cast<unsigned char>(candidate[i]) : 0;
        difference |= static_cast<unsigned char>(value_[i]) ^ c;
    }
    return difference == 0;
}

}  // namespace quelm::settings
