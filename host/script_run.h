#pragma once
// quelm-host run: a script of the headless test driver played in the module,
// bound to the host's database as the host binds it.
#include <filesystem>
#include <iosfwd>

#include "host/host_session.h"

namespace quelm::host {

// Opens the database file and a host session (user and company of
// settings), loads the module file, binds it (session-parameter rows, then
// DBSync), shows the host's main window F_QuelmHost and plays the script on
// it (its print commands write to out); LibExit follows in every case.
// Raises what fails: EInOutError for a missing database, script or module,
// ui::ScriptError naming the script line that failed.
void runModuleScript(const std::filesystem::path& databaseFile, const std::filesystem::path& scriptFile,
                     const std::filesystem::path& moduleFile, const HostSessionSettings& settings, std::ostream& out);

}  // namespace quelm::host
