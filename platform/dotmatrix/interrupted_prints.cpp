#include "platform/dotmatrix/interrupted_prints.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/core/output_file.h"
#include "platform/dotmatrix/print_move_journal.h"

namespace quelm::dotmatrix {
namespace {

namespace fs = std::filesystem;

// The private folder's name keeps this much of the output folder's name.
constexpr size_t kNameKept = 64;
// The letters mkdtemp puts at the end of the name.
constexpr size_t kUniqueLetters = 6;

// The private folders of prints into the output folder: beside it and in it.
std::vector<fs::path> privateFoldersOf(const fs::path& outputFolder) {
    const std::string prefix = privateFolderPrefix(outputFolder);
    std::vector<fs::path> found;
    for (const fs::path& place : {outputFolder.parent_path(), outputFolder}) {
        std::error_code error;
        for (fs::directory_iterator it(place, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (name.size() == prefix.size() + kUniqueLetters && name.compare(0, prefix.size(), prefix) == 0)
                found.push_back(it->path());
        }
    }
    return found;
}

// The folder at path (a link followed); nullopt when no folder is there.
std::optional<FileIdentity> folderAt(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

// Whether the name is that of a print's private folder (of any output
// folder): ".<name>.print-XXXXXX".
bool isPrivateFolderName(const std::string& name) {
    static const std::string marker = ".print-";
    return name.size() > 1 + marker.size() + kUniqueLetters && name.front() == '.' &&
           name.compare(name.size() - kUniqueLetters - marker.size(), marker.size(), marker) == 0;
}

// Whether the output folder a journal names is still there: under its name,
// under another name beside it (renamed), or holding the private folder.
// The private folders of prints beside it are not looked at: a new one may
// have been given the number of the removed folder. Taken as there when the
// folder beside it cannot be read whole.
bool stillThere(const FileIdentity& named, const fs::path& outputFolder, const fs::path& privateFolder) {
    if (folderAt(outputFolder) == named || folderAt(privateFolder.parent_path()) == named) return true;
    std::error_code error;
    fs::directory_iterator it(outputFolder.parent_path(), error);
    for (const fs::directory_iterator end; !error && it != end; it.increment(error))
        if (!isPrivateFolderName(it->path().filename().string()) && folderAt(it->path()) == named) return true;
    return static_cast<bool>(error);
}

// Puts right what a move into a folder that is gone left outside it: the
// linked files' new content, which goes over them when the print had all
// its files in, and away otherwise. Nothing is left to put back.
bool settleWithoutFolder(const PrintMoveJournal& journal) {
    if (journal.allMovedIn) return completeMove(journal);
    discardReplacements(journal);
    return true;
}

// Puts right what one private folder's print left, when it has ended.
void settlePrivateFolder(const fs::path& folder, const fs::path& outputFolder, const FolderLock* lock) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return;
    const std::optional<FolderLock> ended = FolderLock::tryTake(folder, info.st_dev, info.st_ino);
    if (!ended) return;  // its print still runs
    if (holdsJournal(folder)) {
        const std::optional<PrintMoveJournal> journal = readJournal(folder);
        if (!journal) return;
        bool whole = false;
        if (!stillThere(journal->folder, outputFolder, folder)) {
            whole = settleWithoutFolder(*journal);
        } else if (lock && journal->folder == FileIdentity{lock->device(), lock->inode()}) {
            whole = journal->allMovedIn ? completeMove(*journal) : undoMove(*journal, outputFolder, folder);
        }
        if (!whole) return;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace

fs::path outputFolderOf(const fs::path& target) {
    if (target.empty()) throw EInOutError("No folder was given for the print's files");
    fs::path folder = fs::absolute(target).lexically_normal();
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    return folder;
}

std::string privateFolderPrefix(const fs::path& outputFolder) {
    const std::string own = outputFolder.has_filename() ? outputFolder.filename().string() : "print";
    return "." + own.substr(0, kNameKept) + ".print-";
}

void settleOutputFolder(const fs::path& outputFolder, const FolderLock* lock, const fs::path& own) {
    try {
        for (const fs::path& folder : privateFoldersOf(outputFolder))
            if (folder != own) settlePrivateFolder(folder, outputFolder, lock);
    } catch (const std::exception&) {
        // left for a later print
    }
}

void recoverOutputFolder(const fs::path& target) {
    try {
        const fs::path folder = outputFolderOf(target);
        const std::optional<FolderLock> lock = FolderLock::wait(folder);
        settleOutputFolder(folder, lock ? &*lock : nullptr);
    } catch (const std::exception&) {
        // left for a later print
    }
}

}  // namespace quelm::dotmatrix
