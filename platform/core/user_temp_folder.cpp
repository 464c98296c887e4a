#include "platform/core/user_temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/core/ended_session_folders.h"
#include "platform/core/exceptions.h"

namespace quelm {

namespace {

std::filesystem::path SystemTemp() {
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : temp;
}

[[noreturn]] void Refuse(const std::string& folder, const std::string& reason) {
    throw Exception("A pasta temporária " + folder + " não pode ser usada: " + reason);
}

// True when path is a folder (not a link) of this user with mode 0700.
bool IsPrivateFolder(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && quelm::IsPrivateFolder(info);
}

// This process's session folder.
class SessionFolder {
public:
    std::string current() {
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::string parent = UserTempFolder();
        if (getpid() != owner_) {
            // A forked child: its parent's folder is not its own.
            owner_ = getpid();
            current_.clear();
        }
        if (current_.empty() || current_.rfind(parent, 0) != 0 || !IsPrivateFolder(current_)) current_ = make(parent);
        return current_ + "/";
    }

private:
    static std::string make(const std::string& parent) {
        RemoveEndedSessionFolders(parent);
        const std::string pattern = SessionFolderPattern(parent);
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) Refuse(pattern, std::strerror(errno));
        return name.data();
    }

    std::mutex mutex_;
    pid_t owner_ = getpid();
    std::string current_;
};

}  // namespace

std::string UserTempFolder() {
    const std::string folder = (SystemTemp() / ("QUELM-" + std::to_string(getuid()))).string();
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Refuse(folder, std::strerror(errno));
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) Refuse(folder, std::strerror(errno));
    if (S_ISLNK(info.st_mode)) Refuse(folder, "é um link simbólico");
    if (!S_ISDIR(info.st_mode)) Refuse(folder, "não é uma pasta");
    if (info.st_uid != getuid()) Refuse(folder, "pertence a outro usuário");
    if ((info.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0) Refuse(folder, std::strerror(errno));
    return folder + "/";
}

std::string SessionTempFolder() {
    static SessionFolder folder;
    return folder.current();
}

}  // namespace quelm
