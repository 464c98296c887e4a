/*
 * Keeps a decimal as text and lets in only well-formed text, since the constructor and setText
 * share one check; the descriptor's factory makes an object of value 0.
 */
#include "platform/soap/xs_decimal.h"

#include "platform/core/exceptions.h"

namespace quelm::soap {

namespace {

bool isDecimalText(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    bool digit = false, period = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !period) {
            period = true;
        } else {
            return false;
        }
    }
    // A sign or a period alone is not a number: "-" and "." give false, while "5." and ".5" pass.
    return digit;
}

std::unique_ptr<Remotable> createDecimal() { return std::make_unique<XSDecimal>(); }

}  // namespace

XSDecimal::XSDecimal(std::string_view text) { setText(text); }

void XSDecimal::setText(std::string_view text) {
    if (!isDecimalText(text)) throw EConvertError("'" + std::string(text) + "' is not a valid decimal");
    text_ = std::string(text);
}

const ClassInfo& XSDecimal::classInfo() {
    static constexpr ClassInfo descriptor{
        {TypeKind::Class, "XSDecimal", nullptr}, nullptr, {}, &createDecimal};
    return descriptor;
}

const ClassInfo& XSDecimal::remotableClass() const { return classInfo(); }

}  // namespace quelm::soap
