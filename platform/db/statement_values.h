#pragma once
// Values as the embedded database's statements take them.
#include "platform/core/variant.h"

namespace quelm::db {

// Integer kinds become Int64, floating kinds Double, Booleans 1/0; Null,
// texts, dates and bytes stay as they are; Empty becomes Null.
Variant toStatementValue(const Variant& value);

}  // namespace quelm::db
