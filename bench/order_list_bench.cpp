// The export order list at scale: the demo database (made by
// `quelm-host demo-db` in a scratch folder) grown once to about 100 000
// export orders, the demo's orders copied under new ids.
//
//  - BM_WorkspaceOpen / BM_WorkspaceAmbas: a whole `quelm-host run` process
//    that opens the workspace from the host's window (and then chooses
//    "Ambas"), as a user does: wall time and peak resident memory, medians of
//    the runs; the script checks the number of rows the grid lists;
//  - BM_ListStatement/<situation>: the list statement of the workspace
//    opened through the dataset layer (every row fetched into the dataset),
//    against raw SQLite stepping the same translated statement on the same
//    connection (the same functions registered), reading every column; the
//    ratio is the layer's overhead.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/demo_folder.h"
#include "bench/grown_orders.h"
#include "bench/process_run.h"
#include "export_order/order_list_statements.h"
#include "host/host_programs.h"
#include "host/host_session.h"
#include "platform/core/datetime.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/sql/database.h"
#include "platform/sql/session_impl.h"

namespace {

using namespace quelm;
using namespace quelm::bench;
namespace fs = std::filesystem;

constexpr int kProcessRuns = 5;

// The grown demo database, made once per run in a scratch folder removed at
// the end, with the configuration demo-db wrote for it.
struct GrownDemo {
    DemoFolder demo{"quelm-order-list-bench"};
    int orders = 0;

    GrownDemo() { grow(); }

    void grow() {
        sqlite3* db = nullptr;
        check(sqlite3_open(demo.database.c_str(), &db), db);
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        copyRows(db, "QUELM_VEN.ORDEM_VENDA", {"ID_ORDEM_VENDA"});
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        check(sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr), db);
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM \"QUELM_VEN.ORDEM_VENDA\"", -1, &st, nullptr), db);
        check(sqlite3_step(st), db);
        orders = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }

    // A script of the host's window written into the folder.
    std::string script(const std::string& name, const std::string& text) const {
        const fs::path path = demo.folder / name;
        std::ofstream(path) << text;
        return path.string();
    }
};

GrownDemo& grown() {
    static GrownDemo instance;
    return instance;
}

// The list statement as the workspace binds it: company 1, contracts, the
// last year, the situation given.
struct ListFilter {
    const char* situation;
};

// The host's session on the grown database, attached to the module's
// database (alias "Data_Base", made when the module loaded).
struct InProcess {
    std::shared_ptr<sql::Database> database;
    std::unique_ptr<sql::Session> session;

    InProcess() {
        host::registerHostPrograms();
        database = sql::Database::open(grown().demo.database.string());
        session = host::openHostSession(*database, {});
        db::Database* dataBase = db::findDatabase("Data_Base");
        if (!dataBase) throw std::runtime_error("the module's database Data_Base is missing");
        dataBase->attach(*session);
    }
    ~InProcess() {
        if (db::Database* dataBase = db::findDatabase("Data_Base")) dataBase->detach();
    }
};

InProcess& inProcess() {
    static InProcess instance;
    return instance;
}

// How many orders the list shows for the situation (the script checks the grid).
int listedOrders(const char* situation) {
    inProcess();
    const TDateTime today = Date();
    db::Query q(nullptr, "Q_Count");
    q.setDatabaseName("Data_Base");
    q.sql().setText(
        "SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA O WHERE O.CODIGO_EMPRESA = 1 AND O.CATEGORIA = 'C' "
        "AND O.DATA_CRIACAO >= :INI AND O.DATA_CRIACAO < :FIM + 1 "
        "AND (:S = 'AB' OR (:S = 'A' AND O.DATA_CONCLUSAO_EXPEDICAO IS NULL) "
        "OR (:S = 'F' AND O.DATA_CONCLUSAO_EXPEDICAO IS NOT NULL))");
    q.paramByName("INI").setAsDate(today - 365);
    q.paramByName("FIM").setAsDate(today);
    q.paramByName("S").setAsString(situation);
    q.open();
    return q.field(0).asInteger();
}

void runWorkspace(benchmark::State& state, const std::string& scriptName, const std::string& lines,
                  const char* situation) {
    GrownDemo& grownDemo = grown();
    const int rows = listedOrders(situation);
    const std::string script = grownDemo.script(
        scriptName, "click B_OrdemVendaExportacao\n" + lines + "expect grdOVDBTableView1.RowCount " +
                        std::to_string(rows) + "\nclick B_Sair\n");
    std::vector<double> times, peaks;
    for (auto _ : state) {
        ProcessRun run = runProcess({hostProgram(), "run", "--db", grownDemo.demo.database.string(), "--script", script});
        times.push_back(run.seconds);
        peaks.push_back(run.peakMegabytes);
    }
    state.counters["orders"] = grownDemo.orders;
    state.counters["rows"] = rows;
    state.counters["median_s"] = median(times);
    state.counters["peak_MB"] = median(peaks);
}

