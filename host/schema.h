#pragma once
// The host database schema: the SQL files of host/schema (one per Oracle
// schema, embedded in the program at build time) and the routine that runs
// them through the dialect layer.
#include <string>
#include <string_view>
#include <vector>

namespace quelm::sql {
class Session;
}

namespace quelm::host {

struct SchemaFile {
    const char* name;   // "quelm_ven.sql"
    const char* text;   // the file's SQL
};

// The schema files in the order they are run (QUELM first).
const std::vector<SchemaFile>& embeddedSchemaFiles();

// Splits a script into its statements at each ";" that ends a statement
// (outside quotes and comments). Comments are kept inside their statement;
// pieces holding only blanks and comments are dropped. The ";" is not part
// of the statement.
std::vector<std::string> splitStatements(std::string_view script);

// True when the statement creates a view (CREATE [OR REPLACE] VIEW ...).
bool isCreateView(std::string_view statement);

// The version of the schema that createSchema marks a file with (its schema
// version, sql/table_references.h). Files of version 0 were made before the
// references between the tables were declared, files of version 1 before
// each reference was given its delete rule (schema_upgrade.h).
inline constexpr int kSchemaVersion = 2;

// Creates every table, sequence, index, reference and view of the schema
// files on the session (runSchemaFiles) and marks the file with
// kSchemaVersion. Raises EDatabaseError naming the file when a statement
// fails; nothing of the schema is then kept.
void createSchema(sql::Session& session);

// Runs the files' statements on the session as createSchema does, all of
// them as one schema change (sql/schema_change.h: one transaction, the
// references added in one rewrite): first every statement that is not a
// view, in file order, then the views (a view may read tables of a later
// file); the file's schema version is left as it is. EDatabaseError naming
// the file when a statement fails, and nothing of the files is kept.
void runSchemaFiles(sql::Session& session, const std::vector<SchemaFile>& files);

}  // namespace quelm::host
