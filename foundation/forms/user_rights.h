#pragma once
// The user's insert, update and delete restrictions, as the host's package
// reports them, and the refusals of an operation the user may not do.
#include <string>

#include "platform/db/query.h"

namespace quelm::foundation {

inline constexpr const char* kUserRightsSql =
    "SELECT NVL(quelm.pkg_quelm.get_NO_INSERT,0) NO_INSERT, NVL(quelm.pkg_quelm.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(quelm.pkg_quelm.get_NO_DELETE,0) NO_DELETE from DUAL";

// True means forbidden.
struct UserRights {
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;
};

// Runs the rights query on "Data_Base" with a query made for the call (freed
// on every path); a flag is true exactly when its column equals 1. Database
// errors reach the caller.
UserRights ReadUserRights();
// The same on a fresh query the caller set up on its connection.
UserRights ReadUserRightsOn(db::Query& query);

// The refusals: a warning box naming what the user may not do, then the
// silent abort (never returns).
[[noreturn]] void RefuseInsert();
[[noreturn]] void RefuseUpdate();
[[noreturn]] void RefuseDelete();

// The texts of those refusals.
inline constexpr const char* kNoInsertMessage = "Usuário sem permissão para incluir registros!";
inline constexpr const char* kNoUpdateMessage = "Usuário sem permissão para alterar registros!";
inline constexpr const char* kNoDeleteMessage = "Usuário sem permissão para excluir registros!";
inline constexpr const char* kWarningCaption = ".:: Advertência ::.";

}  // namespace quelm::foundation