void BM_WorkspaceOpen(benchmark::State& state) { runWorkspace(state, "open.script", "", "A"); }
BENCHMARK(BM_WorkspaceOpen)->Unit(benchmark::kMillisecond)->Iterations(kProcessRuns);

void BM_WorkspaceAmbas(benchmark::State& state) {
    runWorkspace(state, "ambas.script", "click RdBtnAmbas\n", "AB");
}
BENCHMARK(BM_WorkspaceAmbas)->Unit(benchmark::kMillisecond)->Iterations(kProcessRuns);

void bindFilter(db::Query& q, const char* situation) {
    const TDateTime today = Date();
    q.paramByName("codigo_empresa").setAsInteger(1);
    q.paramByName("Situacao").setAsString(situation);
    q.paramByName("CHAVE").setAsInteger(0);
    q.paramByName("CATEGORIA").setAsString("C");
    q.paramByName("DATA_INI").setAsDate(today - 365);
    q.paramByName("DATA_FIM").setAsDate(today);
}

// Steps the translated list statement in raw SQLite, reading every column as
// its stored type; returns the rows.
int rawStepLoop(sql::Session& session, const std::string& oracleText, const char* situation) {
    const sql::Translation& t = *session.impl().lookup(oracleText).translation;
    sqlite3* db = session.impl().db;
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db, t.sql.c_str(), -1, &st, nullptr), db);
    const double today = Date();
    for (size_t i = 0; i < t.slots.size(); ++i) {
        const std::string& name = t.slots[i].name;
        const int place = static_cast<int>(i) + 1;
        if (name == "CODIGO_EMPRESA") sqlite3_bind_int64(st, place, 1);
        else if (name == "CHAVE") sqlite3_bind_int64(st, place, 0);
        else if (name == "CATEGORIA") sqlite3_bind_text(st, place, "C", -1, SQLITE_STATIC);
        else if (name == "SITUACAO") sqlite3_bind_text(st, place, situation, -1, SQLITE_STATIC);
        // Dates are stored as day counts since 30/12/1899, as TDateTime.
        else if (name == "DATA_INI") sqlite3_bind_double(st, place, today - 365);
        else if (name == "DATA_FIM") sqlite3_bind_double(st, place, today);
        else throw std::runtime_error("unknown parameter " + name);
    }
    int rows = 0;
    int64_t checksum = 0;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: checksum += sqlite3_column_int64(st, c); break;
                case SQLITE_FLOAT: checksum += static_cast<int64_t>(sqlite3_column_double(st, c)); break;
                case SQLITE_TEXT: checksum += sqlite3_column_bytes(st, c) + sqlite3_column_text(st, c)[0]; break;
                default: break;
            }
        }
        ++rows;
    }
    const int rc = sqlite3_errcode(db);
    sqlite3_finalize(st);
    if (rc != SQLITE_OK && rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    benchmark::DoNotOptimize(checksum);
    return rows;
}

void BM_ListStatement(benchmark::State& state, const char* situation) {
    sql::Session& session = *inProcess().session;
    const std::string text = export_order::OrderListSql();
    db::Query q(nullptr, "MainTable");
    q.setDatabaseName("Data_Base");
    q.sql().setText(text);
    std::vector<double> rawTimes, layerTimes, closeTimes;
    int rows = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        const int rawRows = rawStepLoop(session, text, situation);
        auto t1 = std::chrono::steady_clock::now();
        bindFilter(q, situation);
        q.open();
        auto t2 = std::chrono::steady_clock::now();
        rows = q.recordCount();
        q.close();
        auto t3 = std::chrono::steady_clock::now();
        if (rows != rawRows) state.SkipWithError("the layer and raw SQLite listed different rows");
        rawTimes.push_back(seconds(t1 - t0));
        layerTimes.push_back(seconds(t2 - t1));
        closeTimes.push_back(seconds(t3 - t2));
    }
    state.counters["rows"] = rows;
    state.counters["raw_ms"] = 1000 * median(rawTimes);
    state.counters["layer_ms"] = 1000 * median(layerTimes);
    state.counters["close_ms"] = 1000 * median(closeTimes);
    state.counters["ratio"] = median(layerTimes) / median(rawTimes);
}
BENCHMARK_CAPTURE(BM_ListStatement, Abertas, "A")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_ListStatement, Ambas, "AB")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
