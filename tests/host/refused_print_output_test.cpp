// A transit guide that marks the entry batches of its goods, refused by the
// database while another session holds a write and on a read-only share:
// the print fails with the database's error and prints nothing, so the
// output folder keeps the earlier print's pages, job and preview byte for
// byte, and nothing of the refused print is left beside it.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/settings/module_config.h"
#include "support/another_user.h"
#include "support/folder_snapshot.h"
#include "support/host_child.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::host::testing {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

std::vector<std::string> guidePrint(const fs::path& database, const char* certificate, const fs::path& out) {
    return {"print", "--db", database.string(), "--export", "ex_impressao_guia_transito_calvoro", "--load-list",
            "9152", "--document-kind", "0", "--certificate-number", certificate, "--out", out.string()};
}

// Runs quelm-host as a user of a read-only share would: as nobody, with a
// home and temporary folder of its own, when the test runs as the
// superuser (who could write the file whatever its mode); as the test's
// own user otherwise, or when it cannot become nobody (a file that no one
// may write is read-only to the superuser too).
ProcessResult runAsShareUser(const std::vector<std::string>& arguments, const fs::path& home) {
    if (::geteuid() == 0 && ::chown(home.c_str(), kNobody, kNobody) == 0) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (!becomeNobody()) ::_exit(125);
            ::setenv("HOME", home.c_str(), 1);
            ::setenv("TMPDIR", home.c_str(), 1);
            ::setenv("QUELM_CONFIG", (home / "module.ini").c_str(), 1);
            ::unsetenv("XDG_RUNTIME_DIR");
            ::unsetenv("XDG_CONFIG_HOME");
            becomeHost(arguments, home / "stdout.txt", home / "stderr.txt");
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 125) {
            return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile((home / "stdout.txt").string()),
                    readFile((home / "stderr.txt").string())};
        }
    }
    return runHost(arguments, home);
}

TEST(RefusedPrintOutput, ARefusedMarkingPrintLeavesTheEarlierPrintAsItWas) {
    HostDatabase demo(HostData::Demo);
    // The share's user reaches the output folder, the share and its home.
    const std::optional<fs::path> reached = TemporaryFolderForAnotherUser();
    if (!reached) GTEST_SKIP() << "no temporary folder here that another user may pass through";
    ScratchFolder scratch(*reached);
    ::chmod(scratch.path().c_str(), 0755);
    const ScopedEnv config("QUELM_CONFIG", (scratch / "module.ini").string());
    const fs::path runs = scratch / "execucoes";
    fs::create_directory(runs);
    ::chmod(runs.c_str(), 0755);
    // The earlier print of the guide, two pages, and a file of the user's beside them.
    const auto printEarlier = [&](const fs::path& out) {
        const ProcessResult earlier = runHost(guidePrint(demo.file(), "1", out), runs);
        ASSERT_EQ(earlier.exitCode, 0) << earlier.err;
        ASSERT_TRUE(fs::exists(out / "RDprint1-page-002.txt")) << "the earlier print has two pages";
        std::ofstream(out / "notas.txt") << "the user's own notes\n";
    };
    // The output folders and what lies beside them; not the runs' own files.
    const auto outputAndBeside = [&] {
        auto entries = folderSnapshot(scratch.path());
        for (auto entry = entries.begin(); entry != entries.end();)
            entry = entry->first.rfind("execucoes/", 0) == 0 ? entries.erase(entry) : std::next(entry);
        return entries;
    };

    {
        SCOPED_TRACE("another session holds a write");
        const fs::path out = scratch / "guia-escrita";
        printEarlier(out);
        const auto before = outputAndBeside();
        // This workstation waits a second for another user's save.
        settings::ModuleConfig shortWait;
        shortWait.setBusyTimeoutSeconds(1);
        shortWait.save(scratch / "module.ini");
        auto writer = demo.plainSession();
        writer->startTransaction();
        writer->execute("UPDATE QUELM_VEN.ORDEM_VENDA SET DESCRICAO = DESCRICAO WHERE ID_ORDEM_VENDA = 1");
        const ProcessResult refused = runHost(guidePrint(demo.file(), "2", out), runs);
        writer->rollback();
        fs::remove(scratch / "module.ini");
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find("ORA-00054"), std::string::npos) << refused.err;
        EXPECT_EQ(refused.out.find("wrote "), std::string::npos) << refused.out;
        EXPECT_EQ(outputAndBeside(), before);
    }
    {
        SCOPED_TRACE("a read-only share");
        const fs::path out = scratch / "guia-compartilhada";
        printEarlier(out);
        const fs::path share = runs / "compartilhado";
        fs::create_directory(share);
        fs::copy_file(hostTemplate(HostData::Demo), share / "host.db");
        ::chmod((share / "host.db").c_str(), 0444);
        ::chmod(share.c_str(), 0555);
        // The share's user may write the output folder and beside it.
        ::chmod(scratch.path().c_str(), 0777);
        for (const auto& entry : fs::recursive_directory_iterator(out)) ::chown(entry.path().c_str(), kNobody, kNobody);
        ::chown(out.c_str(), kNobody, kNobody);
        const fs::path home = runs / "usuario";
        fs::create_directory(home);
        const auto before = outputAndBeside();

        const ProcessResult refused = runAsShareUser(guidePrint(share / "host.db", "2", out), home);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find("ORA-16000"), std::string::npos) << refused.err;
        EXPECT_EQ(refused.out.find("wrote "), std::string::npos) << refused.out;
        EXPECT_EQ(outputAndBeside(), before);
        ::chmod(share.c_str(), 0755);
    }
}

}  // namespace
}  // namespace quelm::host::testing
