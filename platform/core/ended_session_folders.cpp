#include "platform/core/ended_session_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/core/user_temp_folder.h"

namespace quelm {

namespace {

constexpr std::string_view kPrefix = "session-";
// mkdtemp() replaces the pattern's six X by letters and digits.
constexpr size_t kRandomLength = 6;
// Sessions write their files straight into their folder; a deeper tree is
// not one a session made, and is kept.
constexpr int kMaxDepth = 8;

// What a session folder's name records of the process that made it.
struct SessionProcess {
    pid_t pid = 0;
    std::optional<unsigned long long> start;  // clock ticks after boot
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::optional<unsigned long long> Number(std::string_view digits) {
    if (digits.empty() || digits.size() > 20) return std::nullopt;
    for (char c : digits)
        if (!IsDigit(c)) return std::nullopt;
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// "session-<pid>-<start>-<random>" or "session-<pid>-<random>"; nullopt
// for any other name.
std::optional<SessionProcess> ParseFolderName(std::string_view name) {
    if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    std::vector<std::string_view> parts;
    for (size_t dash; (dash = name.find('-')) != std::string_view::npos; name.remove_prefix(dash + 1))
        parts.push_back(name.substr(0, dash));
    parts.push_back(name);
    if (parts.size() != 2 && parts.size() != 3) return std::nullopt;
    const std::string_view random = parts.back();
    if (random.size() != kRandomLength) return std::nullopt;
    for (char c : random)
        if (!IsLetterOrDigit(c)) return std::nullopt;
    const auto pid = Number(parts[0]);
    if (!pid || *pid == 0 || *pid > static_cast<unsigned long long>(INT_MAX)) return std::nullopt;
    SessionProcess process;
    process.pid = static_cast<pid_t>(*pid);
    if (parts.size() == 3) {
        process.start = Number(parts[1]);
        if (!process.start) return std::nullopt;
    }
    return process;
}

// The start of a process in clock ticks after boot (field 22 of
// /proc/<pid>/stat), when /proc tells it.
std::optional<unsigned long long> ProcessStart(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    // The command name (field 2) is in parentheses and may hold anything.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int number = 3; number <= 22; ++number)
        if (!(fields >> field)) return std::nullopt;
    return Number(field);
}

// False only when the session's process is known to have ended: no
// process of that id runs, or the one that does started at another time
// (the id was given again), or, where the name records no start, belongs
// to another user.
bool IsRunning(const SessionProcess& process) {
    if (const auto start = ProcessStart(process.pid)) {
        if (process.start) return *start == *process.start;
        struct stat info {};
        if (stat(("/proc/" + std::to_string(process.pid)).c_str(), &info) != 0) return true;
        return info.st_uid == getuid();
    }
    // No /proc entry to read: ask the system whether the process exists
    // and is the user's.
    if (kill(process.pid, 0) == 0) return true;
    return errno != ESRCH && errno != EPERM;
}

// A folder opened without following a symbolic link, closed with the object.
class OpenFolder {
public:
    static std::optional<OpenFolder> at(int parent, const std::string& name) {
        const int fd = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return std::nullopt;
        return OpenFolder(fd);
    }
    OpenFolder(OpenFolder&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    OpenFolder& operator=(OpenFolder&&) = delete;
    OpenFolder(const OpenFolder&) = delete;
    ~OpenFolder() {
        if (fd_ >= 0) close(fd_);
    }

    int fd() const { return fd_; }

    // The names in the folder ("." and ".." left out); nullopt when it
    // cannot be read.
    std::optional<std::vector<std::string>> names() const {
        const int copy = dup(fd_);
        if (copy < 0) return std::nullopt;
        const std::unique_ptr<DIR, int (*)(DIR*)> folder(fdopendir(copy), closedir);
        if (!folder) {
            close(copy);
            return std::nullopt;
        }
        rewinddir(folder.get());
        std::vector<std::string> found;
        errno = 0;
        while (const dirent* entry = readdir(folder.get())) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") found.emplace_back(name);
        }
        if (errno != 0) return std::nullopt;
        return found;
    }

private:
    explicit OpenFolder(int fd) : fd_(fd) {}
    int fd_;
};

bool ChangedSince(const struct stat& info, time_t cutoff) { return info.st_mtim.tv_sec >= cutoff; }

// True when the folder and everything in it belong to the user and were
// last modified before cutoff.
bool UnchangedSince(const OpenFolder& folder, time_t cutoff, int depth) {
    struct stat self {};
    if (depth > kMaxDepth || fstat(folder.fd(), &self) != 0) return false;
    if (self.st_uid != getuid() || ChangedSince(self, cutoff)) return false;
    const auto names = folder.names();
    if (!names) return false;
    for (const std::string& name : *names) {
        struct stat info {};
        if (fstatat(folder.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
        if (info.st_uid != getuid()) return false;
        if (S_ISDIR(info.st_mode)) {
            const auto inner = OpenFolder::at(folder.fd(), name);
            if (!inner || !UnchangedSince(*inner, cutoff, depth + 1)) return false;
        } else if (ChangedSince(info, cutoff)) {
            return false;
        }
    }
    return true;
}

// Removes what the folder holds; a symbolic link is removed, not followed.
bool RemoveContent(const OpenFolder& folder, int depth) {
    if (depth > kMaxDepth) return false;
    const auto names = folder.names();
    if (!names) return false;
    for (const std::string& name : *names) {
        struct stat info {};
        if (fstatat(folder.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
        if (S_ISDIR(info.st_mode)) {
            const auto inner = OpenFolder::at(folder.fd(), name);
            if (!inner || !RemoveContent(*inner, depth + 1)) return false;
            if (unlinkat(folder.fd(), name.c_str(), AT_REMOVEDIR) != 0) return false;
        } else if (unlinkat(folder.fd(), name.c_str(), 0) != 0) {
            return false;
        }
    }
    return true;
}

void RemoveIfEnded(const OpenFolder& parent, const std::string& name, time_t cutoff) {
    const auto process = ParseFolderName(name);
    if (!process) return;
    struct stat info {};
    if (fstatat(parent.fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !IsPrivateFolder(info)) return;
    if (IsRunning(*process)) return;
    const auto folder = OpenFolder::at(parent.fd(), name);
    struct stat opened {};
    if (!folder || fstat(folder->fd(), &opened) != 0) return;
    // The very folder looked at, not one put in its place since.
    if (opened.st_dev != info.st_dev || opened.st_ino != info.st_ino || !IsPrivateFolder(opened)) return;
    if (!UnchangedSince(*folder, cutoff, 0)) return;
    if (RemoveContent(*folder, 0)) unlinkat(parent.fd(), name.c_str(), AT_REMOVEDIR);
}

}  // namespace

bool IsPrivateFolder(const struct stat& info) {
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 0777) == 0700;
}

std::string SessionFolderPattern(const std::string& parent) {
    std::string pattern = parent + std::string(kPrefix) + std::to_string(getpid()) + "-";
    if (const auto start = ProcessStart(getpid())) pattern += std::to_string(*start) + "-";
    return pattern + std::string(kRandomLength, 'X');
}

void RemoveEndedSessionFolders(const std::string& userFolder) noexcept {
    try {
        std::string path = userFolder;
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        const auto parent = OpenFolder::at(AT_FDCWD, path);
        struct stat info {};
        if (!parent || fstat(parent->fd(), &info) != 0 || !IsPrivateFolder(info)) return;
        const auto names = parent->names();
        if (!names) return;
        const time_t cutoff = std::time(nullptr) - static_cast<time_t>(kEndedSessionFolderDays) * 24 * 60 * 60;
        for (const std::string& name : *names) RemoveIfEnded(*parent, name, cutoff);
    } catch (...) {
        // Left for a later session.
    }
}

}  // namespace quelm
