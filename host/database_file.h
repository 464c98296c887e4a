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
// earlier, killed run left beside the file are removed (those of a run still
// going are not).
void createDatabaseFile(const std::filesystem::path& file, bool overwrite,
                        const std::function<void(sql::Session&)>& fill);

// Opens an existing database file; EInOutError when there is no such file
// (the dialect layer would create an empty one). Temporary files that ended
// runs left beside it (a database being created in its place, a scratch
// database of an earlier build) are removed first. A file made before the
// schema declared the references between its tables gets them first
// (addMissingSchemaReferences, schema_upgrade.h), with what that found and
// did written to report.
std::shared_ptr<sql::Database> openExistingDatabase(const std::filesystem::path& file,
                                                    std::ostream& report = std::cerr);

}  // namespace quelm::host
