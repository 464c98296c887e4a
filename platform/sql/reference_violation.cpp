// The pre-update hook is declared only for builds that have it (the
// system's SQLite is built with it).
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include "platform/sql/reference_violation.h"

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/text.h"
#include "platform/sql/identifiers.h"
#include "platform/sql/oracle_error.h"
#include "platform/sql/reference_rebuild.h"

namespace quelm::sql {

namespace {

// Rows a statement may change before its broken reference is no longer
// looked for (the values of each are kept while it runs again).
constexpr size_t kMaxChanges = 10000;

struct ValueFree {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using Value = std::unique_ptr<sqlite3_value, ValueFree>;

// One row the statement changed: what it held before (nothing for an
// inserted row) and where it is now (nothing for a deleted row).
struct Change {
    int op = 0;
    std::string table;
    sqlite3_int64 rowid = 0;  // the row's rowid after the change (its old one for a delete)
    std::vector<Value> before;
};

struct Changes {
    std::vector<Change> rows;
    bool tooMany = false;
};

void noteChange(void* into, sqlite3* db, int op, const char* schema, const char* table, sqlite3_int64 oldRowid,
                sqlite3_int64 newRowid) {
    auto& changes = *static_cast<Changes*>(into);
    if (!schema || !table || std::strcmp(schema, "main") != 0 || std::strncmp(table, "SQL$", 4) == 0 ||
        std::strncmp(table, "sqlite_", 7) == 0)
        return;
    if (changes.rows.size() >= kMaxChanges) {
        changes.tooMany = true;
        return;
    }
    Change change;
    change.op = op;
    change.table = table;
    change.rowid = op == SQLITE_DELETE ? oldRowid : newRowid;
    if (op != SQLITE_INSERT) {
        const int columns = sqlite3_preupdate_count(db);
        for (int i = 0; i < columns; ++i) {
            sqlite3_value* value = nullptr;
            sqlite3_preupdate_old(db, i, &value);
            change.before.emplace_back(value ? sqlite3_value_dup(value) : nullptr);
        }
    }
    changes.rows.push_back(std::move(change));
}

bool run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A prepared statement of this lookup, finalized as it goes.
class Lookup {
public:
    Lookup(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st_, nullptr) != SQLITE_OK) st_ = nullptr;
    }
    ~Lookup() { sqlite3_finalize(st_); }
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;

    bool ready() const { return st_ != nullptr; }
    void bind(int place, sqlite3_value* value) { sqlite3_bind_value(st_, place, value); }
    void bind(int place, sqlite3_int64 value) { sqlite3_bind_int64(st_, place, value); }
    bool row() { return st_ && sqlite3_step(st_) == SQLITE_ROW; }
    sqlite3_value* column(int index) { return sqlite3_column_value(st_, index); }

private:
    sqlite3_stmt* st_ = nullptr;
};

// The positions of a table's columns, by their names in upper case.
class ColumnPositions {
public:
    int of(sqlite3* db, const std::string& table, const std::string& column) {
        auto& positions = tables_[table];
        if (positions.empty()) {
            Lookup columns(db, "SELECT cid, upper(name) FROM pragma_table_info(" + quoteLiteral(table) + ", 'main')");
            while (columns.row())
                positions[reinterpret_cast<const char*>(sqlite3_value_text(columns.column(1)))] =
                    sqlite3_value_int(columns.column(0));
        }
        auto found = positions.find(UpperCase(column));
        return found == positions.end() ? -1 : found->second;
    }

private:
    std::map<std::string, std::map<std::string, int>> tables_;
};

bool sameValue(sqlite3_value* a, sqlite3_value* b) {
    if (!a || !b) return a == b;
    const int kind = sqlite3_value_type(a);
    if (kind != sqlite3_value_type(b)) return false;
    switch (kind) {
        case SQLITE_NULL: return true;
        case SQLITE_INTEGER: return sqlite3_value_int64(a) == sqlite3_value_int64(b);
        case SQLITE_FLOAT: return sqlite3_value_double(a) == sqlite3_value_double(b);
        default: {
            const int length = sqlite3_value_bytes(a);
            return length == sqlite3_value_bytes(b) &&
                   (length == 0 || std::memcmp(sqlite3_value_blob(a), sqlite3_value_blob(b),
                                               static_cast<size_t>(length)) == 0);
        }
    }
}

// "C1 = ?1 AND C2 = ?2": the columns equal to the values bound in turn.
std::string equalTo(const std::vector<std::string>& columns) {
    std::string condition;
    for (size_t i = 0; i < columns.size(); ++i)
        condition += (i ? " AND " : "") + quoteIdentifier(columns[i]) + " = ?" + std::to_string(i + 1);
    return condition;
}

// Looks at the rows the statement changed, as they stand after it.
class Inspection {
public:
    Inspection(sqlite3* db, std::vector<TableReference> references) : db_(db), references_(std::move(references)) {}

    std::optional<BrokenReference> first(const Changes& changes) {
        for (const Change& change : changes.rows) {
            if (change.op != SQLITE_DELETE)
                if (auto broken = parentMissing(change)) return broken;
            if (change.op != SQLITE_INSERT)
                if (auto broken = childLeft(change)) return broken;
        }
        return std::nullopt;
    }

private:
    // The values the row holds now in the columns, empty when it is gone.
    std::vector<Value> current(const std::string& table, sqlite3_int64 rowid, const std::vector<std::string>& columns) {
        Lookup row(db_, "SELECT " + quoteIdentifiers(columns) + " FROM main." + quoteIdentifier(table) + " WHERE rowid = ?1");
        std::vector<Value> values;
        if (!row.ready()) return values;
        row.bind(1, rowid);
        if (!row.row()) return values;
        for (size_t i = 0; i < columns.size(); ++i) values.emplace_back(sqlite3_value_dup(row.column(static_cast<int>(i))));
        return values;
    }

