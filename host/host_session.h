#pragma once
// The host's own database session, as the host logs in: the database user,
// the role that the database checks against the configured role password,
// and the login statements (language settings, current company).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/sql/database.h"

namespace quelm::host {

// Name of the database role of the module's users.
inline constexpr const char* kModuleRole = "QUELM_USER";

struct HostSessionSettings {
    std::string userName = "QUELM";
    int company = 1;
};

// The options of a session of the given user: the role QUELM_USER with the
// role password of the module configuration (none when not configured, so
// that no "SET ROLE QUELM_USER IDENTIFIED BY ..." succeeds) and the busy
// timeout of the module configuration when it names one. Raises
// EInOutError when the configuration file exists but may not be read.
sql::SessionOptions hostSessionOptions(const std::string& userName);

// Opens a session with hostSessionOptions and runs
// "BEGIN QUELM.SET_NLS_PARAMETERS; END;" and
// "BEGIN QUELM.PKG_QUELM.SET_EMPRESA(:empresa); END;". serverClock is the
// database server's clock that SYSDATE reads (empty: the system clock). The
// host programs must be registered (registerHostPrograms).
std::unique_ptr<sql::Session> openHostSession(sql::Database& database, const HostSessionSettings& settings,
                                              std::function<TDateTime()> serverClock = {});

// The demo's word processor: it writes the text of the document it is given
// (a DOCX package) on its standard output, as Debian's docx2txt does with
// "-" for its output file.
inline constexpr const char* kDemoWordProcessor = "docx2txt {file} -";

// Writes a module configuration file for the demo when there is none at
// file: newly generated role and offline-account passwords (29 characters
// A-Z and 0-9) and mail key (43 characters), and kDemoWordProcessor as the
// word processor, mode 0600. Returns false (and writes nothing) when the
// file exists. Raises EInOutError when it cannot be written.
bool writeDemoConfiguration(const std::filesystem::path& file);

// A password of the given length from A-Z and 0-9, from the system's
// random source.
std::string generatePassword(size_t length);

}  // namespace quelm::host
