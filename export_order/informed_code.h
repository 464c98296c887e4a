#pragma once
// Whether a code field of the order counts as given.
#include "platform/core/variant.h"

namespace quelm::export_order {

// True when the code is neither empty nor 0 (a text "0" or blanks included).
bool IsGiven(const Variant& code);

}  // namespace quelm::export_order
