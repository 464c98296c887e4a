// A session's start beside the kept folders of 10,000 ended sessions in the
// user's private working folder, against one beside none: `quelm-host run`
// of the demo where the user opens order 7's detail form and leaves it, and
// one where the user also views the order's attachment (the session's first
// file, which makes its folder and so removes the ended sessions' folders
// that may go). Each pair runs in turns under two TMPDIRs, medians of the
// runs; the ratios are what the kept folders cost (target: within 1.2x).
// The removal itself, beside the 10,000 kept folders, is timed in the
// process as well.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "bench/demo_folder.h"
#include "bench/process_run.h"
#include "platform/core/ended_session_folders.h"

namespace {

using namespace quelm::bench;
namespace fs = std::filesystem;

constexpr int kRuns = 21;
constexpr int kKeptFolders = 10000;

// The id of a process that ran and has ended.
pid_t endedProcess() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// A system temporary folder whose user's private folder holds the folders
// of `kept` ended sessions, each holding the document the session handed
// over a moment ago (so none may be removed).
class TempFolder {
public:
    TempFolder(const fs::path& path, int kept) : path_(path), user_(path / ("QUELM-" + std::to_string(getuid()))) {
        fs::create_directories(user_);
        fs::permissions(user_, fs::perms::owner_all);
        const std::string ended = "session-" + std::to_string(endedProcess()) + "-";
        for (int i = 0; i < kept; ++i) {
            const fs::path folder = user_ / (ended + std::to_string(100000 + i) + "-Kept" + twoLetters(i));
            if (mkdir(folder.c_str(), 0700) != 0) throw std::runtime_error("cannot make " + folder.string());
            std::ofstream(folder / "relatorio.pdf") << "%PDF-1.4";
        }
        found_ = entries();
    }

    const fs::path& path() const { return path_; }

    // Removes what a run added (the folder of a session that handed a file
    // over), so that every run finds the same folders.
    void restore() const {
        for (const fs::path& entry : entries())
            if (!found_.count(entry)) fs::remove_all(entry);
        if (entries().size() != found_.size()) throw std::runtime_error("a kept folder was removed");
    }

private:
    static std::string twoLetters(int i) {
        const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        return {letters[static_cast<size_t>(i) % letters.size()],
                letters[static_cast<size_t>(i) / letters.size() % letters.size()]};
    }

    std::set<fs::path> entries() const {
        std::set<fs::path> found;
        for (const auto& entry : fs::directory_iterator(user_)) found.insert(entry.path());
        return found;
    }

    fs::path path_, user_;
    std::set<fs::path> found_;
};

const char* kOpenOrder =
    "click B_OrdemVendaExportacao\n"
    "text edtDataInicial 01/12/2025\n"
    "text edtDataFinal 31/12/2026\n"
    "click B_Localiza\n"
    "text DBLookupComboBox1 \"( 03) CARNES SERRA AZUL LTDA\"\n"
    "row grdOVDBTableView1 1\n"
    "click B_Altera\n"
    "expect dbtIdOrdemVenda.Caption 7\n";
const char* kLeave = "click B_Sair\nclick B_Sair\n";
const char* kViewAttachment =
    "click TabProdutos\n"
    "click SpeedButton5\n"
    "expect opened caixa.jpg\n"
    "answer No \"Dados alterados. Deseja gravar o registro?\"\n";

struct Setup {
    DemoFolder demo{"quelm-session-bench"};
    TempFolder none{demo.folder / "temp-none", 0};
    TempFolder kept{demo.folder / "temp-kept", kKeptFolders};
    fs::path openScript = demo.folder / "open.script", viewScript = demo.folder / "view.script";

    Setup() {
        std::ofstream(openScript) << kOpenOrder << kLeave;
        std::ofstream(viewScript) << kOpenOrder << kViewAttachment << kLeave;
        runProcess({hostProgram(), "sql", "--db", demo.database.string(),
                    "INSERT INTO QUELM_VEN.ORDEM_VENDA_ANEXO (ID_ORDEM_VENDA_ANEXO, ID_ORDEM_VENDA, DESCRICAO, "
                    "NOME_ARQUIVO, ARQUIVO) VALUES (90, 7, 'FOTO DA CAIXA', 'caixa.jpg', 'JPEG')"});
    }

    // One run of the script under temp, timed.
    double run(const fs::path& script, const TempFolder& temp) const {
        ::setenv("TMPDIR", temp.path().c_str(), 1);
        const double seconds =
            runProcess({hostProgram(), "run", "--db", demo.database.string(), "--script", script.string()}).seconds;
        temp.restore();
        return seconds;
    }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

void compare(benchmark::State& state, const fs::path& script) {
    const Setup& s = setup();
    std::vector<double> none, kept;
    for (auto _ : state) {
        none.push_back(s.run(script, s.none));
        kept.push_back(s.run(script, s.kept));
    }
    state.counters["none_ms"] = 1000 * median(none);
    state.counters["kept_ms"] = 1000 * median(kept);
    state.counters["ratio"] = median(kept) / median(none);
}

void BM_SessionStartBesideKeptFolders(benchmark::State& state) { compare(state, setup().openScript); }
BENCHMARK(BM_SessionStartBesideKeptFolders)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

void BM_FirstFileBesideKeptFolders(benchmark::State& state) { compare(state, setup().viewScript); }
BENCHMARK(BM_FirstFileBesideKeptFolders)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// The removal of ended sessions' folders alone, beside the kept ones.
void BM_RemovalBesideKeptFolders(benchmark::State& state) {
    const TempFolder& kept = setup().kept;
    const std::string user = (kept.path() / ("QUELM-" + std::to_string(getuid()))).string() + "/";
    for (auto _ : state) quelm::RemoveEndedSessionFolders(user);
    kept.restore();
    state.counters["folders"] = kKeptFolders;
}
BENCHMARK(BM_RemovalBesideKeptFolders)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

}  // namespace

BENCHMARK_MAIN();
