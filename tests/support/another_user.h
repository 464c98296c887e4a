#pragma once
// What a test needs to run something as another user of the machine (a
// user of a shared folder or a read-only share): that user, a way for a
// forked child to become it, and a temporary folder that user can reach.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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

// Where a test makes the folder that asAnotherUser's body works in: as the
// superuser (the body then runs as nobody) a temporary folder others reach,
// otherwise (the body runs as the test's own user) the process's own.
inline std::optional<std::filesystem::path> TemporaryFolderForAnotherUser() {
    if (::geteuid() == 0) return TemporaryFolderOthersReach();
    return std::filesystem::temp_directory_path();
}

// What a user other than the superuser gets from body, its answer or
// "error: <what it raised>": as the superuser, body runs in a child process
// that became nobody; otherwise here, as the test's own user. nullopt when
// the child could not become nobody.
inline std::optional<std::string> asAnotherUser(const std::function<std::string()>& body) {
    const auto answerOf = [&body]() -> std::string {
        try {
            return body();
        } catch (const std::exception& e) {
            return std::string("error: ") + e.what();
        }
    };
    if (::geteuid() != 0) return answerOf();
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(60);
        ::close(channel[0]);
        if (!becomeNobody()) ::_exit(3);
        const std::string answer = answerOf();
        ::_exit(::write(channel[1], answer.data(), answer.size()) < 0 ? 4 : 0);
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return answer;
}

}  // namespace quelm::testing_support
