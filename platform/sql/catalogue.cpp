#include "platform/sql/catalogue.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/core/text.h"
#include "platform/sql/identifiers.h"
#include "platform/sql/oracle_error.h"
#include "platform/sql/oracle_number.h"

namespace quelm::sql {
namespace {

void exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        raiseOracle(ora::GenericError, "error creating the system tables: " + msg);
    }
}

}  // namespace

const ColumnInfo* CatalogueTable::find(const std::string& column, bool quotedName) const {
    // An exact match anywhere wins over a match in another case: with columns "Data" and "DATA",
    // an unquoted DATA finds the second. The result points into columns and lasts only as long as
    // they do.
    for (const ColumnInfo& c : columns)
        if (c.name == column) return &c;
    if (!quotedName)
        for (const ColumnInfo& c : columns)
            if (equalsNoCase(c.name, column)) return &c;
    return nullptr;
}

void describeDeclaredType(const std::string& declared, ColumnInfo& info) {
    std::string d = UpperCase(declared);
    int a = -1;
    std::optional<int> b;  // the scale, negative for tens, hundreds, ... (NUMBER(7,-2))
    // Reads up to two numbers after the parenthesis: NUMBER(10,2) gives a = 10 and b = 2,
    // VARCHAR2(60) gives a = 60 and no b. When no number follows, as in NUMBER(*), a stays -1 and
    // counts as not given.
    if (auto open = d.find('('); open != std::string::npos) {
        const char* p = d.c_str() + open + 1;
        char* end = nullptr;
        long v = std::strtol(p, &end, 10);
        if (end != p) {
            a = static_cast<int>(v);
            while (*end == ' ') ++end;
            if (*end == ',') {
                p = end + 1;
                v = std::strtol(p, &end, 10);
                if (end != p) b = static_cast<int>(v);
            }
        }
        // The parenthesis and all that follows it go, so TIMESTAMP(6) WITH TIME ZONE is compared
        // as TIMESTAMP.
        d = d.substr(0, open);
    }
    while (!d.empty() && d.back() == ' ') d.pop_back();
    info.precision = 0;
    info.scale = -1;
    info.size = 0;
    auto starts = [&](const char* p) { return d.rfind(p, 0) == 0; };
    if (d == "DATE" || starts("TIMESTAMP")) {
        info.type = ColumnType::Date;
    } else if (d == "NUMBER" || d == "NUMERIC" || d == "DECIMAL" || d == "DEC") {
        // NUMBER(10) becomes Integer with scale 0, NUMBER(10,2) and NUMBER(7,-2) become Number,
        // and a bare NUMBER is Number with precision 0 and scale -1.
        info.precision = a > 0 ? a : 0;
        info.scale = a > 0 ? b.value_or(0) : -1;
        info.type = (a > 0 && info.scale == 0) ? ColumnType::Integer : ColumnType::Number;
    } else if (d == "INTEGER" || d == "INT" || d == "SMALLINT" || d == "PLS_INTEGER" ||
               d == "BINARY_INTEGER" || d == "BIGINT") {
        // NUMBER(38): whole numbers of up to 38 digits.
        info.type = ColumnType::Integer;
        info.precision = kNumberDigits;
        info.scale = 0;
    } else if (d == "FLOAT" || d == "REAL" || d == "DOUBLE" || d == "DOUBLE PRECISION" ||
               d == "BINARY_DOUBLE" || d == "BINARY_FLOAT") {
        info.type = ColumnType::Number;
    } else if (starts("BLOB") || d == "RAW" || d == "LONG RAW") {
        // LONG RAW has to be caught here, before the test for names starting with LONG below would
        // make it Text.
        info.type = ColumnType::Blob;
    } else if (d.find("CHAR") != std::string::npos || d.find("CLOB") != std::string::npos ||
               d == "TEXT" || starts("LONG")) {
        info.type = ColumnType::Text;
        info.size = a > 0 ? a : 0;
    } else {
        info.type = ColumnType::Unknown;
    }
}

namespace {

// ASCII upper case, as SQLite's NOCASE compares names.
std::string nocaseKey(const std::string& name) {
    std::string key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

}  // namespace

std::optional<Catalogue::StoredName> Catalogue::storedName(sqlite3* db, const std::string& name) {
    {
        std::lock_guard lock(mutex_);
        if (!names_) {
            std::unordered_map<std::string, StoredName> names;
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_schema WHERE type IN ('table','view')", -1, &st,
                                   nullptr) == SQLITE_OK) {
                while (sqlite3_step(st) == SQLITE_ROW) {
                    std::string stored = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                    const bool isView = std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "view") == 0;
                    names.try_emplace(nocaseKey(stored), StoredName{stored, isView});
                }
            }
            sqlite3_finalize(st);
            names_ = std::move(names);
        }
        if (auto it = names_->find(nocaseKey(name)); it != names_->end()) return it->second;
    }
    // Made after the names were read (by another connection or process).
    sqlite3_stmt* st = nullptr;
    const char* sql = "SELECT type, name FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE AND type IN ('table','view')";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return std::nullopt;
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<StoredName> found;
    if (sqlite3_step(st) == SQLITE_ROW)
        found = StoredName{reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                           std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "view") == 0};
    sqlite3_finalize(st);
    // The name is not added to names_, so it is queried here again until table() caches its
    // description or the names are read anew.
    return found;
}

