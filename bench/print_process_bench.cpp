// A print as a whole process against the bare process: `quelm-host print` of
// the two-page calvoro sanitary certificate of the demo (load list 9201, as
// scripts/demo.sh prints it) and `quelm-host sql "select 1 from dual"` on
// the same demo database, run in turns, medians of the runs; the ratio is
// what a print costs over starting the host at all (target: within 1.5x).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/demo_folder.h"
#include "bench/process_run.h"

namespace {

using namespace quelm::bench;
namespace fs = std::filesystem;

constexpr int kRuns = 31;


void BM_PrintAgainstBareProcess(benchmark::State& state) {
    static DemoFolder demo("quelm-print-bench");
    const std::vector<std::string> print = {hostProgram(), "print", "--db", demo.database.string(), "--export",
                                            "ex_impressao_certificado_sanitario_calvoro", "--load-list", "9201",
                                            "--certificate-number", "2", "--set", "edVias=3", "--out",
                                            (demo.folder / "certificado-calvoro").string()};
    const std::vector<std::string> bare = {hostProgram(), "sql", "--db", demo.database.string(),
                                           "select 1 from dual"};
    std::vector<double> printTimes, bareTimes, printPeaks, barePeaks;
    for (auto _ : state) {
        const ProcessRun b = runProcess(bare);
        const ProcessRun p = runProcess(print);
        bareTimes.push_back(b.seconds);
        printTimes.push_back(p.seconds);
        barePeaks.push_back(b.peakMegabytes);
        printPeaks.push_back(p.peakMegabytes);
    }
    state.counters["print_ms"] = 1000 * median(printTimes);
    state.counters["sql_ms"] = 1000 * median(bareTimes);
    state.counters["ratio"] = median(printTimes) / median(bareTimes);
    state.counters["print_MB"] = median(printPeaks);
    state.counters["sql_MB"] = median(barePeaks);
}
BENCHMARK(BM_PrintAgainstBareProcess)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

}  // namespace

BENCHMARK_MAIN();
