#pragma once
// Sets when files were last changed, as if a session had left them days ago.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quelm::testing_support {

// Sets the last change of path (a link itself, not what it names) to days
// ago; std::runtime_error when it cannot.
inline void SetChanged(const std::filesystem::path& path, double days) {
    const auto seconds = static_cast<time_t>(days * 24 * 60 * 60);
    const timespec when{std::time(nullptr) - seconds, 0};
    const timespec times[2] = {when, when};
    if (utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::runtime_error("cannot set the time of " + path.string());
}

// Sets the last change of a folder and everything in it to days ago.
inline void Age(const std::filesystem::path& folder, double days) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) SetChanged(entry.path(), days);
    SetChanged(folder, days);
}

}  // namespace quelm::testing_support
