#pragma once
// The demo's orders grown to about 100 000 for the benchmarks that need a
// large database: every row of a table copied kCopies times, its id columns
// moved by copy * kIdStep. Works on the file through SQLite itself.
#include <sqlite3.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quelm::bench {

// Copies of the demo's orders: with the demo's eleven, 100 001 orders.
inline constexpr int kCopies = 9090;
// Ids of a copy: the demo's id plus copy * kIdStep (the demo's ids are smaller).
inline constexpr int kIdStep = 100;

inline void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

inline std::vector<std::string> columnsOf(sqlite3* db, const std::string& table) {
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + table + "\")").c_str(), -1, &st, nullptr), db);
    std::vector<std::string> columns;
    while (sqlite3_step(st) == SQLITE_ROW) columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    return columns;
}

// Adds kCopies copies of every row of the table, the shifted columns (its
// ids) moved by copy * kIdStep.
inline void copyRows(sqlite3* db, const std::string& table, const std::set<std::string>& shifted) {
    std::string names, values;
    for (const std::string& column : columnsOf(db, table)) {
        const std::string quoted = "\"" + column + "\"";
        names += (names.empty() ? "" : ", ") + quoted;
        values += (values.empty() ? "" : ", ") +
                  (shifted.count(column) ? quoted + " + K.N * " + std::to_string(kIdStep) : quoted);
    }
    const std::string sql = "WITH RECURSIVE K(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM K WHERE N < " +
                            std::to_string(kCopies) + ") INSERT INTO \"" + table + "\" (" + names + ") SELECT " +
                            values + " FROM \"" + table + "\", K";
    check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db);
}

}  // namespace quelm::bench
