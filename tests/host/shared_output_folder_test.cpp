// Prints of quelm-host into one output folder, as two terminals or two
// users make them: started together, each waits for the other to put its
// files in, so that the folder holds one print whole; one killed while its
// files go in is put right by the next run of the command; and a disk that
// fills up is reported with the user's file and the system's reason.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/folder_snapshot.h"
#include "support/host_child.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/own_mount_namespace.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::host::testing {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

std::vector<std::string> certificatePrint(const fs::path& database, const fs::path& out) {
    return {"print", "--db", database.string(), "--export", "ex_impressao_certificado_sanitario_pradonel",
            "--load-list", "9101", "--document-kind", "0", "--out", out.string()};
}

std::vector<std::string> guidePrint(const fs::path& database, const fs::path& out) {
    return {"print", "--db", database.string(), "--export", "ex_impressao_guia_transito_calvoro", "--load-list",
            "9152", "--document-kind", "0", "--certificate-number", "1", "--out", out.string()};
}

// What a folder holds, its previews without the moment they were made.
std::map<std::string, std::string> printIn(const fs::path& folder) {
    static const std::regex made(R"(/CreationDate \(D:[^)]*\))");
    std::map<std::string, std::string> files = folderSnapshot(folder);
    for (auto& [name, content] : files) content = std::regex_replace(content, made, "");
    return files;
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Starts quelm-host with each of the argument lists at once and waits for
// all; what each ended with.
std::vector<ProcessResult> runTogether(const std::vector<std::vector<std::string>>& prints, const fs::path& runs) {
    std::vector<pid_t> children;
    for (size_t i = 0; i < prints.size(); ++i) {
        const pid_t child = ::fork();
        if (child == 0)
            becomeHost(prints[i], runs / ("stdout-" + std::to_string(i)), runs / ("stderr-" + std::to_string(i)));
        children.push_back(child);
    }
    std::vector<ProcessResult> results;
    for (size_t i = 0; i < children.size(); ++i) {
        int status = 0;
        ::waitpid(children[i], &status, 0);
        results.push_back({WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                           readFile(runs / ("stdout-" + std::to_string(i))),
                           readFile(runs / ("stderr-" + std::to_string(i)))});
    }
    return results;
}

class SharedOutputFolder : public ::testing::Test {
protected:
    HostDatabase demo_{HostData::Demo};
    ScratchFolder scratch_;
    ScopedEnv config_{"QUELM_CONFIG", (scratch_ / "module.ini").string()};
    fs::path runs_ = scratch_ / "execucoes";

    void SetUp() override { fs::create_directory(runs_); }

    // The print alone into a folder of its own: what the folder then holds.
    std::map<std::string, std::string> alone(const std::vector<std::string>& print, const fs::path& out) {
        const ProcessResult result = runHost(print, runs_);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return printIn(out);
    }
};

// A certificate and a guide started together into one folder, their moves
// into place slowed so that they overlap: both print, and the folder holds
// the certificate's pages, job and preview, or the guide's, never some of
// each.
TEST_F(SharedOutputFolder, TwoPrintsStartedTogetherPutTheirFilesInOneAtATime) {
    const auto certificate = alone(certificatePrint(demo_.file(), scratch_ / "certificado"), scratch_ / "certificado");
    const auto guide = alone(guidePrint(demo_.file(), scratch_ / "guia"), scratch_ / "guia");
    ASSERT_NE(certificate, guide);

    const fs::path shared = scratch_ / "compartilhada";
    std::vector<ProcessResult> results;
    {
        const ScopedEnv slow("QUELM_PRINT_MOVE_FAULT", "pause=100");
        results = runTogether({certificatePrint(demo_.file(), shared), guidePrint(demo_.file(), shared)}, runs_);
    }
    for (const ProcessResult& result : results) EXPECT_EQ(result.exitCode, 0) << result.err;
    const auto printed = printIn(shared);
    EXPECT_TRUE(printed == certificate || printed == guide) << ::testing::PrintToString(printed);
    EXPECT_EQ(namesIn(scratch_.path()),
              (std::set<std::string>{"certificado", "compartilhada", "execucoes", "guia"}))
        << "no private folder left";
}

// A print killed after the fourth of its nine steps, the earlier print's
// four files taken out and none of its own in yet: the next run of the
// command, though it fails itself, first puts the earlier print back whole.
TEST_F(SharedOutputFolder, AMoveKilledHalfWayIsUndoneByTheNextRunOfTheCommand) {
    const fs::path out = scratch_ / "saida";
    ASSERT_EQ(runHost(guidePrint(demo_.file(), out), runs_).exitCode, 0);
    writeFile((out / "notas.txt").string(), "the user's own notes");
    const auto before = folderSnapshot(out);
    {
        const ScopedEnv kill("QUELM_PRINT_MOVE_FAULT", "kill=4");
        const ProcessResult killed = runHost(certificatePrint(demo_.file(), out), runs_);
        EXPECT_EQ(killed.exitCode, -1) << "killed";
    }
    EXPECT_EQ(namesIn(out), std::set<std::string>{"notas.txt"}) << "the earlier print is out, the new one not in";

    const ProcessResult next = runHost(certificatePrint(scratch_ / "nenhum.db", out), runs_);
    EXPECT_EQ(next.exitCode, 1);
    EXPECT_NE(next.err.find("database file not found"), std::string::npos) << next.err;
    EXPECT_EQ(folderSnapshot(out), before);
    EXPECT_EQ(namesIn(scratch_.path()), (std::set<std::string>{"execucoes", "saida"}))
        << "no private folder left";
}

// The preview does not fit on the disk: the message names the user's file,
// not the print's private folder, and says the disk is full; nothing of the
// print is left there.
TEST_F(SharedOutputFolder, AFullDiskIsReportedWithTheUsersFileAndTheSystemsReason) {
    // Room on the disk for the guide's pages and job, not its preview.
    alone(guidePrint(demo_.file(), scratch_ / "guia"), scratch_ / "guia");
    off_t room = 0;
    for (const auto& entry : fs::directory_iterator(scratch_ / "guia"))
        if (entry.path().filename() != "print.pdf") room += static_cast<off_t>((entry.file_size() + 4095) / 4096 * 4096);
    const fs::path disk = scratch_ / "disco";
    fs::create_directory(disk);

    const std::string seen = inOwnMountNamespace([&]() -> std::string {
        if (const std::string refused = mountFileSystem({}, disk, "size=1m,mode=0755"); !refused.empty())
            return "SKIP: " + refused;
        if (!fillFileSystem(disk / "enchimento", room + 4096)) return "SKIP: the small file system cannot be filled";
        const ProcessResult result = runHost(guidePrint(demo_.file(), disk / "saida"), runs_);
        std::string report = std::to_string(result.exitCode) + "\n" + result.err;
        for (const std::string& name : namesIn(disk)) report += name + "\n";
        return report;
    });
    if (seen.rfind("SKIP: ", 0) == 0) GTEST_SKIP() << seen.substr(6);
    EXPECT_EQ(seen, "1\nquelm-host: error: Cannot write the PDF preview " + (disk / "saida" / "print.pdf").string() +
                        ": No space left on device\nenchimento\n");
}

}  // namespace
}  // namespace quelm::host::testing
