#include "platform/sql/reference_rebuild.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <regex>
#include <utility>

#include "platform/core/text.h"
#include "platform/sql/identifiers.h"
#include "platform/sql/oracle_error.h"

namespace quelm::sql {

// Reads the whole result before returning, so no statement is still open when a caller goes on to
// change the schema. It also serves for statements that return no rows, such as the UPDATE in
// redefine.
std::vector<TextRow> rowsOf(sqlite3* db, const std::string& sql, const std::vector<std::string>& texts) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    if (rc != SQLITE_OK) raiseSqliteError(db, rc);
    // SQLite numbers parameters from 1, so texts[0] goes to ?1. SQLITE_TRANSIENT makes SQLite keep
    // its own copy of each text.
    for (size_t i = 0; i < texts.size(); ++i)
        sqlite3_bind_text(st, static_cast<int>(i) + 1, texts[i].c_str(), -1, SQLITE_TRANSIENT);
    std::vector<TextRow> rows;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        TextRow row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            // A null pointer here means SQL NULL, which stays distinct from empty text. SQLite's
            // buffer is valid only until the next step, so the text is copied into the row.
            const unsigned char* text = sqlite3_column_text(st, c);
            if (text) row.emplace_back(reinterpret_cast<const char*>(text));
            else row.emplace_back(std::nullopt);
        }
        rows.push_back(std::move(row));
    }
    // The statement is released before rc is examined, because raising the error leaves the
    // function. rc still holds the last step's result: SQLITE_DONE after a full read, otherwise
    // the failure.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) raiseSqliteError(db, rc);
    return rows;
}

namespace {

namespace error {
constexpr int TransactionOpen = 1453;       // SET TRANSACTION must be the first statement
constexpr int ColumnCountsDiffer = 2256;    // number of referencing columns must match
constexpr int NoMatchingKey = 2270;         // no matching unique or primary key
constexpr int ReferenceExists = 2275;       // such a referential constraint already exists
constexpr int InternalError = 600;          // internal error code
constexpr int CannotValidate = 2298;        // cannot validate - parent keys not found
}  // namespace error

struct Column {
    std::string name;
    std::string declared;
    int keyPosition = 0;  // place in the primary key, 0 when not part of it
};

// Lists the columns in table order. Naming 'main' keeps a temporary table of the same name out of
// the answer, and an unknown table gives an empty list rather than an error.
std::vector<Column> columnsOf(sqlite3* db, const std::string& table) {
    std::vector<Column> columns;
    for (const TextRow& row : rowsOf(db, "SELECT name, type, pk FROM pragma_table_info(?1, 'main')", {table}))
        columns.push_back({row[0].value_or(""), row[1].value_or(""), std::stoi(row[2].value_or("0"))});
    return columns;
}

// Names the key columns in key order, not table order: for columns A, B with PRIMARY KEY (B, A)
// the positions are A=2 and B=1, so the result is B, A. A table without a declared key gives an
// empty list.
std::vector<std::string> primaryKeyOf(const std::vector<Column>& columns) {
    std::vector<const Column*> key;
    for (const Column& c : columns)
        if (c.keyPosition > 0) key.push_back(&c);
    std::sort(key.begin(), key.end(), [](const Column* a, const Column* b) { return a->keyPosition < b->keyPosition; });
    std::vector<std::string> names;
    for (const Column* c : key) names.push_back(c->name);
    return names;
}

// An empty result is how callers recognise a missing table. Views do not count as tables here, and
// the name is compared exactly, including its case.
std::optional<std::string> definitionOf(sqlite3* db, const std::string& table) {
    const auto rows = rowsOf(db, "SELECT sql FROM main.sqlite_schema WHERE type = 'table' AND name = ?1", {table});
    if (rows.empty()) return std::nullopt;
    return rows.front()[0];
}

// Order matters: (A, B) and (B, A) differ, because each column pairs with the parent column at its
// own position. The size test comes first since std::equal reads as many elements of b as a has.
bool sameNames(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return equalsNoCase(x, y);
           });
}

