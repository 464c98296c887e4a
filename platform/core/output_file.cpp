#include "platform/core/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>

#include "platform/core/exceptions.h"

namespace quelm {
namespace {

namespace fs = std::filesystem;

// Links followed in a row before the path is taken for a loop (the
// system's own limit).
constexpr int kMostLinks = 40;

// A name "<name>.tmp-XXXXXX" beside the file that is not taken yet.
std::string temporaryName(const std::string& name) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::string suffix(6, ' ');
    for (char& c : suffix) c = kLetters[random() % (sizeof kLetters - 1)];
    return name + ".tmp-" + suffix;
}

const char* kindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a link";
    if (S_ISFIFO(mode)) return "a pipe";
    return "a device";
}

// Whether a link, device or pipe, or the folder holding it, may be trusted
// by this user: it belongs to this user or to the superuser.
bool ownedByUserOrSystem(uid_t owner) { return owner == ::geteuid() || owner == 0; }

}  // namespace

mode_t permissionsKept(mode_t replacedMode) { return replacedMode & 01777; }

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

OutputFile::OutputFile(fs::path path, std::string what, std::optional<mode_t> fixedMode)
    : path_(std::move(path)), what_(std::move(what)), fixedMode_(fixedMode) {
    if (path_.empty()) throw EInOutError("No file was given to write " + what_ + " to");
    try {
        resolve();
    } catch (...) {
        discard();
        throw;
    }
}

OutputFile::~OutputFile() { discard(); }

void OutputFile::discard() noexcept {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!committed_ && !new_.empty()) ::unlink(new_.c_str());
    new_.clear();
}

void OutputFile::fail(int error) const {
    throw EInOutError("Cannot write " + what_ + " " + path_.string() + ": " + systemErrorText(error));
}

// Follows the links in the file's place that may be followed, to the file
// the new one takes the place of (or to a device or pipe written in place).
void OutputFile::resolve() {
    fs::path at = fs::absolute(path_);
    bool linked = false;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0) {
            if (errno != ENOENT) fail(errno);
            place_ = at;  // a new file (at a link's target: the link then leads to it)
            break;
        }
        const bool special = S_ISLNK(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) ||
                             S_ISBLK(info.st_mode);
        if (special) {
            struct stat folder {};
            if (::stat(at.parent_path().c_str(), &folder) != 0) fail(errno);
            if (!ownedByUserOrSystem(info.st_uid) || !ownedByUserOrSystem(folder.st_uid))
                throw EInOutError("Cannot write " + what_ + " " + path_.string() + ": it is " + kindOf(info.st_mode) +
                                  (ownedByUserOrSystem(info.st_uid) ? " in a folder of another user"
                                                                    : " of another user") +
                                  ", and only the user's own are written through");
        }
        if (S_ISLNK(info.st_mode)) {
            if (links == kMostLinks) fail(ELOOP);
            std::error_code error;
            const fs::path target = fs::read_symlink(at, error);
            if (error) fail(error.value());
            at = (target.is_absolute() ? target : at.parent_path() / target).lexically_normal();
            linked = true;
            continue;
        }
        if (special) {
            inPlace_ = true;
            return;
        }
        if (S_ISDIR(info.st_mode)) fail(EISDIR);
        if (!S_ISREG(info.st_mode)) fail(EINVAL);
        // A linked file was written through, which its permissions had to allow.
        if (linked && ::faccessat(AT_FDCWD, at.c_str(), W_OK, AT_EACCESS) != 0) fail(errno);
        place_ = at;
        replaces_ = true;
        mode_ = permissionsKept(info.st_mode);
        break;
    }
    makeNewFile(linked);
}

void OutputFile::makeNewFile(bool linked) {
    const std::string name = place_.filename().string();
    if (fixedMode_) mode_ = *fixedMode_;
    const bool setsMode = replaces_ || fixedMode_;
    for (int tries = 0; tries < 100; ++tries) {
        const fs::path candidate = place_.parent_path() / temporaryName(name);
        // Made with the mode it keeps, or 0666 for the umask to take from.
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, setsMode ? mode_ & 0777 : 0666);
        if (fd_ >= 0) {
            new_ = candidate;
            if (setsMode && ::fchmod(fd_, mode_) != 0) fail(errno);
            return;
        }
        if (errno == EEXIST) continue;
        // A linked file whose folder takes no new file is written through
        // the link, as it always was.
        if (linked && replaces_ && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            place_.clear();
            inPlace_ = true;
            return;
        }
        fail(errno);
    }
    fail(EEXIST);
}

void OutputFile::write(std::string_view bytes) {
    if (fd_ < 0) {
        if (!inPlace_ || committed_) fail(EBADF);
        fd_ = ::open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd_ < 0) fail(errno);
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(n < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void OutputFile::syncToDisk() {
    if (!inPlace_ && fd_ >= 0 && ::fsync(fd_) != 0) fail(errno);
}

void OutputFile::commit() {
    if (committed_) fail(EALREADY);
    if (!inPlace_ && fd_ < 0) fail(EBADF);
    syncToDisk();
    const int fd = std::exchange(fd_, -1);
    if (fd >= 0 && ::close(fd) != 0) fail(errno);
    if (!inPlace_) {
        if (::rename(new_.c_str(), place_.c_str()) != 0) fail(errno);
        syncFolder(place_.parent_path());
    }
    committed_ = true;
}

void writeOutputFile(const fs::path& path, std::string_view bytes, const std::string& what) {
    OutputFile file(path, what);
    file.write(bytes);
    file.commit();
}

}  // namespace quelm
