// Making a database as a user does, whole processes of the same build tree:
// `quelm-host init-db` (the schema alone) and `quelm-host demo-db` (the
// schema and the demo data, the demo's present pinned), each over the file
// it made the run before (--force), against the bare process
// `quelm-host sql "select 1 from dual"` on the file made, run in turns;
// wall time, medians of the runs (target: init-db within 0.5 s).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/demo_folder.h"
#include "bench/process_run.h"

namespace {

using namespace quelm::bench;
namespace fs = std::filesystem;

constexpr int kRuns = 9;

// Runs the making command and the bare process in turns; the medians go to
// the counters named after the command.
void makeAgainstBare(benchmark::State& state, const std::vector<std::string>& making, const fs::path& database,
                     const std::string& name) {
    const std::vector<std::string> bare = {hostProgram(), "sql", "--db", database.string(), "select 1 from dual"};
    std::vector<double> makingTimes, bareTimes;
    for (auto _ : state) {
        makingTimes.push_back(runProcess(making).seconds);
        bareTimes.push_back(runProcess(bare).seconds);
    }
    state.counters[name + "_ms"] = 1000 * median(makingTimes);
    state.counters["sql_ms"] = 1000 * median(bareTimes);
    state.counters["ratio"] = median(makingTimes) / median(bareTimes);
}

DemoFolder& scratch() {
    static DemoFolder folder("quelm-database-creation-bench");
    return folder;
}

void BM_InitDb(benchmark::State& state) {
    const fs::path database = scratch().folder / "schema.db";
    makeAgainstBare(state, {hostProgram(), "init-db", "--db", database.string(), "--force"}, database, "init_db");
}
BENCHMARK(BM_InitDb)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

void BM_DemoDb(benchmark::State& state) {
    const fs::path database = scratch().database;
    makeAgainstBare(state, {hostProgram(), "demo-db", "--db", database.string(), "--force", "--day", "02/03/2026"},
                    database, "demo_db");
}
BENCHMARK(BM_DemoDb)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

}  // namespace

BENCHMARK_MAIN();
