/*
 * Reads a settings file whole through one descriptor, so that type, mode and text belong to the
 * same file even if the path is replaced meanwhile. Errors leave through cannotRead(), and the
 * FileDescriptor guard closes the file on the way out.
 */
#include "platform/settings/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/exceptions.h"

namespace quelm::settings {

namespace {

[[noreturn]] void cannotRead(const std::filesystem::path& file, const std::string& why) {
    throw EInOutError("Cannot read " + file.string() + ": " + why);
}

// Closes a descriptor when it goes out of scope.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<FileText> readSettingsFile(const std::filesystem::path& file) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here and never reach the
    // regular-file check.
    FileDescriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (in.fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        cannotRead(file, std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(in.fd, &status) != 0) cannotRead(file, std::strerror(errno));
    if (!S_ISREG(status.st_mode)) cannotRead(file, "not a regular file");
    FileText result;
    result.mode = static_cast<unsigned>(status.st_mode & 07777);
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // errno is saved before the partial text is wiped, so the message names the failed
            // read.
            int error = errno;
            wipeText(result.text);
            cannotRead(file, std::strerror(error));
        }
        if (n == 0) break;
        result.text.append(buffer, static_cast<size_t>(n));
    }
    std::memset(buffer, 0, sizeof buffer);
    return result;
}

void wipeText(std::string& text) noexcept {
    // Writes through volatile cannot be dropped by the compiler, even though the text is cleared
    // right after.
    volatile char* p = text.data();
    for (size_t i = 0; i < text.size(); ++i) p[i] = 0;
    text.clear();
}

}  // namespace quelm::settings
