#include "platform/dotmatrix/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/core/exceptions.h"

namespace quelm::dotmatrix {
namespace {

// Whether flock refused for want of locks on this file system (a network
// share may keep none on folders), not because the folder is held.
bool locksUnsupported(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL || error == EBADF; }

}  // namespace

std::optional<FolderLock> FolderLock::wait(const std::filesystem::path& path) {
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT) return std::nullopt;
            throw EInOutError("Cannot open the folder " + path.string() + ": " + systemErrorText(errno));
        }
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            if (locksUnsupported(error)) break;
            ::close(fd);
            throw EInOutError("Cannot lock the folder " + path.string() + ": " + systemErrorText(error));
        }
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return FolderLock(fd, held.st_dev, held.st_ino);
        const int gone = errno;
        ::close(fd);
        if (gone == ENOENT) return std::nullopt;
        // Removed or replaced while we waited: the folder path names now.
    }
}

std::optional<FolderLock> FolderLock::tryTake(const std::filesystem::path& path, dev_t device, ino_t inode) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat held {};
    if (::fstat(fd, &held) != 0 || held.st_dev != device || held.st_ino != inode ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return FolderLock(fd, held.st_dev, held.st_ino);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), device_(other.device_), inode_(other.inode_) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        device_ = other.device_;
        inode_ = other.inode_;
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace quelm::dotmatrix
