#pragma once
// File systems a test mounts for itself (a small tmpfs that fills up, a bind
// mount), in a mount namespace of the test's own, in a child process, so
// that nothing outside it sees them.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace quelm::testing_support {

inline bool writeProcFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
}

// Moves the calling process into a mount namespace of its own, as root or
// inside a user namespace of its own that maps the user to itself, with
// mounts that reach no other namespace. The reason when it cannot.
inline std::string enterOwnMountNamespace() {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS) != 0) {
        const std::string asRoot = std::strerror(errno);
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return "no mount namespace can be made here (" + asRoot + "; in a user namespace: " +
                   std::strerror(errno) + ")";
        if (!writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
            return std::string("the user namespace cannot map the user: ") + std::strerror(errno);
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("mounts cannot be made private: ") + std::strerror(errno);
    return "";
}

// Runs body in a child process inside a mount namespace of its own; body
// returns what it saw, handed back here. "SKIP: <reason>" when the
// namespace or a mount cannot be made (body says so the same way).
inline std::string inOwnMountNamespace(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        std::string report = enterOwnMountNamespace();
        report = report.empty() ? body() : "SKIP: " + report;
        const bool sent = ::write(pipeFds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += "\n(the child failed)";
    return report;
}

// Mounts a file system at target: a tmpfs with the options, or, when source
// is given, a bind mount of it. The reason when it cannot.
inline std::string mountFileSystem(const std::filesystem::path& source, const std::filesystem::path& target,
                                   const char* tmpfsOptions = "mode=0700") {
    const bool bind = !source.empty();
    if (::mount(bind ? source.c_str() : "tmpfs", target.c_str(), bind ? nullptr : "tmpfs", bind ? MS_BIND : 0,
                bind ? nullptr : tmpfsOptions) != 0)
        return "cannot mount at " + target.string() + ": " + std::strerror(errno);
    return "";
}

// Fills the file system that holds `file` with it, to the last byte it
// takes, then frees `roomLeft` bytes of it again. False when the file cannot
// be made.
inline bool fillFileSystem(const std::filesystem::path& file, off_t roomLeft = 0) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string block(4096, 'x');
    off_t size = 0;
    for (ssize_t n; (n = ::write(fd, block.data(), block.size())) > 0;) size += n;
    const bool cut = roomLeft == 0 || ::ftruncate(fd, size > roomLeft ? size - roomLeft : 0) == 0;
    return ::close(fd) == 0 && cut;
}

}  // namespace quelm::testing_support
