#include "platform/core/ended_session_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/core/user_temp_folder.h"

namespace quelm {

namespace {

constexpr std::string_view kPrefix = "session-";
// The name ends in six letters and digits drawn at random.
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
    // Most folders are of processes long gone, which the system tells at
    // once.
    const int signalled = kill(process.pid, 0) == 0 ? 0 : errno;
    if (signalled == ESRCH) return false;
    if (const auto start = ProcessStart(process.pid)) {
        if (process.start) return *start == *process.start;
        struct stat info {};
        if (stat(("/proc/" + std::to_string(process.pid)).c_str(), &info) != 0) return true;
        return info.st_uid == getuid();
    }
    // No /proc entry to read: a process of another user has the id.
    return signalled != EPERM;
}

// What the removal needs to know of a file, read without following a
// symbolic link: its kind and mode, owner, identity, last modification,
// and the mount it is reached through.
struct FileInfo {
    mode_t mode = 0;
    uid_t uid = 0;
    dev_t device = 0;
    ino_t inode = 0;
    time_t modified = 0;
    uint64_t mount = 0;
};

constexpr unsigned kNeeded = STATX_TYPE | STATX_MODE | STATX_UID | STATX_INO | STATX_MTIME | STATX_MNT_ID;

// statx() of name in folder (of folder itself for ""); nullopt when it
// fails or the system does not tell the mount (what cannot be told to lie
// on the same file system is kept).
std::optional<FileInfo> Look(int folder, const std::string& name) {
    struct statx info {};
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name.empty() ? AT_EMPTY_PATH : 0);
    if (statx(folder, name.c_str(), flags, kNeeded, &info) != 0 || (info.stx_mask & kNeeded) != kNeeded)
        return std::nullopt;
    FileInfo file;
    file.mode = info.stx_mode;
    file.uid = info.stx_uid;
    file.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    file.inode = info.stx_ino;
    file.modified = info.stx_mtime.tv_sec;
    file.mount = info.stx_mnt_id;
    return file;
}

// A folder of this user with mode 0700.
bool IsPrivateMode(mode_t mode, uid_t owner) { return S_ISDIR(mode) && owner == getuid() && (mode & 0777) == 0700; }

bool IsPrivate(const FileInfo& info) { return IsPrivateMode(info.mode, info.uid); }

// True when both are reached through the same mount: no mount point (of
// another file system, or a bind mount of the same one) lies between them.
bool SameMount(const FileInfo& a, const FileInfo& b) { return a.mount == b.mount && a.device == b.device; }

// True when both are the very same file, reached through the same mount.
bool SameFile(const FileInfo& a, const FileInfo& b) { return SameMount(a, b) && a.inode == b.inode; }

// A folder opened without following a symbolic link, closed with the object.
class OpenFolder {
public:
    // The folder name in parent, when it opens and is the very folder
    // listed (the file system may have changed since it was looked at).
    static std::optional<OpenFolder> at(int parent, const std::string& name, const FileInfo& listed) {
        auto folder = open(parent, name);
        if (!folder || !SameFile(folder->info(), listed)) return std::nullopt;
        return folder;
    }
    static std::optional<OpenFolder> open(int parent, const std::string& name) {
        const int fd = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return std::nullopt;
        OpenFolder folder(fd);
        const auto info = Look(fd, "");
        if (!info) return std::nullopt;
        folder.info_ = *info;
        return folder;
    }
    OpenFolder(OpenFolder&& other) noexcept : fd_(other.fd_), info_(other.info_) { other.fd_ = -1; }
    OpenFolder& operator=(OpenFolder&&) = delete;
    OpenFolder(const OpenFolder&) = delete;
    ~OpenFolder() {
        if (fd_ >= 0) close(fd_);
    }

    int fd() const { return fd_; }
    const FileInfo& info() const { return info_; }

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

    // What name in the folder is, when it lies on the folder's own mount;
    // nullopt for a mount point or what cannot be looked at.
    std::optional<FileInfo> entry(const std::string& name) const {
        auto info = Look(fd_, name);
        if (!info || !SameMount(*info, info_)) return std::nullopt;
        return info;
    }

private:
    explicit OpenFolder(int fd) : fd_(fd) {}
    int fd_;
    FileInfo info_;
};

// True when the folder and everything in it belong to the user, lie on
// its own mount, and were last modified before cutoff.
bool UnchangedSince(const OpenFolder& folder, time_t cutoff, int depth) {
    if (depth > kMaxDepth || folder.info().uid != getuid() || folder.info().modified >= cutoff) return false;
    const auto names = folder.names();
    if (!names) return false;
    for (const std::string& name : *names) {
        const auto info = folder.entry(name);
        if (!info || info->uid != getuid()) return false;
        if (S_ISDIR(info->mode)) {
            const auto inner = OpenFolder::at(folder.fd(), name, *info);
            if (!inner || !UnchangedSince(*inner, cutoff, depth + 1)) return false;
        } else if (info->modified >= cutoff) {
            return false;
        }
    }
    return true;
}

// Removes what the folder holds, never past a mount point; a symbolic link
// is removed, not followed.
bool RemoveContent(const OpenFolder& folder, int depth) {
    if (depth > kMaxDepth) return false;
    const auto names = folder.names();
    if (!names) return false;
    for (const std::string& name : *names) {
        const auto info = folder.entry(name);
        if (!info) return false;
        if (S_ISDIR(info->mode)) {
            const auto inner = OpenFolder::at(folder.fd(), name, *info);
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
    const auto info = parent.entry(name);
    if (!info || !IsPrivate(*info) || IsRunning(*process)) return;
    // An empty folder holds nothing to keep and goes at once (the system
    // removes no other); a folder changed since cutoff is kept.
    if (unlinkat(parent.fd(), name.c_str(), AT_REMOVEDIR) == 0 || info->modified >= cutoff) return;
    const auto folder = OpenFolder::at(parent.fd(), name, *info);
    if (!folder || !IsPrivate(folder->info()) || !UnchangedSince(*folder, cutoff, 0)) return;
    if (RemoveContent(*folder, 0)) unlinkat(parent.fd(), name.c_str(), AT_REMOVEDIR);
}

}  // namespace

bool IsPrivateFolder(const struct stat& info) { return IsPrivateMode(info.st_mode, info.st_uid); }

std::string SessionFolderName() {
    static constexpr std::string_view kLettersAndDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = std::string(kPrefix) + std::to_string(getpid()) + "-";
    if (const auto start = ProcessStart(getpid())) name += std::to_string(*start) + "-";
    std::random_device source;
    std::uniform_int_distribution<size_t> pick(0, kLettersAndDigits.size() - 1);
    for (size_t i = 0; i < kRandomLength; ++i) name += kLettersAndDigits[pick(source)];
    return name;
}

void RemoveEndedSessionFolders(const std::string& userFolder) noexcept {
    try {
        std::string path = userFolder;
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        const auto parent = OpenFolder::open(AT_FDCWD, path);
        if (!parent || !IsPrivate(parent->info())) return;
        const auto names = parent->names();
        if (!names) return;
        const time_t cutoff = std::time(nullptr) - static_cast<time_t>(kEndedSessionFolderDays) * 24 * 60 * 60;
        for (const std::string& name : *names) RemoveIfEnded(*parent, name, cutoff);
    } catch (...) {
        // Left for a later session.
    }
}

}  // namespace quelm
