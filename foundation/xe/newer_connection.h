#pragma once
// The newer generation's connection as its forms reach it.
#include "platform/db/connection.h"

namespace quelm::foundation {

// Global_Library's DBXConnection; quelm::Exception when the holder does not
// exist yet (the purchase-order list creates it).
db::Connection& NewerConnection();

}  // namespace quelm::foundation
