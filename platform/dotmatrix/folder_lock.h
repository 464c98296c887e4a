#pragma once
// An exclusive lock (flock) on a folder, held while the object lives: on an
// output folder while a print takes its files out and puts its own in, and
// on a print's private folder for as long as the print runs, which tells
// the next print that this one has not ended.
#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace quelm::dotmatrix {

class FolderLock {
public:
    // Waits for the lock of the folder at path (links followed). The lock
    // is on the very folder path names once it is got: a folder removed or
    // replaced meanwhile is opened again. nullopt when path names nothing.
    // EInOutError when path cannot be opened as a folder. Where the file
    // system keeps no locks on folders, the folder is held unlocked.
    static std::optional<FolderLock> wait(const std::filesystem::path& path);
    // Takes the lock of the folder at path (not a link) when nobody holds
    // it, without waiting; nullopt when another holds it, or path is no
    // folder or not the one `device` and `inode` name.
    static std::optional<FolderLock> tryTake(const std::filesystem::path& path, dev_t device, ino_t inode);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // The folder locked.
    dev_t device() const { return device_; }
    ino_t inode() const { return inode_; }

private:
    FolderLock(int fd, dev_t device, ino_t inode) : fd_(fd), device_(device), inode_(inode) {}

    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace quelm::dotmatrix