    bool exists(const std::string& table, const std::vector<std::string>& columns, const std::vector<sqlite3_value*>& values) {
        Lookup found(db_, "SELECT 1 FROM main." + quoteIdentifier(table) + " WHERE " + equalTo(columns) + " LIMIT 1");
        if (!found.ready()) return false;
        for (size_t i = 0; i < values.size(); ++i) found.bind(static_cast<int>(i) + 1, values[i]);
        return found.row();
    }

    // The row, inserted or changed, names a parent that is not there.
    std::optional<BrokenReference> parentMissing(const Change& change) {
        for (const TableReference& r : references_) {
            if (!equalsNoCase(r.table, change.table)) continue;
            const std::vector<Value> now = current(change.table, change.rowid, r.columns);
            if (now.size() != r.columns.size()) continue;
            std::vector<sqlite3_value*> key;
            bool changed = change.op == SQLITE_INSERT;
            for (size_t i = 0; i < now.size(); ++i) {
                if (!now[i] || sqlite3_value_type(now[i].get()) == SQLITE_NULL) {
                    key.clear();
                    break;
                }
                key.push_back(now[i].get());
                const int position = positions_.of(db_, change.table, r.columns[i]);
                if (position >= 0 && static_cast<size_t>(position) < change.before.size() &&
                    !sameValue(change.before[static_cast<size_t>(position)].get(), now[i].get()))
                    changed = true;
            }
            if (key.empty() || !changed) continue;
            if (!exists(r.parent, r.parentColumns, key)) return BrokenReference{r, false};
        }
        return std::nullopt;
    }

    // The row, deleted or given another key, leaves children naming it.
    std::optional<BrokenReference> childLeft(const Change& change) {
        for (const TableReference& r : references_) {
            if (!equalsNoCase(r.parent, change.table) || r.deleteCascades) continue;
            std::vector<sqlite3_value*> key;
            for (const std::string& column : r.parentColumns) {
                const int position = positions_.of(db_, change.table, column);
                sqlite3_value* value = position >= 0 && static_cast<size_t>(position) < change.before.size()
                                           ? change.before[static_cast<size_t>(position)].get()
                                           : nullptr;
                if (!value || sqlite3_value_type(value) == SQLITE_NULL) {
                    key.clear();
                    break;
                }
                key.push_back(value);
            }
            if (key.empty()) continue;
            if (change.op == SQLITE_UPDATE) {
                const std::vector<Value> now = current(change.table, change.rowid, r.parentColumns);
                bool same = now.size() == key.size();
                for (size_t i = 0; same && i < key.size(); ++i) same = sameValue(key[i], now[i].get());
                if (same) continue;
            }
            if (exists(r.parent, r.parentColumns, key)) continue;  // another row holds the key now
            if (exists(r.table, r.columns, key)) return BrokenReference{r, true};
        }
        return std::nullopt;
    }

    sqlite3* db_;
    std::vector<TableReference> references_;
    ColumnPositions positions_;
};

}  // namespace

std::optional<BrokenReference> findBrokenReference(Session::Impl& session, sqlite3_stmt* failed) {
    sqlite3* db = session.db;
    if (!failed) return std::nullopt;
    const auto currentValues = session.currentValues;
    const auto rowDraws = session.rowDraws;
    if (!run(db, "SAVEPOINT \"SQL$REFERENCE_CHECK\"")) return std::nullopt;
    std::optional<BrokenReference> broken;
    Changes changes;
    if (run(db, "PRAGMA defer_foreign_keys = ON")) {
        sqlite3_preupdate_hook(db, &noteChange, &changes);
        int rc;
        while ((rc = sqlite3_step(failed)) == SQLITE_ROW) {
        }
        sqlite3_reset(failed);
        session.ownWrites.watch(db);
        if (rc == SQLITE_DONE && !changes.tooMany) {
            try {
                broken = Inspection(db, readDeclaredReferences(session)).first(changes);
            } catch (...) {
                broken.reset();
            }
        }
    }
    run(db, "ROLLBACK TO \"SQL$REFERENCE_CHECK\"");
    run(db, "RELEASE \"SQL$REFERENCE_CHECK\"");
    run(db, "PRAGMA defer_foreign_keys = OFF");
    session.pendingError = nullptr;
    session.currentValues = currentValues;
    session.rowDraws = rowDraws;
    return broken;
}

std::string brokenReferenceText(const BrokenReference& broken) {
    const std::string& table = broken.reference.table;
    const size_t dot = table.find('.');
    const std::string constraint =
        broken.reference.name.empty()
            ? std::string()
            : " (" + (dot == std::string::npos ? std::string() : table.substr(0, dot + 1)) + broken.reference.name + ")";
    return "integrity constraint" + constraint + " violated - " +
           (broken.childFound ? "child record found" : "parent key not found");
}

void raiseBrokenReference(const BrokenReference& broken) {
    raiseOracle(broken.childFound ? ora::ChildRecordFound : ora::ParentKeyNotFound, brokenReferenceText(broken));
}

}  // namespace quelm::sql
