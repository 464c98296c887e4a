#include "platform/sql/schema_change.h"

#include <memory>
#include <utility>

#include "platform/sql/oracle_error.h"
#include "platform/sql/reference_rebuild.h"
#include "platform/sql/session_impl.h"

namespace quelm::sql {

void Session::Impl::givePendingReferences() {
    if (pendingReferences.empty()) return;
    const std::vector<TableReference> given = std::exchange(pendingReferences, {});
    giveReferencesToTables(*this, given);
    database->impl().schemaChanged();
    refuseBrokenReferences(*this, given);
}

SchemaChange::SchemaChange(Session& session) : session_(session) {
    Session::Impl& s = session.impl();
    if (s.inSchemaChange) raiseOracle(ora::GenericError, "a schema change is already running on this session");
    if (!sqlite3_get_autocommit(s.db)) s.exec("COMMIT");
    s.explicitTransaction = false;
    s.exec("BEGIN IMMEDIATE");
    s.inSchemaChange = true;
}

SchemaChange::~SchemaChange() {
    if (open_) end(false);
}

void SchemaChange::execute(const std::string& statement) {
    if (!open_) raiseOracle(ora::GenericError, "the schema change is over: a statement of it failed");
    Session::Impl& s = session_.impl();
    try {
        const Translation::Kind kind = s.lookup(statement).translation->kind;
        if (kind == Translation::Kind::Query || kind == Translation::Kind::Dml) {
            // What it writes is checked against every reference added
            // before it.
            s.givePendingReferences();
        } else if (kind != Translation::Kind::Ddl) {
            raiseOracle(ora::UnimplementedFeature,
                        "unimplemented feature: a statement that is neither DDL, a query nor DML in a schema change");
        }
        session_.prepare(statement)->execute();
    } catch (...) {
        end(false);
        throw;
    }
}

void SchemaChange::commit() {
    if (!open_) raiseOracle(ora::GenericError, "the schema change is over: a statement of it failed");
    Session::Impl& s = session_.impl();
    try {
        s.givePendingReferences();
    } catch (...) {
        end(false);
        throw;
    }
    end(true);
}

void SchemaChange::end(bool keep) {
    Session::Impl& s = session_.impl();
    open_ = false;
    s.inSchemaChange = false;
    s.pendingReferences.clear();
    if (keep) {
        try {
            s.exec("COMMIT");
        } catch (...) {
            sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
            s.database->impl().schemaChanged();
            throw;
        }
    } else {
        sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    s.database->impl().schemaChanged();
}

}  // namespace quelm::sql
