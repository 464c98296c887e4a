#include "platform/dotmatrix/staged_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/core/exceptions.h"
#include "platform/core/output_file.h"
#include "platform/dotmatrix/interrupted_prints.h"
#include "platform/dotmatrix/print_move_journal.h"

namespace quelm::dotmatrix {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failFor(const fs::path& file, const std::string& action, int error) {
    throw EInOutError("Cannot " + action + " " + file.string() + ": " + systemErrorText(error));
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
std::pair<fs::path, int> makeTemporaryFolder(const fs::path& prefix) {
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

// Writes a file of the print to disk; 0, or the errno of the failure.
int syncFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// The test hook of QUELM_PRINT_MOVE_FAULT (staged_folder.h).
struct MoveFault {
    long pauseMilliseconds = 0;
    long killAfter = 0;

    static MoveFault fromEnvironment() {
        MoveFault fault;
        const char* value = std::getenv("QUELM_PRINT_MOVE_FAULT");
        if (!value) return fault;
        const std::string text = value;
        if (text.rfind("pause=", 0) == 0) fault.pauseMilliseconds = std::strtol(text.c_str() + 6, nullptr, 10);
        if (text.rfind("kill=", 0) == 0) fault.killAfter = std::strtol(text.c_str() + 5, nullptr, 10);
        return fault;
    }
    void afterStep(long steps) const {
        if (killAfter > 0 && steps == killAfter) std::raise(SIGKILL);
        if (pauseMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMilliseconds));
    }
};

// Opens and locks the output folder, making it when it is not there.
FolderLock lockOutputFolder(const fs::path& folder, bool& made) {
    for (int tries = 0; tries < 100; ++tries) {
        if (std::optional<FolderLock> lock = FolderLock::wait(folder)) return std::move(*lock);
        if (::mkdir(folder.c_str(), 0777) == 0) {
            made = true;
        } else if (errno != EEXIST) {
            failFor(folder, "create the folder", errno);
        } else if (struct stat info {}; ::stat(folder.c_str(), &info) != 0) {
            failFor(folder, "open the folder", errno);  // a link to nothing
        }
    }
    failFor(folder, "open the folder", EAGAIN);
}

// What a print's move does to the output folder, found before it starts.
struct MovePlan {
    std::vector<std::string> takeOut;  // the earlier files, moved aside
    std::vector<std::string> moveIn;   // the print's files, renamed in
    // The print's files whose place is a link, device or pipe, written as output files.
    std::vector<std::pair<std::string, std::unique_ptr<OutputFile>>> written;
};

MovePlan planMove(const fs::path& target, const fs::path& staged, const std::set<std::string>& printed,
                  const std::function<bool(const std::string&)>& earlier) {
    MovePlan plan;
    std::error_code error;
    for (fs::directory_iterator it(target, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0) continue;  // gone meanwhile
        if (printed.count(name) > 0) {
            if (S_ISREG(info.st_mode)) {
                plan.takeOut.push_back(name);
                if (::chmod((staged / name).c_str(), permissionsKept(info.st_mode)) != 0)
                    failFor(target / name, "write the file", errno);
            } else if (S_ISDIR(info.st_mode)) {
                failFor(target / name, "write the file", EISDIR);
            } else {
                plan.written.emplace_back(name, std::make_unique<OutputFile>(target / name));
            }
        } else if (earlier && earlier(name)) {
            struct stat followed {};
            if (S_ISREG(info.st_mode) ||
                (S_ISLNK(info.st_mode) && ::stat(it->path().c_str(), &followed) == 0 && S_ISREG(followed.st_mode)))
                plan.takeOut.push_back(name);
        }
    }
    if (error) throw EInOutError("Cannot read the folder " + target.string() + ": " + error.message());
    std::sort(plan.takeOut.begin(), plan.takeOut.end());
    for (const std::string& name : printed) {
        const bool written = std::any_of(plan.written.begin(), plan.written.end(),
                                         [&name](const auto& file) { return file.first == name; });
        if (!written) plan.moveIn.push_back(name);
    }
    return plan;
}

}  // namespace

StagedFolder::StagedFolder(fs::path target) : target_(outputFolderOf(target)) {
    makeFoldersAbove();
    try {
        makePrivateFolder();
    } catch (...) {
        removeFoldersMade();
        throw;
    }
}

StagedFolder::~StagedFolder() {
    if (!keep_) {
        std::error_code ignored;
        fs::remove_all(private_, ignored);
    }
    running_.reset();
    if (!committed_) removeFoldersMade();
}

void StagedFolder::makeFoldersAbove() {
    std::vector<fs::path> missing;
    for (fs::path at = target_.parent_path();; at = at.parent_path()) {
        struct stat info {};
        if (::stat(at.c_str(), &info) == 0 || errno != ENOENT || at == at.parent_path()) break;
        missing.push_back(at);
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        if (::mkdir(at->c_str(), 0777) == 0) {
            foldersMade_.push_back(*at);
        } else if (errno != EEXIST) {
            const int error = errno;
            removeFoldersMade();
            failFor(*at, "create the folder", error);
        }
    }
}

void StagedFolder::makePrivateFolder() {
    const fs::path above = target_.parent_path();
    const std::string prefix = privateFolderPrefix(target_);
    for (int tries = 0; tries < 10 && !running_; ++tries) {
        int failure = ENOTDIR;  // a mount of its own that is no folder
        std::error_code error;
        private_.clear();
        if (target_.has_filename() && besideIsOnItsMount(target_))
            std::tie(private_, failure) = makeTemporaryFolder(above / prefix);
        if (private_.empty() && fs::is_directory(target_, error))
            std::tie(private_, failure) = makeTemporaryFolder(target_ / prefix);
        if (private_.empty())
            throw EInOutError("Cannot make a folder for the print's files beside " + target_.string() + ": " +
                              systemErrorText(failure));
        // Locked at once, the sign that its print runs. One that another
        // print's clean-up took for an ended print's meanwhile is made again.
        const std::optional<FileIdentity> made = identityOf(private_);
        running_ = FolderLock::wait(private_);
        if (running_ && (!made || running_->device() != made->device || running_->inode() != made->inode))
            running_.reset();
    }
    if (!running_) throw EInOutError("Cannot make a folder for the print's files beside " + target_.string());
    staged_ = private_ / "print";
    if (::mkdir(staged_.c_str(), 0700) != 0) {
        const int error = errno;
        std::error_code ignored;
        fs::remove_all(private_, ignored);
        throw EInOutError("Cannot make a folder for the print's files beside " + target_.string() + ": " +
                          systemErrorText(error));
    }
}

void StagedFolder::removeFoldersMade() {
    for (auto at = foldersMade_.rbegin(); at != foldersMade_.rend(); ++at)
        if (::rmdir(at->c_str()) != 0) break;  // holds something now: kept, with the folders above it
    foldersMade_.clear();
}

void StagedFolder::write(const std::string& name, const std::string& bytes, const std::string& what) {
    const fs::path shown = target_ / name;
    const int fd = ::open((staged_ / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) failFor(shown, "write " + what, errno);
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            failFor(shown, "write " + what, error);
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) failFor(shown, "write " + what, errno);
}

void StagedFolder::commit(const std::function<bool(const std::string& name)>& earlier) {
    if (committed_) throw EInOutError("The print's files are already in " + target_.string());
    const MoveFault fault = MoveFault::fromEnvironment();

    // The print's files, on disk before any of them is seen.
    std::error_code error;
    std::set<std::string> printed;
    for (fs::directory_iterator it(staged_, error), end; !error && it != end; it.increment(error))
        printed.insert(it->path().filename().string());
    if (error) throw EInOutError("Cannot read the folder " + staged_.string() + ": " + error.message());
    for (const std::string& name : printed)
        if (const int failed = syncFile(staged_ / name)) failFor(target_ / name, "write the file", failed);
    syncFolder(staged_);

    bool madeTarget = false;
    const FolderLock lock = lockOutputFolder(target_, madeTarget);
    try {
        settleOutputFolder(target_, &lock, private_);
        MovePlan plan = planMove(target_, staged_, printed, earlier);

        PrintMoveJournal journal;
        journal.folder = {lock.device(), lock.inode()};
        journal.takenOut = plan.takeOut;
        for (const std::string& name : plan.moveIn)
            journal.movedIn.push_back({name, identityOf(staged_ / name).value_or(FileIdentity{})});
        for (const auto& [name, file] : plan.written)
            if (!file->writesInPlace())
                journal.replaced.push_back(
                    {file->writtenPath(), file->place(), identityOf(file->writtenPath()).value_or(FileIdentity{})});
        if (const int failed = writeJournal(private_, journal)) failFor(target_, "put the print's files in", failed);

        long steps = 0;
        try {
            // The new content of linked files, beside their targets and on
            // disk before anything moves: a full disk fails the print here.
            for (auto& [name, file] : plan.written) {
                if (file->writesInPlace()) continue;
                file->write(bytesOf(staged_ / name));
                file->syncToDisk();
            }
            const fs::path aside = private_ / "earlier";
            if (!plan.takeOut.empty() && ::mkdir(aside.c_str(), 0700) != 0)
                failFor(target_, "put the print's files in", errno);
            for (const std::string& name : plan.takeOut) {
                if (::rename((target_ / name).c_str(), (aside / name).c_str()) != 0)
                    failFor(target_ / name, "replace the file", errno);
                fault.afterStep(++steps);
            }
            for (const std::string& name : plan.moveIn) {
                if (::rename((staged_ / name).c_str(), (target_ / name).c_str()) != 0)
                    failFor(target_ / name, "write the file", errno);
                fault.afterStep(++steps);
            }
            syncFolder(target_);
            syncFolder(aside);
            syncFolder(staged_);
            journal.allMovedIn = true;
            if (const int failed = writeJournal(private_, journal)) failFor(target_, "put the print's files in", failed);
            fault.afterStep(++steps);
            for (auto& [name, file] : plan.written) {
                if (file->writesInPlace()) continue;
                file->commit();
                fault.afterStep(++steps);
            }
            // Devices and pipes last: what they were sent cannot be taken back.
            for (auto& [name, file] : plan.written) {
                if (!file->writesInPlace()) continue;
                file->write(bytesOf(staged_ / name));
                file->commit();
            }
        } catch (...) {
            // Gone back whole, or left for the next print to undo.
            if (journal.allMovedIn) {
                journal.allMovedIn = false;
                writeJournal(private_, journal);
            }
            if (undoMove(journal, target_, private_))
                removeJournal(private_);
            else
                keep_ = true;
            throw;
        }
        removeJournal(private_);
    } catch (...) {
        if (madeTarget) ::rmdir(target_.c_str());
        throw;
    }
    committed_ = true;
}

}  // namespace quelm::dotmatrix
