// Dataset layer costs against the raw baseline measured in the same run:
//  - fetching 100 000 rows x 10 columns through a Query, against a plain
//    sqlite3 step loop reading every column of the same rows (ratio
//    query/raw, target <= 1.5);
//  - locate by key over the 100 000 rows (the last key: a full scan).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/sql/database.h"

namespace {

using namespace quelm;
constexpr int kRows = 100000;
const char* kOracleSelect =
    "SELECT ID, NOME, CIDADE, VALOR, QTD, DATA, OBS, CODIGO, PESO, SITUACAO FROM QUELM.BENCH ORDER BY ID";
// The same statement as the embedded database runs it.
const char* kSqliteSelect =
    "SELECT ID, NOME, CIDADE, VALOR, QTD, DATA, OBS, CODIGO, PESO, SITUACAO FROM \"QUELM.BENCH\" ORDER BY ID";

void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// One database file with the table filled, shared by every benchmark.
struct BenchData {
    std::string folder;
    std::string path;
    std::shared_ptr<sql::Database> database;
    std::unique_ptr<sql::Session> session;
    std::unique_ptr<db::Database> dataBase;

    BenchData() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quelm-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        path = folder + "/bench.db";
        database = sql::Database::open(path);
        session = database->openSession();
        session->execute(
            "CREATE TABLE QUELM.BENCH (ID NUMBER(10) NOT NULL PRIMARY KEY, NOME VARCHAR2(40), "
            "CIDADE VARCHAR2(40), VALOR NUMBER(12,2), QTD NUMBER(10), DATA DATE, OBS VARCHAR2(100), "
            "CODIGO VARCHAR2(20), PESO NUMBER(12,3), SITUACAO VARCHAR2(1))");
        fill();
        dataBase = std::make_unique<db::Database>(nullptr, "Database1");
        dataBase->setDatabaseName("Data_Base");
        dataBase->attach(*session);
    }
    ~BenchData() {
        dataBase.reset();
        session.reset();
        database.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void fill() {
        sqlite3* db = nullptr;
        check(sqlite3_open(path.c_str(), &db), db);
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(db,
                                 "INSERT INTO \"QUELM.BENCH\" VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                                 -1, &st, nullptr),
              db);
        const char* cities[] = {"Campo Grande", "Dourados", "Três Lagoas", "Corumbá"};
        for (int i = 1; i <= kRows; ++i) {
            std::string nome = "Cliente número " + std::to_string(i);
            std::string obs = "Observação do pedido " + std::to_string(i * 7) + " entregue no porto";
            std::string codigo = "PRD-" + std::to_string(100000 + i);
            sqlite3_bind_int64(st, 1, i);
            sqlite3_bind_text(st, 2, nome.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, cities[i % 4], -1, SQLITE_STATIC);
            sqlite3_bind_double(st, 4, i * 1.25);
            sqlite3_bind_int64(st, 5, i % 97);
            sqlite3_bind_double(st, 6, 45000.0 + i % 700);
            sqlite3_bind_text(st, 7, obs.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 8, codigo.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 9, i * 0.333);
            sqlite3_bind_text(st, 10, i % 3 ? "A" : "F", -1, SQLITE_STATIC);
            check(sqlite3_step(st), db);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        sqlite3_close(db);
    }
};

BenchData& data() {
    static BenchData instance;
    return instance;
}

// Reads every column of every row as its stored type.
int64_t rawStepLoop(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, kSqliteSelect, -1, &st, nullptr), db);
    int64_t checksum = 0;
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < 10; ++c) {
            switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: checksum += sqlite3_column_int64(st, c); break;
                case SQLITE_FLOAT: checksum += static_cast<int64_t>(sqlite3_column_double(st, c)); break;
                case SQLITE_TEXT:
                    checksum += sqlite3_column_bytes(st, c) + sqlite3_column_text(st, c)[0];
                    break;
                default: break;
            }
        }
        ++rows;
    }
    sqlite3_finalize(st);
    if (rows != kRows) throw std::runtime_error("raw loop read " + std::to_string(rows) + " rows");
    return checksum;
}

int queryFetch(db::Query& q) {
    q.open();
    return q.recordCount();
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_FetchQueryVsRawLoop(benchmark::State& state) {
    BenchData& bench = data();
    sqlite3* raw = nullptr;
    check(sqlite3_open_v2(bench.path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), raw);
    db::Query q(nullptr, "Q_Bench");
    q.setDatabaseName("Data_Base");
    q.sql().setText(kOracleSelect);
    q.prepare();
    double rawTime = 0, queryTime = 0, closeTime = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rawStepLoop(raw));
        auto t1 = std::chrono::steady_clock::now();
        int rows = queryFetch(q);
        auto t2 = std::chrono::steady_clock::now();
        q.close();
        auto t3 = std::chrono::steady_clock::now();
        closeTime += seconds(t3 - t2);
        if (rows != kRows) state.SkipWithError("the query did not fetch every row");
        rawTime += seconds(t1 - t0);
        queryTime += seconds(t2 - t1);
    }
    sqlite3_close(raw);
    state.counters["raw_ms"] = 1000 * rawTime / state.iterations();
    state.counters["query_ms"] = 1000 * queryTime / state.iterations();
    state.counters["close_ms"] = 1000 * closeTime / state.iterations();
    state.counters["close_ms"] = 1000 * closeTime / state.iterations();
    state.counters["ratio"] = queryTime / rawTime;
}
BENCHMARK(BM_FetchQueryVsRawLoop)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LocateByKey(benchmark::State& state) {
    db::Query q(nullptr, "Q_Bench");
    q.setDatabaseName("Data_Base");
    q.sql().setText(kOracleSelect);
    q.open();
    int key = kRows;
    for (auto _ : state) {
        if (!q.locate("ID", Variant(key))) state.SkipWithError("key not found");
        key = key == kRows ? kRows - 1 : kRows;
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_LocateByKey)->Unit(benchmark::kMillisecond);

void BM_LocateTextIgnoringCase(benchmark::State& state) {
    db::Query q(nullptr, "Q_Bench");
    q.setDatabaseName("Data_Base");
    q.sql().setText(kOracleSelect);
    q.open();
    db::LocateOptions options;
    options.caseInsensitive = true;
    options.partialKey = true;
    for (auto _ : state)
        if (!q.locate("CODIGO", Variant("prd-200000"), options)) state.SkipWithError("code not found");
}
BENCHMARK(BM_LocateTextIgnoringCase)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
