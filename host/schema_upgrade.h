#pragma once
// Database files made before the host's schema declared the references
// between its tables (schema version 0): they hold the user's data but
// enforce no reference, so a parent could be deleted from under its rows.
// When the host opens such a file it gives it the references and the
// indexes of their columns, as a new file has them. A file of version 1 has
// the references but some with the delete rule of before (a part that now
// goes with its whole refused its whole's delete): it is given the rules.
//
// For tests, QUELM_SCHEMA_UPGRADE_FAULT stops the upgrade (read here only):
// "kill=committed" kills the process (SIGKILL) right after the upgrade's
// transaction committed, "pause=MS" waits MS milliseconds once the upgrade
// holds the file, after its notice.
#include <chrono>
#include <iosfwd>

#include "platform/sql/database.h"

namespace quelm::host {

// Adds to the database's file the indexes and references of the schema
// (schema.h) that it lacks, and marks it with kSchemaVersion: the schema is
// built in a database held in memory, and the definition of every table of
// the file that lacks a reference is given it, all in one transaction that
// keeps every row (sql/table_references.h). Once it holds the file, and
// before anything changes, the process that does the work writes to report
// that the file is being given its references; while the work goes on, how
// far it is, every progressEvery; then each row that already names a
// missing parent (kept as it is: its table, key and the parent it names)
// and what was added. A process that waited while another one did the work
// writes nothing of it. A file marked with kSchemaVersion or later, or one
// that opened read-only, is left alone. When the references cannot be added
// (another writer holds the file past a minute, the disk is full) nothing
// changes: the file and the system's reason go to report and the file is
// used as it is; the next opening tries again. A file of version 1 is given
// the delete rules of this version in the same transaction (one line says
// how many changed).
void addMissingSchemaReferences(sql::Database& database, std::ostream& report,
                                std::chrono::milliseconds progressEvery = std::chrono::seconds(2));

}  // namespace quelm::host
