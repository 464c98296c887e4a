/*
 * Tests for empty, then number, then text; text is trimmed first, so " 0 " is not given.
 */
#include "export_order/informed_code.h"

#include "platform/core/text.h"

namespace quelm::export_order {

bool IsGiven(const Variant& code) {
    if (code.isNullOrEmpty()) return false;
    if (code.isNumeric()) return code.toDouble() != 0;
    const std::string text = Trim(code.toString());
    return !text.empty() && text != "0";
}

}  // namespace quelm::export_order
