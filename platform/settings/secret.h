#pragma once
// Secret: a password or key read from the module configuration.
//
// It has no conversion to text and no stream output, so that it cannot end up
// in a log line or a message by accident; code that needs the value (to hand
// it to the database or the mail library) asks for it with reveal(). The
// memory that held it is cleared when the Secret is destroyed.
#include <string>
#include <string_view>

namespace quelm::settings {

class Secret {
public:
    explicit Secret(std::string value) : value_(std::move(value)) {}
    Secret(const Secret&) = default;
    Secret(Secret&& other) noexcept;
    Secret& operator=(const Secret& other);
    Secret& operator=(Secret&& other) noexcept;
    ~Secret();

    // The value in clear; never log or show it.
    const std::string& reveal() const { return value_; }
    bool empty() const { return value_.empty(); }
    // Compares with a candidate in time that does not depend on where they differ.
    bool matches(std::string_view candidate) const;

private:
    void wipe() noexcept;
    std::string value_;
};

}  // namespace quelm::settings
