// Saves of several users on one demo database at once: 1, 2, 4 and 8 writer
// processes, each saving new orders for two seconds as the order workspace
// does (the order's number drawn from its sequence when the new row starts,
// outside any transaction; then one transaction that reads the company's
// orders, writes the order and three items numbered from their sequence, and
// commits). Counters: saves per second of all writers, the share refused
// (ORA-00054), the longest save and, for one writer, the time of one save.
// The raw baseline is one writer (the single-writer save, which must not
// get slower).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/demo_folder.h"
#include "platform/core/exceptions.h"
#include "platform/sql/database.h"

namespace {

using namespace quelm;
using namespace quelm::bench;
using Clock = std::chrono::steady_clock;

constexpr auto kSaving = std::chrono::seconds(2);

struct Tally {
    long saved = 0;
    long refused = 0;
    long failed = 0;
    double longestSeconds = 0;
};

int64_t drawn(sql::Session& session, const char* sequence) {
    std::unique_ptr<sql::Statement> draw = session.prepare(std::string("SELECT ") + sequence + ".NEXTVAL FROM DUAL");
    draw->execute();
    draw->next();
    return draw->value(0).toInt64();
}

int64_t firstProduct(sql::Session& session) {
    std::unique_ptr<sql::Statement> first = session.prepare("SELECT MIN(SEQUENCIAL_PRODUTO) FROM QUELM_VEN.PRODUTO");
    first->execute();
    first->next();
    return first->value(0).toInt64();
}

// One save of a new order with three items.
void saveOrder(sql::Session& session, int64_t product) {
    const int64_t order = drawn(session, "QUELM_VEN.SQ_ORDEM_VENDA");
    session.startTransaction();
    try {
        session.execute("SELECT COUNT(*) FROM QUELM_VEN.ORDEM_VENDA WHERE CODIGO_EMPRESA = 1");
        session.execute("INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO) "
                        "VALUES (:ID, 1, 'ORDEM DO BENCHMARK')",
                        {{"ID", Variant::int64(order)}});
        for (int item = 0; item < 3; ++item)
            session.execute("INSERT INTO QUELM_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, "
                            "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (QUELM_VEN.SQ_ORDEM_VENDA_ITEM.NEXTVAL, :ID, "
                            ":PRODUTO, 1000)",
                            {{"ID", Variant::int64(order)}, {"PRODUTO", Variant::int64(product)}});
        session.commit();
    } catch (...) {
        session.rollback();
        throw;
    }
}

// A writer process: saves until the deadline, its tally written to the file.
pid_t startWriter(const std::string& database, Clock::time_point deadline, const std::string& tallyFile) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    Tally tally;
    try {
        std::shared_ptr<sql::Database> db = sql::Database::open(database);
        std::unique_ptr<sql::Session> session = db->openSession();
        const int64_t product = firstProduct(*session);
        while (Clock::now() < deadline) {
            const auto started = Clock::now();
            try {
                saveOrder(*session, product);
                ++tally.saved;
            } catch (const EDatabaseError& error) {
                if (error.code() == 54) ++tally.refused;
                else ++tally.failed;
            }
            tally.longestSeconds =
                std::max(tally.longestSeconds, std::chrono::duration<double>(Clock::now() - started).count());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "writer %d: %s\n", ::getpid(), error.what());
        ++tally.failed;
    }
    std::ofstream(tallyFile) << tally.saved << ' ' << tally.refused << ' ' << tally.failed << ' '
                             << tally.longestSeconds;
    ::_exit(0);
}

void BM_ConcurrentSaves(benchmark::State& state) {
    static DemoFolder demo("quelm-save-bench");
    const int writers = static_cast<int>(state.range(0));
    Tally all;
    double seconds = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        const auto deadline = started + kSaving;
        std::vector<pid_t> pids;
        for (int w = 0; w < writers; ++w)
            pids.push_back(startWriter(demo.database.string(), deadline,
                                       (demo.folder / ("tally" + std::to_string(w))).string()));
        for (pid_t pid : pids) ::waitpid(pid, nullptr, 0);
        seconds += std::chrono::duration<double>(Clock::now() - started).count();
        for (int w = 0; w < writers; ++w) {
            Tally t;
            std::ifstream(demo.folder / ("tally" + std::to_string(w))) >> t.saved >> t.refused >> t.failed >>
                t.longestSeconds;
            all.saved += t.saved;
            all.refused += t.refused;
            all.failed += t.failed;
            all.longestSeconds = std::max(all.longestSeconds, t.longestSeconds);
        }
    }
    const double attempts = static_cast<double>(all.saved + all.refused + all.failed);
    state.counters["saves_per_s"] = static_cast<double>(all.saved) / seconds;
    state.counters["refused_pct"] = attempts > 0 ? 100.0 * static_cast<double>(all.refused) / attempts : 0;
    state.counters["failed"] = static_cast<double>(all.failed);
    state.counters["longest_ms"] = 1000 * all.longestSeconds;
    if (writers == 1 && all.saved > 0) state.counters["save_ms"] = 1000 * seconds / static_cast<double>(all.saved);
}
BENCHMARK(BM_ConcurrentSaves)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
