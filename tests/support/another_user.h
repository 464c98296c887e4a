#pragma once
// What a test needs to run something as another user of the machine (a
// user of a shared folder or a read-only share): that user, a way for a
// forked child to become it, and a temporary folder that user can reach.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace quelm::testing_support {

// The unprivileged user "nobody" (uid and gid).
inline constexpr uid_t kNobody = 65534;

// In a forked child of a test run by the superuser: drops every group and
// becomes nobody. False when the child could not.
inline bool becomeNobody() { return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0; }

// True when a user other than the owner may pass through every folder from
// the root down to `folder`.
inline bool OthersCanPass(const std::filesystem::path& folder) {
    for (std::filesystem::path at = folder;; at = at.parent_path()) {
        struct stat info {};
        if (::stat(at.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || (info.st_mode & S_IXOTH) == 0) return false;
        if (at == at.parent_path()) return true;
    }
}

// A temporary folder in which a folder made for another user can be reached
// by that user: the process's own (TMPDIR's) when the user may pass through
// it, else the system's shared ones. A superuser's TMPDIR may well be a
// private folder (per user, per service, or the test process's own). nullopt
// when there is none.
inline std::optional<std::filesystem::path> TemporaryFolderOthersReach() {
    for (const std::filesystem::path& folder :
         {std::filesystem::temp_directory_path(), std::filesystem::path("/tmp"), std::filesystem::path("/var/tmp")})
        if (OthersCanPass(folder) && ::access(folder.c_str(), W_OK) == 0) return folder;
    return std::nullopt;
}

}  // namespace quelm::testing_support
