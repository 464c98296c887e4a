#pragma once
// References between the tables of a database file: a child table's columns
// that hold the key of a row of its parent table (Oracle's foreign keys).
//
// The file keeps them with its tables, and every session enforces them at
// once, statement by statement, as Oracle does by default: a delete of a
// parent row that still has children fails with ORA-02292 and an insert or
// update of a child whose parent is not there with ORA-02291.
//
// Schema DDL declares them in CREATE TABLE or adds them afterwards with
// "ALTER TABLE child ADD [(] CONSTRAINT name FOREIGN KEY (columns)
// REFERENCES parent [(columns)] [ON DELETE CASCADE] [, ...)]", which checks
// the rows the table already holds (ORA-02298 when one breaks it).
// addMissingReferences gives a file made before some references were
// declared those references, keeping the rows that already break them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quelm::sql {

class Session;

struct TableReference {
    std::string name;                        // constraint name; empty when it was declared without one
    std::string table;                       // the child table, stored name ("QUELM_VEN.ORDEM_VENDA_ITEM")
    std::vector<std::string> columns;        // its columns that hold the parent's key
    std::string parent;                      // the parent table, stored name ("QUELM_VEN.ORDEM_VENDA")
    std::vector<std::string> parentColumns;  // the parent's key columns, in the order of columns
    bool deleteCascades = false;             // ON DELETE CASCADE: a parent's delete takes its children

    // The same reference: table, columns, parent and parent columns (names
    // compared in ASCII case; the constraint name and the cascade are not).
    bool sameLink(const TableReference& other) const;
};

// Every reference the tables of the session's file declare, ordered by child
// table and columns; parent columns left out of a declaration are the
// parent's primary key.
std::vector<TableReference> declaredReferences(Session& session);

// A row that breaks a reference: the parent row it names is not there.
struct OrphanRow {
    TableReference reference;
    std::string key;    // the row's own key: "ID_ORDEM_VENDA_ITEM=5" (primary key columns, else "ROWID=7")
    std::string value;  // what it names: "ID_ORDEM_VENDA=3"
};

// What addMissingReferences did.
struct ReferencesAdded {
    std::vector<TableReference> references;  // the references added
    std::vector<std::string> indexes;        // the indexes made (stored names)
    std::vector<OrphanRow> orphans;          // rows of the file that break a reference, kept as they are
    std::vector<TableReference> rulesChanged;  // references given the delete rule of model, as they are now
};

// What addMissingReferences tells its caller as it works.
struct ReferencesWork {
    // Once the write transaction holds file and finds it below the schema
    // version, before anything changes: the work is this caller's to do.
    std::function<void()> starting;
    // After each step (an index made, the references added, a table's rows
    // checked): the share of the work done so far, above 0 and up to 1,
    // each step weighed by the rows it reads.
    std::function<void(double done)> progress;
};

// Brings file's references up to model's: every reference file declares is
// given the delete rule model declares for the same link (table, columns,
// parent and parent columns: a reference whose parent's delete took its
// children now refuses, or the other way round), every index of model's
// tables that file's same table lacks (by name) is made, then every
// reference model declares between tables and columns that file has is
// added when file does not declare it yet, and the file's schema version
// becomes schemaVersion.
// All of it in one write transaction of file (waiting for another writer
// up to the session's busy timeout, ORA-00054 after it), with every row,
// rowid, index, trigger and view kept; on a failure nothing changes and the
// error (EDatabaseError) propagates. Rows that break a reference (the file
// did not enforce them) are kept and listed. When the file is at
// schemaVersion or later once the transaction holds it (another process
// brought it up meanwhile), nothing is done and nullopt returned. file must
// have no transaction open (ORA-01453 otherwise); model is only read.
std::optional<ReferencesAdded> addMissingReferences(Session& model, Session& file, int schemaVersion,
                                                    const ReferencesWork& work = {});

// The version number of its schema that the file's owner keeps in it
// (SQLite's user version); 0 in a file whose owner never set one.
int schemaVersion(Session& session);
// Sets it (in the session's open transaction, else at once).
void setSchemaVersion(Session& session, int version);

}  // namespace quelm::sql
