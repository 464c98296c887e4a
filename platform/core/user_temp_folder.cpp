/*
 * Works out two nested private folders for the running process and makes them on demand. The
 * user's path is composed anew at each call from the environment and the user id, while the random
 * session name is kept in one process-wide object behind a mutex. Asking for the name only
 * composes it; asking for the folder makes and checks the parent first, then the session folder,
 * and raises when a check fails. The hook for writers compares a path with the name and goes on to
 * the making step only on a match.
 */
#include "platform/core/user_temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/core/ended_session_folders.h"
#include "platform/core/exceptions.h"

namespace quelm {

namespace {

[[noreturn]] void Refuse(const std::string& folder, const std::string& reason) {
    throw Exception("A pasta temporária " + folder + " não pode ser usada: " + reason);
}

// True when path is a folder (not a link) of this user with mode 0700.
bool IsPrivateFolder(const std::string& path) {
    struct stat info {};
    // A missing path also gives false. The quelm:: prefix is needed because this function hides
    // the overload that takes the stat data.
    return lstat(path.c_str(), &info) == 0 && quelm::IsPrivateFolder(info);
}

// The user's private folder, with a trailing "/", neither made nor checked.
std::string UserTempFolderPath() {
    return (std::filesystem::path(SystemTempFolder()) / ("QUELM-" + std::to_string(getuid()))).string() + "/";
}

// This process's session folder.
class SessionFolder {
public:
    std::string name() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return pathIn(UserTempFolderPath()) + "/";
    }

    std::string made() {
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::string parent = UserTempFolder();
        const std::string folder = pathIn(parent);
        if (!IsPrivateFolder(folder)) make(parent, folder);
        return folder + "/";
    }

private:
    // The folder's path in parent (which ends in "/").
    std::string pathIn(const std::string& parent) {
        // owner_ starts at 0, which is no process's own id, so the first call draws a name too.
        if (getpid() != owner_ || name_.empty()) {
            // A forked child: its parent's folder is not its own.
            owner_ = getpid();
            name_ = SessionFolderName();
        }
        return parent + name_;
    }

    static void make(const std::string& parent, const std::string& folder) {
        RemoveEndedSessionFolders(parent);
        // An existing entry is left to the check below. The chmod undoes the umask: with umask
        // 0277, mkdir alone would leave mode 0500.
        if (mkdir(folder.c_str(), 0700) != 0) {
            if (errno != EEXIST) Refuse(folder, std::strerror(errno));
        } else if (chmod(folder.c_str(), 0700) != 0) {
            Refuse(folder, std::strerror(errno));
        }
        if (!IsPrivateFolder(folder)) Refuse(folder, "outro arquivo ocupa o seu nome");
    }

    std::mutex mutex_;
    pid_t owner_ = 0;
    std::string name_;
};

SessionFolder& ThisSession() {
    static SessionFolder folder;
    return folder;
}

}  // namespace

std::string SystemTempFolder() {
    const char* named = std::getenv("TMPDIR");
    struct stat info {};
    if (named && *named && stat(named, &info) == 0 && S_ISDIR(info.st_mode)) return named;
    return "/tmp";
}

std::string UserTempFolder() {
    std::string folder = UserTempFolderPath();
    // With a trailing slash, lstat would follow a link of this name and report its target.
    folder.pop_back();
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Refuse(folder, std::strerror(errno));
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) Refuse(folder, std::strerror(errno));
    if (S_ISLNK(info.st_mode)) Refuse(folder, "é um link simbólico");
    if (!S_ISDIR(info.st_mode)) Refuse(folder, "não é uma pasta");
    if (info.st_uid != getuid()) Refuse(folder, "pertence a outro usuário");
    // Comes after the link and owner checks because chmod follows links; a mode of 0755 becomes
    // 0700.
    if ((info.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0) Refuse(folder, std::strerror(errno));
    return folder + "/";
}

std::string SessionTempFolderName() { return ThisSession().name(); }

std::string SessionTempFolder() { return ThisSession().made(); }

void MakeSessionTempFolderFor(const std::string& path) {
    const std::string folder = SessionTempFolderName();
    // The name ends in "/", so a sibling whose name merely starts alike does not match.
    if (path.compare(0, folder.size(), folder) == 0) SessionTempFolder();
}

}  // namespace quelm
