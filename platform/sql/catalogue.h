#pragma once
// What the translator knows of the file's tables, views and sequences: column
// names and declared types (read with PRAGMA table_info, cached until the next
// DDL through this layer), view column types recorded at CREATE VIEW, and the
// sequences table.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sql/database.h"

struct sqlite3;

namespace quelm::sql {

// Names of this layer's own tables in the file.
inline constexpr const char* kSequencesTable = "SQL$SEQUENCES";
inline constexpr const char* kViewColumnsTable = "SQL$VIEW_COLUMNS";
// Names of the global temporary tables: the file holds their definition
// (always empty); each session works on its own copy of the same name.
inline constexpr const char* kTemporaryTablesTable = "SQL$TEMPORARY_TABLES";

struct CatalogueTable {
    std::string name;  // stored name: "QUELM_VEN.ORDEM_VENDA"
    bool isView = false;
    std::vector<ColumnInfo> columns;  // name, type, precision, scale, size, table, column

    // The column named name (exact, then ASCII case-insensitive when the
    // name was unquoted); nullptr when absent.
    const ColumnInfo* find(const std::string& column, bool quoted) const;
};

// Maps a declared column type ("NUMBER(10,2)", "VARCHAR2(60)", "DATE") to the
// type, precision, scale and size reported to the dataset layer. INTEGER
// (and its other names) is NUMBER(38) of scale 0.
void describeDeclaredType(const std::string& declared, ColumnInfo& info);

class Catalogue {
public:
    // The table or view stored under name, read through db when not cached;
    // nullptr when there is none.
    std::shared_ptr<const CatalogueTable> table(sqlite3* db, const std::string& name);
    // True when the sequence is defined.
    bool sequenceExists(sqlite3* db, const std::string& name);
    // Drops everything cached (after DDL).
    void invalidate();

private:
    struct StoredName {
        std::string name;  // as stored
        bool isView = false;
    };
    // The stored table or view whose name matches in ASCII case; none when
    // there is none.
    std::optional<StoredName> storedName(sqlite3* db, const std::string& name);

    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const CatalogueTable>> tables_;
    std::unordered_map<std::string, bool> sequences_;
    // Every table and view of the file by its ASCII upper-case name, read in
    // one pass on the first look-up (the first of equal names in the file's
    // order); a name not there is still looked for in the file.
    std::optional<std::unordered_map<std::string, StoredName>> names_;
};

// Creates this layer's own tables and DUAL when missing.
void createSystemTables(sqlite3* db);

}  // namespace quelm::sql
