// Opening the module, listing orders and printing only read the database
// file: while another connection holds a write transaction for longer than
// the busy timeout, quelm-host run and print answer in their usual time
// (what the session itself keeps, its parameters and selections, lives in
// the session's own temporary tables and waits for nobody).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::host::testing {
namespace {

using namespace quelm::testing_support;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct TimedRun {
    ProcessResult result;
    std::chrono::steady_clock::duration took{};
};

TimedRun timedHost(const std::vector<std::string>& arguments, const fs::path& folder) {
    const auto started = std::chrono::steady_clock::now();
    TimedRun run;
    run.result = runHost(arguments, folder);
    run.took = std::chrono::steady_clock::now() - started;
    return run;
}

TEST(SessionsBesideAWriter, TheWorkspaceAndACertificateDoNotWaitForAnotherWritersTransaction) {
    HostDatabase demo(HostData::Demo);
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    std::ofstream(folder / "list.script") << "click B_OrdemVendaExportacao\n"
                                             "click RdBtnAmbas\n"
                                             "expect grdOVDBTableView1.RowCount 3\n"
                                             "click B_Sair\n";
    const std::vector<std::vector<std::string>> commands = {
        {"run", "--db", demo.file().string(), "--script", (folder / "list.script").string()},
        {"print", "--db", demo.file().string(), "--export", "ex_impressao_certificado_sanitario_vindaro",
         "--load-list", "5", "--certificate-number", "1", "--out", (folder / "certificado").string()},
    };
    std::vector<std::chrono::steady_clock::duration> usual;
    for (const auto& command : commands) {
        const TimedRun alone = timedHost(command, folder.path());
        ASSERT_EQ(alone.result.exitCode, 0) << command[0] << ": " << alone.result.err;
        usual.push_back(alone.took);
    }

    // Another user's save, still open: it holds the file's write lock.
    auto writer = demo.plainSession();
    writer->startTransaction();
    writer->execute("UPDATE QUELM_VEN.ORDEM_VENDA SET DESCRICAO = DESCRICAO WHERE ID_ORDEM_VENDA = 1");
    for (size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(commands[i][0]);
        const TimedRun beside = timedHost(commands[i], folder.path());
        EXPECT_EQ(beside.result.exitCode, 0) << beside.result.err;
        // Within a second of the usual time (more for a slow build), far
        // below the five seconds a wait for the lock would take.
        EXPECT_LT(beside.took, usual[i] + std::max<std::chrono::steady_clock::duration>(1s, usual[i]));
    }
    EXPECT_TRUE(fs::exists(folder / "certificado" / "print.prn"));
    writer->rollback();
}

}  // namespace
}  // namespace quelm::host::testing
