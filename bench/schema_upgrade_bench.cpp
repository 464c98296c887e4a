// The first opening of a file made before the schema declared the
// references between its tables: the demo database as an earlier host made
// it, grown to about 100 000 export orders (the demo's orders with their
// items, invoices, containers and container products copied under new ids),
// opened by `quelm-host sql` with a query, which first gives it its
// references and their indexes.
//
//  - BM_UpgradeOnFirstOpen: that whole process on a fresh copy of the file,
//    wall time, medians of the runs (target: within 3 s);
//  - BM_OpenUpgraded: the same query on the upgraded file, the opening that
//    has nothing to add; the ratio is what the upgrade costs over it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/grown_orders.h"
#include "bench/process_run.h"
#include "host/demo_data.h"
#include "host/schema.h"
#include "tests/support/older_database_file.h"

namespace {

using namespace quelm;
using namespace quelm::bench;
namespace fs = std::filesystem;

constexpr int kRuns = 5;
// The tables copied with the orders.
const char* const kOrderTables[] = {"QUELM_VEN.ORDEM_VENDA", "QUELM_VEN.ORDEM_VENDA_ITEM", "QUELM_VEN.INVOICE",
                                    "QUELM_VEN.CONTAINER", "QUELM_VEN.CONTAINER_PRODUTO"};
const char* const kQuery = "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA";

std::vector<std::vector<std::string>> rowsOf(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), db);
    std::vector<std::vector<std::string>> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const unsigned char* text = sqlite3_column_text(st, c);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    check(rc, db);
    return rows;
}

// The columns of each order table that hold an id of a copied row: its own
// key and those that name a copied table in the schema of today.
std::map<std::string, std::set<std::string>> shiftedColumns(const fs::path& model) {
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(model.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    const std::set<std::string> copied(std::begin(kOrderTables), std::end(kOrderTables));
    std::map<std::string, std::set<std::string>> shifted;
    for (const std::string table : kOrderTables) {
        for (const auto& row : rowsOf(db, "SELECT name FROM pragma_table_info('" + table + "') WHERE pk > 0"))
            shifted[table].insert(row[0]);
        for (const auto& row : rowsOf(db, "SELECT \"table\", \"from\" FROM pragma_foreign_key_list('" + table + "')"))
            if (copied.count(row[0])) shifted[table].insert(row[1]);
    }
    sqlite3_close(db);
    return shifted;
}

int schemaVersionOf(const fs::path& file) {
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    const int version = std::stoi(rowsOf(db, "PRAGMA user_version").at(0).at(0));
    sqlite3_close(db);
    return version;
}

// The grown older file, made once per run in a scratch folder removed at
// the end, and the copy each run opens.
struct GrownOlderFile {
    fs::path folder;
    fs::path older;
    fs::path opened;
    int orders = 0;
    double megabytes = 0;

    GrownOlderFile() {
        std::string pattern = (fs::temp_directory_path() / "quelm-schema-upgrade-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder = pattern;
        ::setenv("QUELM_CONFIG", (folder / "module.ini").c_str(), 1);
        ::setenv("QUELM_REGISTRY", (folder / "registry.ini").c_str(), 1);
        older = folder / "antigo.db";
        opened = folder / "aberto.db";
        const fs::path model = folder / "modelo.db";
        host::createDatabaseFile(model, false, [](sql::Session& session) { host::createSchema(session); });
        const auto shifted = shiftedColumns(model);
        testing_support::makeOlderDatabaseFile(older, [](sql::Session& session) { host::loadDemoData(session); });

        sqlite3* db = nullptr;
        check(sqlite3_open(older.c_str(), &db), db);
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        for (const std::string table : kOrderTables) copyRows(db, table, shifted.at(table));
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        check(sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr), db);
        orders = std::stoi(rowsOf(db, "SELECT COUNT(*) FROM \"QUELM_VEN.ORDEM_VENDA\"").at(0).at(0));
        sqlite3_close(db);
        megabytes = static_cast<double>(fs::file_size(older)) / (1024 * 1024);
    }
    ~GrownOlderFile() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // A fresh copy of the older file, nothing beside it.
    void copyOlder() const {
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(opened.string() + suffix);
        fs::copy_file(older, opened);
    }

    ProcessRun open() const {
        return runProcess({hostProgram(), "sql", "--db", opened.string(), kQuery}, /*quiet=*/true);
    }
};

GrownOlderFile& grown() {
    static GrownOlderFile instance;
    return instance;
}

void BM_UpgradeOnFirstOpen(benchmark::State& state) {
    GrownOlderFile& file = grown();
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        file.copyOlder();
        state.ResumeTiming();
        times.push_back(file.open().seconds);
        state.PauseTiming();
        if (schemaVersionOf(file.opened) != host::kSchemaVersion) throw std::runtime_error("the file was not upgraded");
        state.ResumeTiming();
    }
    state.counters["orders"] = file.orders;
    state.counters["file_MB"] = file.megabytes;
    state.counters["median_s"] = median(times);
}
BENCHMARK(BM_UpgradeOnFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

void BM_OpenUpgraded(benchmark::State& state) {
    GrownOlderFile& file = grown();
    file.copyOlder();
    file.open();
    std::vector<double> times;
    for (auto _ : state) times.push_back(file.open().seconds);
    state.counters["orders"] = file.orders;
    state.counters["median_s"] = median(times);
}
BENCHMARK(BM_OpenUpgraded)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

}  // namespace

BENCHMARK_MAIN();
