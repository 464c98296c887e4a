#pragma once
// Creating and opening the host's database file.
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include "platform/sql/database.h"

namespace quelm::host {

// Creates the database file and fills it on a session of the new database.
// Refuses (EInOutError) when the file exists, unless overwrite is true. The
// database is built in a temporary file in the same folder and renamed into
// place only when fill returned; when anything fails the temporary file is
// removed, an existing file stays as it was, and the error propagates.
// The new file never takes over what SQLite kept beside the old one (its
// write-ahead log and shared memory go with it). A file that a process has
// open is refused (EInOutError) and stays as it was. Temporary files that an
// earlier, killed run left beside the file are removed.
void createDatabaseFile(const std::filesystem::path& file, bool overwrite,
                        const std::function<void(sql::Session&)>& fill);

// Opens an existing database file; EInOutError when there is no such file
// (the dialect layer would create an empty one). A file made before the
// schema declared the references between its tables gets them first
// (addMissingSchemaReferences, schema_upgrade.h), with what that found and
// did written to report.
std::shared_ptr<sql::Database> openExistingDatabase(const std::filesystem::path& file,
                                                    std::ostream& report = std::cerr);

// A database in a new temporary file beside a file, removed with what SQLite
// kept beside it when the object goes. EInOutError when the folder cannot
// hold it.
class ScratchDatabase {
public:
    explicit ScratchDatabase(const std::filesystem::path& beside);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    sql::Database& database() { return *database_; }

private:
    struct File;
    std::unique_ptr<File> file_;
    std::shared_ptr<sql::Database> database_;
};

}  // namespace quelm::host
