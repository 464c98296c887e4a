#include "support/shared_template.h"

#include <fcntl.h>
#include <link.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

namespace quelm::testing_support {

namespace fs = std::filesystem;

namespace {

// The build tree's binaries the process runs: the program and the shared
// libraries loaded from the build tree.
std::vector<std::string> buildBinaries(const fs::path& program) {
    std::vector<std::string> binaries{program.string()};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
            if (path.starts_with(QUELM_BINARY_DIR)) static_cast<std::vector<std::string>*>(data)->emplace_back(path);
            return 0;
        },
        &binaries);
    return binaries;
}

std::string fingerprint(const fs::path& program) {
    std::string identities;
    for (const std::string& binary : buildBinaries(program)) {
        struct stat st {};
        if (::stat(binary.c_str(), &st) != 0) throw std::runtime_error("cannot stat " + binary);
        identities += binary + ':' + std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
                      std::to_string(st.st_mtim.tv_nsec) + ';';
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016zx", std::hash<std::string>{}(identities));
    return hex;
}

// An exclusive lock on a file, held while the object lives.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd_);
            throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
        }
    }
    ~FileLock() { ::close(fd_); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

// Removes the files an earlier build left under the same prefix.
void removeOlder(const fs::path& folder, const std::string& prefix, const fs::path& keep) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.path() != keep && !name.ends_with(".lock"))
            fs::remove(entry.path(), ignored);
    }
}

}  // namespace

fs::path sharedTemplate(const std::string& name, const std::function<void(const fs::path&)>& build) {
    const fs::path folder = fs::path(QUELM_BINARY_DIR) / "tests" / "shared-templates";
    fs::create_directories(folder);
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const std::string prefix = program.filename().string() + '-' + name + '-';
    const fs::path file = folder / (prefix + fingerprint(program));
    const FileLock lock(folder / (prefix + "lock"));
    if (!fs::exists(file)) {
        build(file);
        removeOlder(folder, prefix, file);
    }
    return file;
}

}  // namespace quelm::testing_support
