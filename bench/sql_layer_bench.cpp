// The Oracle SQL layer against raw SQLite:
//  (a) translating a statement the first time (parse, translate, prepare);
//  (b) a cached translation (prepare of a text seen before);
//  (c) 100 000 runs of a parameterised single-row select through the layer
//      (prepare from the cache, bind, execute, fetch) and on the same
//      prepared statement in raw sqlite3;
//  (d) the same with NUMBER arithmetic in the select list (decimal results
//      through the layer, binary doubles in raw sqlite3).
//  The ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/sql/database.h"
#include "platform/sql/emitter.h"
#include "platform/sql/parser.h"
#include "platform/sql/session_impl.h"

namespace {

using namespace quelm;
using namespace quelm::sql;

constexpr int kRows = 1000;
constexpr int kRuns = 100000;

const char* kSelect =
    "SELECT /*PRG# 7313*/ O.ID_ORDEM_VENDA, O.DESCRICAO, NVL(O.VALOR, 0) VALOR, O.DATA_CRIACAO "
    "FROM QUELM_VEN.ORDEM_VENDA O WHERE O.ID_ORDEM_VENDA = :ID_ORDEM_VENDA";

const char* kTranslated =
    "SELECT \"O\".\"ID_ORDEM_VENDA\", \"O\".\"DESCRICAO\", IFNULL(\"O\".\"VALOR\", 0), \"O\".\"DATA_CRIACAO\" "
    "FROM \"QUELM_VEN.ORDEM_VENDA\" AS \"O\" WHERE \"O\".\"ID_ORDEM_VENDA\" = ?1";

const char* kArithmetic =
    "SELECT O.VALOR * 1.1 + 0.25, O.VALOR - 0.1 FROM QUELM_VEN.ORDEM_VENDA O WHERE O.ID_ORDEM_VENDA = :ID";

const char* kArithmeticRaw =
    "SELECT \"O\".\"VALOR\" * 1.1 + 0.25, \"O\".\"VALOR\" - 0.1 FROM \"QUELM_VEN.ORDEM_VENDA\" AS \"O\" "
    "WHERE \"O\".\"ID_ORDEM_VENDA\" = ?1";

const char* kComplex =
    "select p.sequencial_pedido, decode(p.situacao, 'F', 'Faturado', 'A', 'Aberto', 'Outro') situacao, "
    "'(' || to_char(p.codigo_empresa, '09') || ') ' || e.razao_social empresa, nvl(i.peso, 0) peso, "
    "count(*) over () qtde from quelm_ven.pedido p, quelm_fis.empresa e, quelm_ven.item_pedido i "
    "where p.codigo_empresa = e.codigo_empresa and p.sequencial_pedido = i.sequencial_pedido (+) "
    "and p.data_emissao between :ini and :fim and rownum <= 100 order by 1";

struct Fixture {
    std::filesystem::path folder;
    std::shared_ptr<Database> database;
    std::unique_ptr<Session> session;

