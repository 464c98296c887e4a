#include "platform/dotmatrix/staged_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/core/exceptions.h"
#include "platform/dotmatrix/fresh_file.h"

namespace quelm::dotmatrix {
namespace {

namespace fs = std::filesystem;

// The private folder's name keeps this much of the output folder's name.
constexpr size_t kNameKept = 64;

std::string systemError(int error) { return std::strerror(error); }

// The output folder as an absolute path that ends in its own name ("out/"
// and "." name the folder itself).
fs::path outputFolder(const fs::path& target) {
    if (target.empty()) throw EInOutError("No folder was given for the print's files");
    fs::path folder = fs::absolute(target).lexically_normal();
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    return folder;
}

// The mount a path lies on (links followed): the mount's id where the
// system gives it, which tells a bind mount from its source, else the
// device. nullopt when the path is not there.
std::optional<std::pair<bool, uint64_t>> mountOf(const fs::path& path) {
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_MNT_ID, &info) != 0) return std::nullopt;
    if (info.stx_mask & STATX_MNT_ID) return std::make_pair(true, static_cast<uint64_t>(info.stx_mnt_id));
    return std::make_pair(false, static_cast<uint64_t>(makedev(info.stx_dev_major, info.stx_dev_minor)));
}

// Whether a file renamed from beside the folder into it stays on one mount:
// the folder is on its parent's mount, or not there yet (commit makes it
// there).
bool besideIsOnItsMount(const fs::path& folder) {
    const auto own = mountOf(folder);
    if (!own) return true;
    const auto above = mountOf(folder.parent_path());
    return above && *above == *own;
}

// Makes a private folder from the pattern's prefix; its path, or the error.
std::pair<fs::path, int> makePrivateFolder(const fs::path& prefix) {
    std::string pattern = prefix.string() + "XXXXXX";
    if (!::mkdtemp(pattern.data())) return {{}, errno};
    return {fs::path(pattern), 0};
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw EInOutError("Cannot read the file " + file.string());
    return bytes;
}

}  // namespace

StagedFolder::StagedFolder(fs::path target) : target_(outputFolder(target)) {
    const fs::path above = target_.parent_path();
    std::error_code error;
    fs::create_directories(above, error);
    if (error) throw EInOutError("Cannot create the folder " + above.string() + ": " + error.message());

    const std::string own = target_.has_filename() ? target_.filename().string() : "print";
    const std::string prefix = "." + own.substr(0, kNameKept) + ".print-";
    int failure = ENOTDIR;  // a mount of its own that is no folder
    if (target_.has_filename() && besideIsOnItsMount(target_))
        std::tie(private_, failure) = makePrivateFolder(above / prefix);
    if (private_.empty() && fs::is_directory(target_, error))
        std::tie(private_, failure) = makePrivateFolder(target_ / prefix);
    if (private_.empty())
        throw EInOutError("Cannot make a folder for the print's files beside " + target_.string() + ": " +
                          systemError(failure));
    staged_ = private_ / "print";
    if (::mkdir(staged_.c_str(), 0700) != 0) {
        const int made = errno;
        fs::remove_all(private_, error);
        throw EInOutError("Cannot create the folder " + staged_.string() + ": " + systemError(made));
    }
}

StagedFolder::~StagedFolder() {
    std::error_code ignored;
    fs::remove_all(private_, ignored);
}

void StagedFolder::commit(const std::function<bool(const std::string& name)>& earlier) {
    if (committed_) throw EInOutError("The print's files are already in " + target_.string());
    std::error_code error;
    std::set<std::string> printed;
    for (fs::directory_iterator it(staged_, error), end; !error && it != end; it.increment(error))
        printed.insert(it->path().filename().string());
    if (error) throw EInOutError("Cannot read the folder " + staged_.string() + ": " + error.message());

    bool madeTarget = false;
    if (!fs::exists(fs::symlink_status(target_, error))) {
        if (::mkdir(target_.c_str(), 0777) != 0)
            throw EInOutError("Cannot create the folder " + target_.string() + ": " + systemError(errno));
        madeTarget = true;
    }

    // What the output folder holds of the print's names and of earlier prints.
    std::vector<std::string> takeOut;      // moved aside, put back on failure
    std::vector<std::string> throughLink;  // written in place, last
    for (fs::directory_iterator it(target_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        const fs::file_status status = it->symlink_status(kind);
        if (earlier && earlier(name) && it->is_regular_file(kind)) {
            takeOut.push_back(name);
        } else if (printed.count(name) > 0 && !fs::is_directory(status)) {
            // A folder in the way is not moved: putting the file there fails and names it.
            (fs::is_regular_file(status) ? takeOut : throughLink).push_back(name);
        }
    }
    if (error) {
        if (madeTarget) ::rmdir(target_.c_str());
        throw EInOutError("Cannot read the folder " + target_.string() + ": " + error.message());
    }
    std::sort(takeOut.begin(), takeOut.end());

    const fs::path aside = private_ / "earlier";
    std::vector<std::string> takenOut, movedIn;
    try {
        if (!takeOut.empty() && ::mkdir(aside.c_str(), 0700) != 0)
            throw EInOutError("Cannot create the folder " + aside.string() + ": " + systemError(errno));
        for (const std::string& name : takeOut) {
            if (::rename((target_ / name).c_str(), (aside / name).c_str()) != 0)
                throw EInOutError("Cannot replace the file " + (target_ / name).string() + ": " + systemError(errno));
            takenOut.push_back(name);
        }
        const std::set<std::string> linked(throughLink.begin(), throughLink.end());
        for (const std::string& name : printed) {
            if (linked.count(name) > 0) continue;
            if (::rename((staged_ / name).c_str(), (target_ / name).c_str()) != 0)
                throw EInOutError("Cannot write the file " + (target_ / name).string() + ": " + systemError(errno));
            movedIn.push_back(name);
        }
        for (const std::string& name : throughLink) writeFreshFile(target_ / name, bytesOf(staged_ / name));
    } catch (...) {
        for (auto name = movedIn.rbegin(); name != movedIn.rend(); ++name)
            ::rename((target_ / *name).c_str(), (staged_ / *name).c_str());
        for (auto name = takenOut.rbegin(); name != takenOut.rend(); ++name)
            ::rename((aside / *name).c_str(), (target_ / *name).c_str());
        if (madeTarget) ::rmdir(target_.c_str());
        throw;
    }
    committed_ = true;
}

}  // namespace quelm::dotmatrix
