#pragma once
// Database files made before the host's schema declared the references
// between its tables (schema version 0): they hold the user's data but
// enforce no reference, so a parent could be deleted from under its rows.
// When the host opens such a file it gives it the references and the
// indexes of their columns, as a new file has them. A file of version 1 has
// the references but some with the delete rule of before (a part that now
// goes with its whole refused its whole's delete): it is given the rules.
#include <iosfwd>

#include "platform/sql/database.h"

namespace quelm::host {

// Adds to the database's file the indexes and references of the schema
// (schema.h) that it lacks, and marks it with kSchemaVersion: the schema is
// built in a scratch file beside it, and every table of the file that lacks
// a reference is made again with it, all in one transaction that keeps every
// row (sql/table_references.h). Rows that already name a missing parent are
// kept as they are and written to report first, one line each with their
// table, key and the parent they name; then what was added. A file marked
// with kSchemaVersion or later, or one that opened read-only, is left
// alone. When the references cannot be added (another writer holds the
// file past the busy timeout, say) nothing changes: the reason goes to
// report and the file is used as it is; the next opening tries again.
void addMissingSchemaReferences(sql::Database& database, std::ostream& report);

}  // namespace quelm::host
