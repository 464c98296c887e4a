#pragma once
// How the host binds the module to its database session and releases it:
// the session-parameter rows, DBSync and LibExit.
//
// The database handle the host passes to DBSync is the address of its open
// quelm::sql::Session (the module treats it as an opaque handle of the
// host's session).
#include <functional>
#include <optional>
#include <string>

#include "quelm/entry_points.h"

namespace quelm::sql {
class Session;
}

namespace quelm::host {

class ModuleLibrary;

// The host session's parameters, left for the module in QUELM.QUELM_SESSION
// as "*BDE*<NAME>" rows (N_VALUE gives their order).
struct SessionParameters {
    int language = 1;         // 1 Portuguese, 2 Spanish, 3 English
    int defaultCompany = 1;
    std::string serverName;   // the database file
    std::string userName;
    std::string password;     // the database user's password; empty here
};

// The session language a user names on the command line (--language):
// "1", "2" or "3"; nullopt for any other text.
std::optional<int> languageOption(const std::string& text);
// Why text is refused as a session language, for the usage error.
std::string languageOptionRefusal(const std::string& text);

// Writes the five rows "*BDE*LANGUAGE", "*BDE*DEFAULT COMPANY",
// "*BDE*SERVER NAME", "*BDE*USER NAME", "*BDE*PASSWORD" (N_VALUE 1 to 5),
// replacing any "*BDE*" rows left over, and commits. Other rows stay. The
// "*BDE*" rows are the host's parameters of this binding: one the session
// held before (QUELM.QUELM_SESSION is private to the session) does not
// outlive it.
void writeSessionParameters(sql::Session& session, const SessionParameters& parameters);

// The module's lifecycle entry points, with the report of how each call
// ended (null for entry points that raise by themselves).
struct ModuleEntryPoints {
    entry_points::DBSyncFunction dbSync = nullptr;
    entry_points::LibExitFunction libExit = nullptr;
    entry_points::FailureFunction lastFailure = nullptr;
};

// DBSync, LibExit and LastEntryPointFailure of the module's entry table;
// Exception naming the missing export.
ModuleEntryPoints lifecycleEntryPoints(const ModuleLibrary& module);

// Binds the module to the session (parameter rows, then DBSync with the
// session as handle), runs work, and always calls LibExit afterwards (also
// when work or DBSync raised, which then propagates). What DBSync or LibExit
// reports is raised as the host's own exception of its kind.
void runBoundModule(const ModuleEntryPoints& module, sql::Session& session, const SessionParameters& parameters,
                    const std::function<void()>& work);

}  // namespace quelm::host