// The column of the list named name (ASCII case), or null.
const Column* findColumn(const std::vector<Column>& columns, const std::string& name) {
    // The pointer returned points into the caller's vector and is good only while that vector
    // lives unchanged.
    for (const Column& c : columns)
        if (equalsNoCase(c.name, name)) return &c;
    return nullptr;
}

// The table's columns by their stored names; ORA-00904 for one it lacks.
std::vector<std::string> storedColumns(const std::vector<Column>& columns, const std::vector<std::string>& names,
                                       const std::string& table) {
    // The result follows the order of the request, not of the table, so referencing and parent
    // columns stay paired by position.
    std::vector<std::string> stored;
    for (const std::string& name : names) {
        const Column* c = findColumn(columns, name);
        if (!c) raiseOracle(ora::InvalidIdentifier, quoteDottedName(table + "." + name) + ": invalid identifier");
        stored.push_back(c->name);
    }
    return stored;
}

// True when the columns (in any order) are the table's primary key or the
// columns of one of its unique indexes: what a reference may point at.
bool isUniqueKey(sqlite3* db, const std::string& table, const std::vector<Column>& columns,
                 const std::vector<std::string>& key) {
    // Takes its list by value, so the caller's order is untouched. Upper case plus sorting makes
    // (b, A) and (A, B) both read A, B.
    auto sorted = [](std::vector<std::string> names) {
        for (std::string& n : names) n = UpperCase(n);
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> wanted = sorted(key);
    // The primary key is tested on its own because an INTEGER PRIMARY KEY is the rowid itself and
    // has no entry in the index list.
    if (sorted(primaryKeyOf(columns)) == wanted) return true;
    for (const TextRow& index : rowsOf(db, "SELECT name FROM pragma_index_list(?1, 'main') WHERE \"unique\" = 1",
                                       {table})) {
        // An indexed expression has no column name and is entered as empty text, so a unique index
        // on (A, lower(B)) does not pass for a key on (A, B).
        std::vector<std::string> indexed;
        for (const TextRow& c : rowsOf(db, "SELECT name FROM pragma_index_info(?1, 'main')", {*index[0]}))
            indexed.push_back(c[0].value_or(""));
        if (sorted(indexed) == wanted) return true;
    }
    return false;
}

// The reference as a table constraint of SQLite's CREATE TABLE.
std::string constraintClause(const TableReference& r) {
    // Builds, for example, CONSTRAINT "FK" FOREIGN KEY ("A") REFERENCES "P" ("ID") ON DELETE
    // CASCADE. The name must stand directly before FOREIGN KEY, since constraintNames finds it
    // there when the definition is read again.
    std::string clause;
    if (!r.name.empty()) clause += "CONSTRAINT " + quoteIdentifier(r.name) + " ";
    clause += "FOREIGN KEY (" + quoteIdentifiers(r.columns) + ") REFERENCES " + quoteIdentifier(r.parent) + " (" +
              quoteIdentifiers(r.parentColumns) + ")";
    if (r.deleteCascades) clause += " ON DELETE CASCADE";
    return clause;
}

// The definition with the clauses added after its last column or constraint.
std::string withClauses(const std::string& definition, const std::vector<std::string>& clauses,
                        const std::string& table) {
    // The last parenthesis must be the one closing the column list, so only white space may follow
    // it; a definition ending in table options such as WITHOUT ROWID is refused. CREATE TABLE T (A
    // INT) becomes CREATE TABLE T (A INT, FOREIGN KEY ...).
    const size_t close = definition.find_last_of(')');
    if (close == std::string::npos || definition.find_first_not_of(" \t\r\n", close + 1) != std::string::npos)
        raiseOracle(ora::UnimplementedFeature,
                    "unimplemented feature: a reference added to the table " + table + " of this definition");
    std::string text = definition.substr(0, close);
    for (const std::string& clause : clauses) text += ", " + clause;
    return text + definition.substr(close);
}

// Names of the references declared "CONSTRAINT "name" FOREIGN KEY (columns)"
// in a table's definition, by their columns in upper case.
std::map<std::vector<std::string>, std::string> constraintNames(const std::string& definition) {
    static const std::regex clause(R"re(CONSTRAINT\s+"((?:[^"]|"")+)"\s+FOREIGN\s+KEY\s*\(([^)]*)\))re",
                                   std::regex::icase);
    static const std::regex quoted(R"re("((?:[^"]|"")+)")re");
    std::map<std::vector<std::string>, std::string> names;
    for (std::sregex_iterator m(definition.begin(), definition.end(), clause), end; m != end; ++m) {
        std::vector<std::string> columns;
        // Kept in a variable because the inner iterator refers to the string it searches, which
        // must outlive the loop.
        const std::string list = (*m)[2].str();
        for (std::sregex_iterator c(list.begin(), list.end(), quoted); c != end; ++c)
            columns.push_back(UpperCase(std::regex_replace((*c)[1].str(), std::regex("\"\""), "\"")));
        names[columns] = std::regex_replace((*m)[1].str(), std::regex("\"\""), "\"");
    }
    return names;
}

// The underscore is escaped because LIKE would otherwise take it for any character and also drop a
// table named, say, sqliteX1. Ordering by name gives callers a stable sequence of tables.
std::vector<std::string> userTables(sqlite3* db) {
    std::vector<std::string> tables;
    for (const TextRow& row : rowsOf(db, "SELECT name FROM main.sqlite_schema WHERE type = 'table' AND name NOT "
                                         "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"))
        tables.push_back(*row[0]);
    return tables;
}

// The references one table declares, in the order SQLite numbers them.
std::vector<TableReference> referencesOf(sqlite3* db, const std::string& table) {
    std::map<int, TableReference> byId;
    for (const TextRow& row : rowsOf(db, "SELECT id, \"table\", \"from\", \"to\", on_delete FROM "
                                         "pragma_foreign_key_list(?1, 'main') ORDER BY id, seq",
                                     {table})) {
        TableReference& r = byId[std::stoi(*row[0])];
        r.table = table;
        r.parent = row[1].value_or("");
        r.columns.push_back(row[2].value_or(""));
        // The parent column is NULL when the clause names only the parent table; the list then
        // stays short and is filled in from the parent's primary key below.
        if (row[3]) r.parentColumns.push_back(*row[3]);
        // Only CASCADE is recorded; any other action, such as SET NULL, reads as false.
        r.deleteCascades = UpperCase(row[4].value_or("")) == "CASCADE";
    }
    if (byId.empty()) return {};
    const auto names = constraintNames(definitionOf(db, table).value_or(""));
    std::vector<TableReference> references;
    for (auto& [id, r] : byId) {
        // For a one-column REFERENCES P without a column list the sizes are 0 and 1, and the
        // primary key of P takes the place of the missing names.
        if (r.parentColumns.size() != r.columns.size()) r.parentColumns = primaryKeyOf(columnsOf(db, r.parent));
        std::vector<std::string> key;
        for (const std::string& c : r.columns) key.push_back(UpperCase(c));
        if (auto named = names.find(key); named != names.end()) r.name = named->second;
        references.push_back(std::move(r));
    }
    return references;
}

// The columns' values of the row as "NAME=value" texts joined by ", ".
std::string valuesOf(sqlite3* db, const std::string& table, const std::vector<std::string>& columns,
                     const std::string& rowid) {
    // The rowid arrives as text, and SQLite converts it to a number for the comparison because
    // rowid has integer affinity. A row with A 1 and B null yields A=1, B=NULL.
    std::string select;
    for (const std::string& c : columns) select += (select.empty() ? "" : ", ") + quoteIdentifier(c);
    const auto rows = rowsOf(db, "SELECT " + select + " FROM main." + quoteIdentifier(table) + " WHERE rowid = ?1",
                             {rowid});
    std::string text;
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::optional<std::string> value = rows.empty() ? std::nullopt : rows.front()[i];
        text += (text.empty() ? "" : ", ") + columns[i] + "=" + value.value_or("NULL");
    }
    return text;
}

// Compares names exactly, unlike sameNames, because a rewrite must not alter even the case of a
// column's name.
bool sameColumns(const std::vector<Column>& a, const std::vector<Column>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const Column& x, const Column& y) {
               return x.name == y.name && x.declared == y.declared && x.keyPosition == y.keyPosition;
           });
}

// Gives the tables their new definitions (table -> CREATE TABLE text), each
// declaring the same columns in the same order as before and only more
// references, or the same ones with another delete rule. A reference
// changes nothing of how a table's rows are stored, so the definitions are
// rewritten in the file's schema in place, as SQLite documents for a change
// that leaves the stored format as it is: the texts replaced in the schema
// table, the schema's version counted up (every connection then reads the
// schema again), the schema read again here. Rows, rowids, indexes and
// triggers stay where they are; the time taken does not grow with the rows.
// Raises ORA-00600 when a table read back does not have the columns it had
// (nothing is then kept: the caller's transaction rolls back).
void redefine(Session::Impl& session, const std::map<std::string, std::string>& definitions,
              std::map<std::string, std::vector<Column>> columnsAfter = {}) {
    if (definitions.empty()) return;
    sqlite3* db = session.db;
    // The columns must be read before anything is written, as they are the standard for the check
    // at the end. A caller whose rewrite is meant to change the columns passes the expected ones
    // instead.
    for (const auto& [table, definition] : definitions)
        if (!columnsAfter.count(table)) columnsAfter[table] = columnsOf(db, table);
    const int version = std::stoi(rowsOf(db, "PRAGMA main.schema_version").at(0).at(0).value_or("0"));
    // SQLite refuses an UPDATE of its schema table unless this setting is on.
    session.exec("PRAGMA writable_schema=ON");
    try {
        for (const auto& [table, definition] : definitions)
            rowsOf(db, "UPDATE main.sqlite_schema SET sql = ?1 WHERE type = 'table' AND name = ?2",
                   {definition, table});
        session.exec("PRAGMA main.schema_version=" + std::to_string(version + 1));
    } catch (...) {
        // Called directly rather than through session.exec, with its result ignored, so that the
        // first error is the one that propagates.
        sqlite3_exec(db, "PRAGMA writable_schema=RESET", nullptr, nullptr, nullptr);
        throw;
    }
    // RESET, unlike OFF, also makes this connection drop its parsed schema; without that the check
    // below would read the old columns from memory.
    session.exec("PRAGMA writable_schema=RESET");
    for (const auto& [table, columns] : columnsAfter)
        if (!sameColumns(columnsOf(db, table), columns))
            raiseOracle(error::InternalError, "internal error: the table " + table +
                                                  " does not read back with its columns once given its new definition");
}

// A database held in memory for one piece of work, closed with the object.
struct ScratchDatabase {
    // Owned by this object alone; copying is deleted because two objects would close the same
    // connection.
    sqlite3* db = nullptr;
    ScratchDatabase() {
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            raiseSqliteError(db, SQLITE_CANTOPEN);
    }
    ~ScratchDatabase() { sqlite3_close(db); }
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;
    // Reports a refusal as false instead of raising, because addColumnsInOneRewrite answers one by
    // leaving the work to its caller.
    bool run(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
};

}  // namespace

void withReferencesSuspended(Session::Impl& session, const std::function<void()>& work) {
    // Autocommit is off exactly while a transaction is open, and within one SQLite silently
    // ignores the foreign_keys setting.
    if (!sqlite3_get_autocommit(session.db))
        raiseOracle(error::TransactionOpen, "a transaction is open: references are added outside one");
    // Outside a transaction SQLite takes the setting; it is given back on
    // every path.
    session.exec("PRAGMA foreign_keys=OFF");
    // Declared before BEGIN, so its destructor runs after the COMMIT or ROLLBACK, when SQLite
    // accepts the setting again. It avoids session.exec because it may run while an exception is
    // under way.
    struct EnforceAgain {
        Session::Impl& session;
        ~EnforceAgain() { sqlite3_exec(session.db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr); }
    } enforceAgain{session};
    // Takes the write lock at once, so a conflict with another writer shows here, before work has
    // done anything.
    session.exec("BEGIN IMMEDIATE");
    try {
        work();
        // Inside the try, so a COMMIT that fails is rolled back like a failure of work.
        session.exec("COMMIT");
    } catch (...) {
        sqlite3_exec(session.db, "ROLLBACK", nullptr, nullptr, nullptr);
        // Announced after a rollback too, since work may already have changed the schema, and used
        // it, before failing.
        session.database->impl().schemaChanged();
        throw;
    }
    session.database->impl().schemaChanged();
}

bool addColumnsInOneRewrite(Session::Impl& session, const std::string& table,
                            const std::vector<std::string>& alterStatements) {
    sqlite3* db = session.db;
    if (alterStatements.size() < 2) return false;  // one column: SQLite's own reload costs no more
    // A session's own copy of a global temporary table is what the
    // statements would change.
    if (!rowsOf(db, "SELECT 1 FROM temp.sqlite_schema WHERE name = ?1", {table}).empty()) return false;
    const std::optional<std::string> definition = definitionOf(db, table);
    // The copy holds no rows, so a refusal that depends on existing rows could not show there.
    // LIMIT 1 stops at the first row found.
    if (!definition || !rowsOf(db, "SELECT 1 FROM main." + quoteIdentifier(table) + " LIMIT 1").empty()) return false;
    // The copy is given the same settings that decide what SQLite accepts.
    ScratchDatabase copy;
    sqlite3_db_config(copy.db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(copy.db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // The setting affects the outcome: with foreign keys on, SQLite refuses to add a REFERENCES
    // column whose default is not NULL.
    if (!copy.run("PRAGMA foreign_keys=" + std::string(rowsOf(db, "PRAGMA foreign_keys").at(0).at(0).value_or("0"))) ||
        !copy.run(*definition))
        return false;
    // A refusal leaves the session's schema untouched, since up to here only the copy has changed.
    for (const std::string& statement : alterStatements)
        if (!copy.run(statement)) return false;
    const std::optional<std::string> added = definitionOf(copy.db, table);
    if (!added) return false;
    // The expected columns come from the copy; compared with the table's present columns, the
    // added ones would make redefine raise an error.
    redefine(session, {{table, *added}}, {{table, columnsOf(copy.db, table)}});
    return true;
}

std::vector<TableReference> checkedReferences(Session::Impl& session, const std::vector<TableReference>& references,
                                              const std::vector<TableReference>& pending) {
    sqlite3* db = session.db;
    std::vector<TableReference> checked;
    // Works on a copy of each reference, because the column names are replaced and missing parent
    // columns filled in.
    for (TableReference r : references) {
        const std::optional<std::string> definition = definitionOf(db, r.table);
        if (!definition) raiseOracle(ora::TableNotFound, "table or view does not exist: " + r.table);
        const std::vector<Column> columns = columnsOf(db, r.table);
        r.columns = storedColumns(columns, r.columns, r.table);
        if (!definitionOf(db, r.parent)) raiseOracle(ora::TableNotFound, "table or view does not exist: " + r.parent);
        const std::vector<Column> parentColumns = columnsOf(db, r.parent);
        r.parentColumns = r.parentColumns.empty() ? primaryKeyOf(parentColumns)
                                                  : storedColumns(parentColumns, r.parentColumns, r.parent);
        // Also catches a parent without a primary key when the reference names no parent columns:
        // its list is empty while the referencing one is not.
        if (r.parentColumns.size() != r.columns.size())
            raiseOracle(error::ColumnCountsDiffer, "number of referencing columns must match referenced columns (" +
                                                       r.table + " to " + r.parent + ")");
        if (!isUniqueKey(db, r.parent, parentColumns, r.parentColumns))
            raiseOracle(error::NoMatchingKey, "no matching unique or primary key for this column-list (" +
                                                  r.parent + " " + quoteIdentifiers(r.parentColumns) + ")");
        // Duplicates are sought among what the table declares, what is pending and what this call
        // has accepted so far, so a reference listed twice fails on its second appearance.
        std::vector<TableReference> known = referencesOf(db, r.table);
        for (const std::vector<TableReference>* more : {&pending, static_cast<const std::vector<TableReference>*>(&checked)})
            for (const TableReference& k : *more)
                if (k.table == r.table) known.push_back(k);
        for (const TableReference& k : known)
            if (equalsNoCase(k.parent, r.parent) && sameNames(k.columns, r.columns))
                raiseOracle(error::ReferenceExists, "such a referential constraint already exists in the table " +
                                                        r.table + " (" + quoteIdentifiers(r.columns) + ")");
        checked.push_back(std::move(r));
    }
    return checked;
}

void giveReferencesToTables(Session::Impl& session, const std::vector<TableReference>& checked) {
    // Grouped by table, so two references on one table become two clauses in a single new
    // definition, in the order given.
    std::map<std::string, std::vector<std::string>> clauses;
    for (const TableReference& r : checked) clauses[r.table].push_back(constraintClause(r));
    std::map<std::string, std::string> definitions;
    for (const auto& [table, tableClauses] : clauses) {
        const std::optional<std::string> definition = definitionOf(session.db, table);
        if (!definition) raiseOracle(ora::TableNotFound, "table or view does not exist: " + table);
        definitions[table] = withClauses(*definition, tableClauses, table);
    }
    // Reached only when every definition has been built, so a table that withClauses refuses stops
    // the call before the schema is written.
    redefine(session, definitions);
}

std::vector<TableReference> addReferencesToTables(Session::Impl& session,
                                                  const std::vector<TableReference>& references) {
    // The whole list is checked before the first change; a bad last reference leaves the earlier
    // ones ungiven.
    std::vector<TableReference> added = checkedReferences(session, references);
    giveReferencesToTables(session, added);
    // In the order of their tables, as they were given.
    std::stable_sort(added.begin(), added.end(),
                     [](const TableReference& a, const TableReference& b) { return a.table < b.table; });
    return added;
}

void refuseBrokenReferences(Session::Impl& session, const std::vector<TableReference>& added) {
    std::map<std::string, std::vector<OrphanRow>> orphansOf;
    for (const TableReference& r : added) {
        // The check scans the table's rows, so its result is kept and shared by all the references
        // of that table.
        if (!orphansOf.count(r.table)) orphansOf[r.table] = findOrphanRows(session, r.table);
        for (const OrphanRow& orphan : orphansOf[r.table]) {
            if (!orphan.reference.sameLink(r)) continue;
            // Takes the part up to and including the dot: for APP.ORDERS the dot is at 3, giving
            // the 4 characters APP. and so a message with APP.FK_NAME. Without a dot, npos + 1
            // wraps to 0 and the prefix is empty.
            const std::string schema = r.table.substr(0, r.table.find('.') + 1);
            raiseOracle(error::CannotValidate, "cannot validate (" + schema + r.name + ") - parent keys not found (" +
                                                   r.table + " " + orphan.key + ": " + orphan.value + ")");
        }
    }
}

namespace {

// The definition with the delete rule of the reference on columns set: the
// clause "FOREIGN KEY (columns) REFERENCES parent (...)" with or without
// " ON DELETE CASCADE" after it.
std::string withDeleteRule(const std::string& definition, const TableReference& r, bool cascades) {
    // Group 1 is the referencing columns, group 2 the parent, group 3 its columns and group 4 an
    // existing cascade rule.
    static const std::regex clause(
        R"re(FOREIGN\s+KEY\s*\(([^)]*)\)\s*REFERENCES\s*("(?:[^"]|"")+"|[^\s(]+)\s*(\([^)]*\))?(\s+ON\s+DELETE\s+CASCADE)?)re",
        std::regex::icase);
    static const std::regex name(R"re("((?:[^"]|"")+)"|([^\s,"]+))re");
    std::string result;
    auto from = definition.cbegin();
    for (std::sregex_iterator m(definition.begin(), definition.end(), clause), end; m != end; ++m) {
        std::vector<std::string> columns;
        const std::string list = (*m)[1].str();
        for (std::sregex_iterator c(list.begin(), list.end(), name); c != end; ++c)
            columns.push_back((*c)[1].matched ? std::regex_replace((*c)[1].str(), std::regex("\"\""), "\"")
                                              : (*c)[2].str());
        // A clause passed over is not lost: from stays where it is, so its text is copied with the
        // next append.
        if (!sameNames(columns, r.columns)) continue;
        const size_t start = static_cast<size_t>(m->position(0));
        // The place where the rule belongs: the start of the old rule, or the end of the clause if
        // it has none. In FOREIGN KEY (A) REFERENCES P (ID) ON DELETE CASCADE the rule begins 33
        // characters after start and the clause ends at 51; copying stops at 33 and resumes at 51,
        // dropping the old rule.
        const size_t rest = (*m)[4].matched ? static_cast<size_t>(m->position(4)) : start + m->length(0);
        result.append(from, definition.cbegin() + static_cast<std::ptrdiff_t>(rest));
        if (cascades) result += " ON DELETE CASCADE";
        from = definition.cbegin() + static_cast<std::ptrdiff_t>(start + m->length(0));
    }
    // Copies what follows the last changed clause; if none matched, this is the whole definition
    // unchanged.
    result.append(from, definition.cend());
    return result;
}

}  // namespace

std::vector<TableReference> changeDeleteRules(Session::Impl& session, const std::vector<TableReference>& wanted) {
    sqlite3* db = session.db;
    std::vector<TableReference> changed;
    std::map<std::string, std::string> definitions;
    for (const std::string& table : userTables(db)) {
        std::optional<std::string> definition;
        std::vector<TableReference> ofTable;
        for (TableReference r : referencesOf(db, table)) {
            const auto model = std::find_if(wanted.begin(), wanted.end(),
                                            [&](const TableReference& w) { return w.sameLink(r); });
            // References that wanted does not mention keep their rule, and those already agreeing
            // are left out of both the rewrite and the result.
            if (model == wanted.end() || model->deleteCascades == r.deleteCascades) continue;
            // Read once per table, then edited cumulatively, so a second changed reference of the
            // table builds on the text the first one produced.
            if (!definition) definition = definitionOf(db, table);
            definition = withDeleteRule(*definition, r, model->deleteCascades);
            r.deleteCascades = model->deleteCascades;
            ofTable.push_back(std::move(r));
        }
        if (ofTable.empty()) continue;
        definitions[table] = *definition;
        changed.insert(changed.end(), ofTable.begin(), ofTable.end());
    }
    // One rewrite for all tables; with nothing to change the map is empty and redefine returns
    // without touching the schema.
    redefine(session, definitions);
    return changed;
}

std::vector<OrphanRow> findOrphanRows(Session::Impl& session, const std::string& table) {
    sqlite3* db = session.db;
    const std::string check =
        "PRAGMA main.foreign_key_check" + (table.empty() ? std::string() : "(" + quoteLiteral(table) + ")");
    std::map<std::string, std::vector<TableReference>> references;
    std::vector<OrphanRow> orphans;
    for (const TextRow& row : rowsOf(db, check)) {
        const std::string child = row[0].value_or("");
        if (!references.count(child)) references[child] = referencesOf(db, child);
        // foreign_key_check numbers a table's references as
        // foreign_key_list does.
        const size_t id = static_cast<size_t>(std::stoi(row[3].value_or("0")));
        // SQLite gives a NULL rowid for a WITHOUT ROWID table; such a row is passed over, since
        // valuesOf finds rows by rowid.
        if (id >= references[child].size() || !row[1]) continue;
        OrphanRow orphan;
        orphan.reference = references[child][id];
        const std::vector<std::string> key = primaryKeyOf(columnsOf(db, child));
        // The row is identified by its primary key, such as ID=7, or by ROWID=7 when the table
        // declares none.
        orphan.key = key.empty() ? "ROWID=" + *row[1] : valuesOf(db, child, key, *row[1]);
        orphan.value = valuesOf(db, child, orphan.reference.columns, *row[1]);
        orphans.push_back(std::move(orphan));
    }
    return orphans;
}

std::vector<TableReference> readDeclaredReferences(Session::Impl& session) {
    std::vector<TableReference> references;
    for (const std::string& table : userTables(session.db)) {
        std::vector<TableReference> own = referencesOf(session.db, table);
        // Sorting by columns, then parent, makes the list independent of where the clauses stand
        // in the definition, so a reference appended later does not disturb the order of the
        // others.
        std::sort(own.begin(), own.end(), [](const TableReference& a, const TableReference& b) {
            return a.columns != b.columns ? a.columns < b.columns : a.parent < b.parent;
        });
        references.insert(references.end(), own.begin(), own.end());
    }
    return references;
}

}  // namespace quelm::sql
