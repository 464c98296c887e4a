#pragma once
// The user's insert, update and delete restrictions read on the newer
// connection (the same query as the older forms use; see
// foundation/forms/user_rights.h for the refusals).
#include "foundation/forms/user_rights.h"

namespace quelm::foundation {

// Runs the rights query on Global_Library.DBXConnection with a query made for
// the call (freed on every path); a flag is true exactly when its column
// equals 1. Database errors (and a missing Global_Library) reach the caller.
UserRights ReadUserRightsXE();

}  // namespace quelm::foundation
