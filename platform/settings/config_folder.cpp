/*
 * Works out the path of the configuration folder from the environment, with the password database
 * as a fallback; it creates nothing on disk.
 */
#include "platform/settings/config_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/core/exceptions.h"

namespace quelm::settings {

namespace fs = std::filesystem;

namespace {

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // sysconf gives -1 when it knows no limit, hence the 16384. The buffer holds the strings that
    // entry points to, so pw_dir has to be copied into the returned path before the buffer goes.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* result = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir && *result->pw_dir)
        return result->pw_dir;
    throw EInOutError("Cannot find the user's home folder (HOME is not set)");
}

}  // namespace

fs::path userConfigFolder() {
    // A relative value is passed over as if unset.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return xdg;
    return homeFolder() / ".config";
}

fs::path moduleConfigFolder() { return userConfigFolder() / "quelm"; }

}  // namespace quelm::settings
