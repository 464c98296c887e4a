#pragma once
// Which reference a statement broke. SQLite tells only that a statement
// broke one of the file's references ("FOREIGN KEY constraint failed");
// Oracle names the constraint ("ORA-02292: integrity constraint
// (QUELM_VEN.FK_ITEM_ORDER) violated - child record found"). Internal to
// this layer: Session::Impl raises its errors through it.
#include <sqlite3.h>

#include <optional>
#include <string>

#include "platform/sql/session_impl.h"
#include "platform/sql/table_references.h"

namespace quelm::sql {

struct BrokenReference {
    TableReference reference;
    bool childFound = false;  // a parent's row went from under its children (ORA-02292), else ORA-02291
};

// The reference that the statement failed broke, found by running it once
// more inside a savepoint with the references' checks put off to its end,
// looking at the rows it changed, and rolling it back: the session and its
// transaction are left as the failure left them. failed is the statement
// that SQLite has just refused with SQLITE_CONSTRAINT_FOREIGNKEY, reset with
// its values still bound. nullopt when the broken reference cannot be told
// (the file is busy, the statement changed too many rows, ...); never
// raises.
std::optional<BrokenReference> findBrokenReference(Session::Impl& session, sqlite3_stmt* failed);

// The Oracle message text (without its "ORA-0229n: " prefix) of a broken
// reference: the constraint's name, qualified by its table's schema, when
// the reference has one.
std::string brokenReferenceText(const BrokenReference& broken);

// Raises the ORA-02291 or ORA-02292 of a broken reference.
[[noreturn]] void raiseBrokenReference(const BrokenReference& broken);

}  // namespace quelm::sql
