#pragma once
// IIf: one of two values by a condition.
#include "platform/core/variant.h"

namespace quelm::foundation {

// A copy of whenTrue when the condition converts to true (by the variant
// rules: numbers other than 0 are true), of whenFalse otherwise. A condition
// that cannot be converted (Null, a text that is no Boolean) raises
// EConvertError.
Variant IIf(const Variant& condition, const Variant& whenTrue, const Variant& whenFalse);

}  // namespace quelm::foundation