std::shared_ptr<const CatalogueTable> Catalogue::table(sqlite3* db, const std::string& name) {
    {
        // The lock is released before storedName takes the same mutex, which one thread cannot
        // lock twice. Two threads may therefore both describe a table; the later result replaces
        // the earlier in the cache, and each caller's shared pointer stays valid.
        std::lock_guard lock(mutex_);
        if (auto it = tables_.find(name); it != tables_.end()) return it->second;
    }
    auto t = std::make_shared<CatalogueTable>();
    const std::optional<StoredName> stored = storedName(db, name);
    if (!stored) return nullptr;
    t->name = stored->name;
    t->isView = stored->isView;
    sqlite3_stmt* st = nullptr;
    std::string sql = "PRAGMA table_info(" + quoteIdentifier(t->name) + ")";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return nullptr;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ColumnInfo c;
        c.name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const char* decl = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        describeDeclaredType(decl ? decl : "", c);
        c.table = t->name;
        c.column = c.name;
        t->columns.push_back(std::move(c));
    }
    sqlite3_finalize(st);
    // table_info gives no rows, rather than an error, for a name that does not exist.
    if (t->columns.empty()) {
        // Dropped since the names were read: read them again next time.
        std::lock_guard lock(mutex_);
        names_.reset();
        return nullptr;
    }

    if (t->isView) {
        // A view's computed columns have no declared type of their own, so the recorded types fill
        // them in. If this query cannot be prepared, what table_info gave stays.
        sql = std::string("SELECT POSITION, TYPE, PRECISION_, SCALE_, SIZE_ FROM \"") +
              kViewColumnsTable + "\" WHERE VIEW_NAME = ?1";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, t->name.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW) {
                int pos = sqlite3_column_int(st, 0);
                // Positions count from 0; a recorded row beyond the view's present columns is
                // skipped rather than used as an index.
                if (pos < 0 || pos >= static_cast<int>(t->columns.size())) continue;
                ColumnInfo& c = t->columns[pos];
                c.type = static_cast<ColumnType>(sqlite3_column_int(st, 1));
                c.precision = sqlite3_column_int(st, 2);
                c.scale = sqlite3_column_int(st, 3);
                c.size = sqlite3_column_int(st, 4);
            }
            sqlite3_finalize(st);
        }
    }
    std::lock_guard lock(mutex_);
    // Stored under the name as asked for, so two spellings of one table have two entries. Absent
    // names are not cached.
    tables_[name] = t;
    return t;
}

bool Catalogue::sequenceExists(sqlite3* db, const std::string& name) {
    {
        std::lock_guard lock(mutex_);
        // A cached false is an answer too: a sequence created after it is seen only once
        // invalidate() has run.
        if (auto it = sequences_.find(name); it != sequences_.end()) return it->second;
    }
    sqlite3_stmt* st = nullptr;
    std::string sql = std::string("SELECT 1 FROM \"") + kSequencesTable + "\" WHERE NAME = ?1";
    bool exists = false;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        exists = sqlite3_step(st) == SQLITE_ROW;
        sqlite3_finalize(st);
    }
    std::lock_guard lock(mutex_);
    sequences_[name] = exists;
    return exists;
}

void Catalogue::invalidate() {
    // Descriptions already handed out live on through their shared pointers and keep showing the
    // old columns, so callers must look tables up again.
    std::lock_guard lock(mutex_);
    tables_.clear();
    sequences_.clear();
    names_.reset();
}

void createSystemTables(sqlite3* db) {
    std::string sql =
        std::string("CREATE TABLE IF NOT EXISTS \"") + kSequencesTable +
        "\" (NAME TEXT PRIMARY KEY, NEXT_VALUE INTEGER NOT NULL, INCREMENT_BY INTEGER NOT NULL, "
        "MIN_VALUE INTEGER, MAX_VALUE INTEGER, CYCLE INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS \"" + kViewColumnsTable +
        "\" (VIEW_NAME TEXT NOT NULL, POSITION INTEGER NOT NULL, NAME TEXT, TYPE INTEGER, "
        "PRECISION_ INTEGER, SCALE_ INTEGER, SIZE_ INTEGER, PRIMARY KEY (VIEW_NAME, POSITION));"
        "CREATE TABLE IF NOT EXISTS \"DUAL\" (\"DUMMY\" VARCHAR2(1));"
        "INSERT INTO \"DUAL\" SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM \"DUAL\");";
    // The statements run in order and stop at the first that fails. On a file that has the tables
    // they change nothing: DUAL gets its row only while empty, so it does not grow to two.
    exec(db, sql.c_str());
}

}  // namespace quelm::sql