    Fixture() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quelm-sql-bench-XXXXXX").string();
        folder = ::mkdtemp(tmpl.data());
        database = Database::open((folder / "bench.db").string());
        session = database->openSession();
        session->execute("CREATE TABLE QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA NUMBER(10) PRIMARY KEY, "
                         "DESCRICAO VARCHAR2(60), VALOR NUMBER(12,2), DATA_CRIACAO DATE)");
        session->execute("CREATE TABLE QUELM_FIS.EMPRESA (CODIGO_EMPRESA NUMBER(4), RAZAO_SOCIAL VARCHAR2(60))");
        session->execute("CREATE TABLE QUELM_VEN.PEDIDO (SEQUENCIAL_PEDIDO NUMBER(10), CODIGO_EMPRESA NUMBER(4), "
                         "DATA_EMISSAO DATE, SITUACAO CHAR(1))");
        session->execute("CREATE TABLE QUELM_VEN.ITEM_PEDIDO (SEQUENCIAL_PEDIDO NUMBER(10), PESO NUMBER(10,3))");
        session->startTransaction();
        auto insert = session->prepare("insert into quelm_ven.ordem_venda values (:id, :d, :v, sysdate)");
        for (int i = 1; i <= kRows; ++i) {
            insert->bind("id", i);
            insert->bind("d", "Ordem " + std::to_string(i));
            insert->bind("v", i * 1.5);
            insert->execute();
        }
        session->commit();
    }
    ~Fixture() {
        session.reset();
        database.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_TranslateFirstTime(benchmark::State& state) {
    Session& s = *fixture().session;
    EmitContext ctx;
    ctx.db = s.impl().db;
    ctx.catalogue = &s.database().impl().catalogue;
    ctx.userName = "QUELM";
    for (auto _ : state) {
        ast::ParsedText parsed = parseStatement(kComplex);
        Translation t = translateStatement(*parsed.statement, parsed.parameters, ctx);
        benchmark::DoNotOptimize(t.sql.data());
    }
}
BENCHMARK(BM_TranslateFirstTime);

void BM_PrepareNewText(benchmark::State& state) {
    Session& s = *fixture().session;
    int64_t n = 0;
    for (auto _ : state) {
        auto st = s.prepare(std::string(kComplex) + " /* " + std::to_string(++n) + " */");
        benchmark::DoNotOptimize(st.get());
    }
}
BENCHMARK(BM_PrepareNewText);

void BM_PrepareCachedText(benchmark::State& state) {
    Session& s = *fixture().session;
    for (auto _ : state) {
        auto st = s.prepare(kComplex);
        benchmark::DoNotOptimize(st.get());
    }
}
BENCHMARK(BM_PrepareCachedText);

void BM_RawSqliteSingleRowSelect(benchmark::State& state) {
    Session& s = *fixture().session;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v3(s.impl().db, kTranslated, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    int id = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(st, 1, id++ % kRows + 1);
        if (sqlite3_step(st) != SQLITE_ROW) state.SkipWithError("no row");
        benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
        benchmark::DoNotOptimize(sqlite3_column_text(st, 1));
        benchmark::DoNotOptimize(sqlite3_column_double(st, 2));
        benchmark::DoNotOptimize(sqlite3_column_double(st, 3));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_RawSqliteSingleRowSelect)->Iterations(kRuns);

void BM_LayerSingleRowSelectCached(benchmark::State& state) {
    Session& s = *fixture().session;
    int id = 0;
    for (auto _ : state) {
        auto st = s.prepare(kSelect);
        st->bind("ID_ORDEM_VENDA", id++ % kRows + 1);
        st->execute();
        if (!st->next()) state.SkipWithError("no row");
        for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(st->value(c));
    }
}
BENCHMARK(BM_LayerSingleRowSelectCached)->Iterations(kRuns);

void BM_LayerSingleRowSelectPrepared(benchmark::State& state) {
    Session& s = *fixture().session;
    auto st = s.prepare(kSelect);
    int id = 0;
    for (auto _ : state) {
        st->bind("ID_ORDEM_VENDA", id++ % kRows + 1);
        st->execute();
        if (!st->next()) state.SkipWithError("no row");
        for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(st->value(c));
    }
}
BENCHMARK(BM_LayerSingleRowSelectPrepared)->Iterations(kRuns);

void BM_RawSqliteArithmeticSelect(benchmark::State& state) {
    Session& s = *fixture().session;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v3(s.impl().db, kArithmeticRaw, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    int id = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(st, 1, id++ % kRows + 1);
        if (sqlite3_step(st) != SQLITE_ROW) state.SkipWithError("no row");
        benchmark::DoNotOptimize(sqlite3_column_double(st, 0));
        benchmark::DoNotOptimize(sqlite3_column_double(st, 1));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_RawSqliteArithmeticSelect)->Iterations(kRuns);

void BM_LayerArithmeticSelectCached(benchmark::State& state) {
    Session& s = *fixture().session;
    int id = 0;
    for (auto _ : state) {
        auto st = s.prepare(kArithmetic);
        st->bind("ID", id++ % kRows + 1);
        st->execute();
        if (!st->next()) state.SkipWithError("no row");
        for (int c = 0; c < 2; ++c) benchmark::DoNotOptimize(st->value(c));
    }
}
BENCHMARK(BM_LayerArithmeticSelectCached)->Iterations(kRuns);

// Keeps each benchmark's time per iteration to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) nanos_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        double raw = find("BM_RawSqliteSingleRowSelect");
        if (raw <= 0) return;
        std::printf("\nratio to raw sqlite3 (same prepared statement, %d runs):\n", kRuns);
        for (const char* name : {"BM_LayerSingleRowSelectCached", "BM_LayerSingleRowSelectPrepared"}) {
            double t = find(name);
            if (t > 0) std::printf("  %-34s %.2fx  (target: cached path within 1.2x)\n", name, t / raw);
        }
        double rawArithmetic = find("BM_RawSqliteArithmeticSelect");
        double arithmetic = find("BM_LayerArithmeticSelectCached");
        if (rawArithmetic > 0 && arithmetic > 0)
            std::printf("  %-34s %.2fx  (decimal NUMBER arithmetic vs binary doubles)\n",
                        "BM_LayerArithmeticSelectCached", arithmetic / rawArithmetic);
        double first = find("BM_PrepareNewText"), cached = find("BM_PrepareCachedText");
        if (first > 0 && cached > 0)
            std::printf("  first preparation / cached preparation: %.1fx\n", first / cached);
    }

private:
    std::map<std::string, double> nanos_;
    double find(const std::string& prefix) const {
        for (const auto& [name, t] : nanos_)
            if (name.rfind(prefix, 0) == 0) return t;
        return 0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
