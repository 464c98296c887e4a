#include "host/database_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/core/exceptions.h"

namespace quelm::host {

namespace fs = std::filesystem;

namespace {

// A new empty file beside the target, removed again unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target) {
        fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
        std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
        int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            throw EInOutError("cannot create a temporary file in " + folder.string() + ": " + std::strerror(errno));
        }
        ::close(fd);
        path_ = pattern;
    }
    ~TemporaryFile() {
        if (path_.empty()) return;
        std::error_code ignored;
        fs::remove(path_, ignored);
        fs::remove(path_.string() + "-journal", ignored);
        fs::remove(path_.string() + "-wal", ignored);
        fs::remove(path_.string() + "-shm", ignored);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const fs::path& path() const { return path_; }
    // Renames the file onto the target; the file is then no longer removed.
    void moveTo(const fs::path& target) {
        std::error_code error;
        fs::rename(path_, target, error);
        if (error) throw EInOutError("cannot write " + target.string() + ": " + error.message());
        path_.clear();
    }

private:
    fs::path path_;
};

}  // namespace

void createDatabaseFile(const fs::path& file, bool overwrite, const std::function<void(sql::Session&)>& fill) {
    std::error_code error;
    if (fs::exists(file, error) && !overwrite) {
        throw EInOutError(file.string() + " already exists (use --force to replace it)");
    }
    if (fs::is_directory(file, error)) throw EInOutError(file.string() + " is a folder");
    TemporaryFile temporary(file);
    {
        std::shared_ptr<sql::Database> database = sql::Database::open(temporary.path().string());
        std::unique_ptr<sql::Session> session = database->openSession();
        fill(*session);
    }
    temporary.moveTo(file);
}

std::shared_ptr<sql::Database> openExistingDatabase(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) throw EInOutError("database file not found: " + file.string());
    return sql::Database::open(file.string());
}

}  // namespace quelm::host
