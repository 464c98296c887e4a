#pragma once
// How a reference is added to a table SQLite already holds. SQLite keeps a
// table's references in the table's definition and has no statement that
// adds one to it. A reference changes nothing of how the rows are stored,
// so the table's definition is rewritten in the file's schema with the
// reference added after its last column or constraint (SQLite's documented
// way for a change that leaves the stored format as it is): its rows, their
// rowids, its indexes and triggers, the views over it and the tables that
// refer to it all stay as they are, and the time it takes does not grow
// with the rows. A table's references are given in one rewrite, so a step
// that changes a reference it declares goes through the same rewrite.
// Columns added to an empty table go the same way (addColumnsInOneRewrite).
// Internal to this layer: ALTER TABLE ... ADD, a schema change
// (schema_change.h) and addMissingReferences (table_references.h) all work
// through it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sql/session_impl.h"
#include "platform/sql/table_references.h"

namespace quelm::sql {

// A query's rows, each value as SQLite's text of it (nullopt for NULL); texts
// are bound to ?1, ?2, ... in turn. SQLite's errors are raised as Oracle's.
using TextRow = std::vector<std::optional<std::string>>;
std::vector<TextRow> rowsOf(sqlite3* db, const std::string& sql, const std::vector<std::string>& texts = {});

// Runs work in one write transaction of the session in which references are
// not enforced and their actions not taken (work changes the schema; the
// rows already there are checked apart, findOrphanRows); afterwards the
// session enforces them again. The session must have no transaction
// open (ORA-01453). On failure everything work did is rolled back and the
// error propagates.
void withReferencesSuspended(Session::Impl& session, const std::function<void()>& work);

// Inside withReferencesSuspended: adds the references to their tables, each
// table's definition rewritten once (checkedReferences, then
// giveReferencesToTables). Returns the references as added (parent columns
// filled in), in the order of their tables.
std::vector<TableReference> addReferencesToTables(Session::Impl& session,
                                                  const std::vector<TableReference>& references);

// Adds columns to the table of the file as SQLite's "ALTER TABLE table ADD
// COLUMN ..." statements (in order) do, with one rewrite of its definition
// in place of SQLite's reload of the whole schema for each: the statements
// are run on a copy of the table alone, in a database held in memory, and
// the table given the definition they made there. Only for a table without
// rows, of the file (not a session's copy of a global temporary table), and
// two statements or more; returns false, having changed nothing, when that
// is not so or the copy refuses a statement: the caller then runs the
// statements on the file itself.
bool addColumnsInOneRewrite(Session::Impl& session, const std::string& table,
                            const std::vector<std::string>& alterStatements);

// The references as they can be added to their tables, nothing changed yet:
// columns by their stored names, a reference without parent columns given
// the parent's primary key. Raises ORA-00942 for a missing table, ORA-00904
// for a missing column, ORA-02256 when the column counts differ, ORA-02270
// when the parent columns are neither the primary key nor a unique key of
// the parent and ORA-02275 when the table already declares the same
// reference, or pending (checked before, not given yet) or the list itself
// holds it.
std::vector<TableReference> checkedReferences(Session::Impl& session, const std::vector<TableReference>& references,
                                              const std::vector<TableReference>& pending = {});

// Gives the checked references to their tables in one rewrite of the
// schema, each table's clauses after its last column or constraint in the
// order of the list. ORA-00942 when a table is no longer there.
void giveReferencesToTables(Session::Impl& session, const std::vector<TableReference>& checked);

// Raises ORA-02298 naming the first of the references (given to their
// tables) that a row already breaks, the row and the parent it names.
void refuseBrokenReferences(Session::Impl& session, const std::vector<TableReference>& added);

// Inside withReferencesSuspended: gives every reference the tables declare
// the delete rule (ON DELETE CASCADE or none) of the same link in wanted,
// each table whose rule changes given its new definition once. Returns the
// references whose rule changed, as they are now.
std::vector<TableReference> changeDeleteRules(Session::Impl& session, const std::vector<TableReference>& wanted);

// The rows that break a reference their table declares: of every table of
// the file, or of the one table named.
std::vector<OrphanRow> findOrphanRows(Session::Impl& session, const std::string& table = {});

// The references the tables of the session's file declare.
std::vector<TableReference> readDeclaredReferences(Session::Impl& session);

}  // namespace quelm::sql
