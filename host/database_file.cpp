#include "host/database_file.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <vector>
#include <cstring>
#include <string>
#include <system_error>

#include "host/schema_upgrade.h"
#include "platform/core/exceptions.h"

namespace quelm::host {

namespace fs = std::filesystem;

namespace {

// The files SQLite keeps beside a database file.
const char* const kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

void removeWithCompanions(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    for (const char* suffix : kCompanionSuffixes) fs::remove(file.string() + suffix, ignored);
}

// True when some process (this one included) holds a lock on the file: a
// connection that has the database open keeps one on its shared-memory file,
// a transaction on the database file. Read from the kernel's list of locks,
// without opening the file (closing a descriptor would drop this process's
// own locks on it).
bool isLocked(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return false;
    std::ifstream locks("/proc/locks");
    std::string line;
    const std::string inode = ":" + std::to_string(info.st_ino);
    while (std::getline(locks, line)) {
        // "1: POSIX  ADVISORY  READ 1234 fe:00:5308417 128 128"
        std::istringstream fields(line);
        std::string field;
        while (fields >> field) {
            if (field.size() > inode.size() && field.compare(field.size() - inode.size(), inode.size(), inode) == 0 &&
                std::count(field.begin(), field.end(), ':') == 2)
                return true;
        }
    }
    return false;
}

bool isHeldOpen(const fs::path& file) { return isLocked(file) || isLocked(file.string() + "-shm"); }

// "<name>.XXXXXX" of a temporary file beside the target.
std::string temporaryPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

fs::path folderOf(const fs::path& target) {
    return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// Removes what an earlier run that was killed left behind: temporary files
// of this target that no process holds open.
void removeLeftovers(const fs::path& target) {
    const fs::path folder = folderOf(target);
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0)
            leftovers.push_back(entry.path());
    }
    for (const fs::path& leftover : leftovers)
        if (!isHeldOpen(leftover)) removeWithCompanions(leftover);
}

// A new empty file beside the target, removed again unless released. While
// it is there the object holds a lock of its own on it (a BSD lock, apart
// from SQLite's), so that another process sweeping the leftovers of ended
// ones never takes it for one, also before SQLite has it open.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target) {
        const fs::path folder = folderOf(target);
        removeLeftovers(target);
        std::string pattern = (folder / (temporaryPrefix(target) + "XXXXXX")).string();
        fd_ = ::mkstemp(pattern.data());
        if (fd_ < 0) {
            throw EInOutError("cannot create a temporary file in " + folder.string() + ": " + std::strerror(errno));
        }
        ::flock(fd_, LOCK_EX);
        path_ = pattern;
    }
    ~TemporaryFile() {
        if (!path_.empty()) removeWithCompanions(path_);
        if (fd_ >= 0) ::close(fd_);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& path() const { return path_; }
    // Renames the file onto the target; the file is then no longer removed.
    // What SQLite kept beside an earlier file of that name (a write-ahead log
    // left by a writer that died) goes first: it belongs to the old file.
    void moveTo(const fs::path& target) {
        for (const char* suffix : kCompanionSuffixes) {
            std::error_code error;
            fs::remove(target.string() + suffix, error);
            if (error) throw EInOutError("cannot remove " + target.string() + suffix + ": " + error.message());
        }
        std::error_code error;
        fs::rename(path_, target, error);
        if (error) throw EInOutError("cannot write " + target.string() + ": " + error.message());
        path_.clear();
    }

private:
    fs::path path_;
    int fd_ = -1;
};

}  // namespace

void createDatabaseFile(const fs::path& file, bool overwrite, const std::function<void(sql::Session&)>& fill) {
    std::error_code error;
    if (fs::exists(file, error) && !overwrite) {
        throw EInOutError(file.string() + " already exists (use --force to replace it)");
    }
    if (fs::is_directory(file, error)) throw EInOutError(file.string() + " is a folder");
    if (isHeldOpen(file)) {
        throw EInOutError(file.string() + " is open in another program; close it before replacing the database");
    }
    TemporaryFile temporary(file);
    try {
        std::shared_ptr<sql::Database> database = sql::Database::create(temporary.path().string());
        std::unique_ptr<sql::Session> session = database->openSession();
        fill(*session);
    } catch (const EDatabaseError& e) {
        // The file being made is a hidden one beside the user's: the message
        // names the user's file.
        throw EDatabaseError("cannot create the database file " + file.string() + ": " + e.what(), e.code());
    }
    if (isHeldOpen(file)) {
        throw EInOutError(file.string() + " is open in another program; close it before replacing the database");
    }
    temporary.moveTo(file);
}

std::shared_ptr<sql::Database> openExistingDatabase(const fs::path& file, std::ostream& report) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error && error != std::errc::no_such_file_or_directory)
        throw EInOutError("cannot open the database file " + file.string() + ": " + error.message());
    if (!fs::is_regular_file(status)) throw EInOutError("database file not found: " + file.string());
    // What ended processes left beside the file goes on every opening: a
    // file an earlier run made is swept here even when nothing is made now.
    removeLeftovers(file);
    std::shared_ptr<sql::Database> database = sql::Database::open(file.string());
    addMissingSchemaReferences(*database, report);
    return database;
}

}  // namespace quelm::host
