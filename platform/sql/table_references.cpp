#include "platform/sql/table_references.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/sql/identifiers.h"
#include "platform/sql/oracle_error.h"
#include "platform/sql/reference_rebuild.h"

namespace quelm::sql {

namespace {

// Each value of the query's first column ("" for NULL).
std::vector<std::string> firstColumn(sqlite3* db, const std::string& sql) {
    std::vector<std::string> values;
    for (const TextRow& row : rowsOf(db, sql)) values.push_back(row.at(0).value_or(""));
    return values;
}

std::set<std::string> namesOf(sqlite3* db, const std::string& type) {
    const auto names = firstColumn(db, "SELECT name FROM main.sqlite_schema WHERE type = " + quoteLiteral(type));
    return {names.begin(), names.end()};
}

std::set<std::string> columnNames(sqlite3* db, const std::string& table) {
    std::set<std::string> names;
    for (const std::string& n : firstColumn(db, "SELECT upper(name) FROM pragma_table_info(" + quoteLiteral(table) +
                                                     ", 'main')"))
        names.insert(n);
    return names;
}

bool hasColumns(sqlite3* db, const std::string& table, const std::vector<std::string>& columns) {
    const std::set<std::string> names = columnNames(db, table);
    return std::all_of(columns.begin(), columns.end(), [&](const std::string& c) {
        std::string wanted = c;
        for (char& ch : wanted)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        return names.count(wanted) > 0;
    });
}

struct ModelIndex {
    std::string name;
    std::string table;
    std::string sql;
};

// Model's indexes that file lacks, on tables file has.
std::vector<ModelIndex> missingIndexes(sqlite3* model, sqlite3* file) {
    const std::set<std::string> fileIndexes = namesOf(file, "index");
    const std::set<std::string> fileTables = namesOf(file, "table");
    std::vector<ModelIndex> missing;
    sqlite3_stmt* st = nullptr;
    const char* sql = "SELECT name, tbl_name, sql FROM main.sqlite_schema WHERE type = 'index' AND sql IS NOT NULL "
                      "ORDER BY name";
    int rc = sqlite3_prepare_v2(model, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) raiseSqliteError(model, rc);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ModelIndex index{reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                         reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                         reinterpret_cast<const char*>(sqlite3_column_text(st, 2))};
        if (!fileIndexes.count(index.name) && fileTables.count(index.table)) missing.push_back(std::move(index));
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) raiseSqliteError(model, rc);
    return missing;
}

// Model's references between tables and columns file has that file does
// not declare.
std::vector<TableReference> missingReferences(Session::Impl& model, Session::Impl& file) {
    const std::vector<TableReference> declared = readDeclaredReferences(file);
    const std::set<std::string> fileTables = namesOf(file.db, "table");
    std::vector<TableReference> missing;
    for (const TableReference& wanted : readDeclaredReferences(model)) {
        if (!fileTables.count(wanted.table) || !fileTables.count(wanted.parent)) continue;
        if (!hasColumns(file.db, wanted.table, wanted.columns) ||
            !hasColumns(file.db, wanted.parent, wanted.parentColumns))
            continue;
        const bool known = std::any_of(declared.begin(), declared.end(),
                                       [&](const TableReference& d) { return d.sameLink(wanted); });
        if (!known) missing.push_back(wanted);
    }
    return missing;
}

// About how many rows the table holds, read without reading them: its
// largest rowid (1 for an empty table or one without rowids).
double estimatedRows(sqlite3* db, const std::string& table) {
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT MAX(rowid) FROM main." + quoteIdentifier(table);
    double rows = 1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        rows = std::max(1.0, sqlite3_column_double(st, 0));
    sqlite3_finalize(st);
    return rows;
}

}  // namespace

bool TableReference::sameLink(const TableReference& other) const {
    auto sameNames = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return equalsNoCase(x, y); });
    };
    return equalsNoCase(table, other.table) && equalsNoCase(parent, other.parent) &&
           sameNames(columns, other.columns) && sameNames(parentColumns, other.parentColumns);
}

std::vector<TableReference> declaredReferences(Session& session) { return readDeclaredReferences(session.impl()); }

std::optional<ReferencesAdded> addMissingReferences(Session& model, Session& file, int version,
                                                    const ReferencesWork& work) {
    Session::Impl& into = file.impl();
    std::optional<ReferencesAdded> result;
    withReferencesSuspended(into, [&] {
        // Read inside the write transaction: another process that brought
        // the file up meanwhile leaves nothing to do.
        if (schemaVersion(file) >= version) return;
        if (work.starting) work.starting();
        ReferencesAdded added;
        added.rulesChanged = changeDeleteRules(into, readDeclaredReferences(model.impl()));
        const std::vector<ModelIndex> indexes = missingIndexes(model.impl().db, into.db);
        const std::vector<TableReference> references = missingReferences(model.impl(), into);
        std::set<std::string> children;
        for (const TableReference& r : readDeclaredReferences(into)) children.insert(r.table);
        for (const TableReference& r : references) children.insert(r.table);
        // Each step weighs the rows it reads: an index its table's, the
        // check of a table's rows those rows (the references themselves
        // read none).
        std::map<std::string, double> rows;
        for (const ModelIndex& index : indexes) rows.emplace(index.table, estimatedRows(into.db, index.table));
        for (const std::string& child : children) rows.emplace(child, estimatedRows(into.db, child));
        double total = 1, done = 0;
        for (const ModelIndex& index : indexes) total += rows[index.table];
        for (const std::string& child : children) total += rows[child];
        const auto stepDone = [&](double weight) {
            done += weight;
            if (work.progress) work.progress(std::min(1.0, done / total));
        };
        for (const ModelIndex& index : indexes) {
            into.exec(index.sql);
            added.indexes.push_back(index.name);
            stepDone(rows[index.table]);
        }
        added.references = addReferencesToTables(into, references);
        stepDone(1);
        for (const std::string& child : children) {
            for (OrphanRow& orphan : findOrphanRows(into, child)) added.orphans.push_back(std::move(orphan));
            stepDone(rows[child]);
        }
        into.exec("PRAGMA user_version = " + std::to_string(version));
        result = std::move(added);
    });
    return result;
}

int schemaVersion(Session& session) {
    const std::vector<std::string> version = firstColumn(session.impl().db, "PRAGMA main.user_version");
    return version.empty() ? 0 : std::stoi(version.front());
}

void setSchemaVersion(Session& session, int version) {
    session.impl().exec("PRAGMA main.user_version = " + std::to_string(version));
}

}  // namespace quelm::sql
