// The removal of ended sessions' folders stays on the file system of the
// user's folder: a folder that holds a mount point, or is one, is kept with
// everything in it, whether another file system (a removable disk, a
// network share) or a bind mount of the same one is mounted there. The
// mounts are made in a mount namespace of the test's own, in a child
// process, so nothing outside it sees them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/user_temp_folder.h"
#include "support/aged_files.h"
#include "support/own_mount_namespace.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm {
namespace {

namespace fs = std::filesystem;
using testing_support::Age;
using testing_support::inOwnMountNamespace;
using testing_support::mountFileSystem;
using testing_support::ScopedEnv;
using testing_support::ScratchFolder;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// The id of a process that ran and has ended.
pid_t EndedProcess() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

TEST(EndedSessionFolders, AFolderHoldingAMountPointIsKeptWithWhatIsMountedThere) {
    ScratchFolder temp;
    ScopedEnv tmpdir("TMPDIR", temp.path().string());
    const fs::path user = UserTempFolder();
    const std::string ended = "session-" + std::to_string(EndedProcess()) + "-";
    // Outside the user's folder, on the same file system: bound into the
    // sessions' folders.
    const fs::path shared = temp / "compartilhada", sheet = temp / "planilha.xlsx";
    Write(shared / "contrato.docx", "contrato");
    Write(sheet, "planilha");
    Age(shared, 30);

    const std::string seen = inOwnMountNamespace([&]() -> std::string {
        struct Case {
            std::string label;
            fs::path folder;      // the ended session's folder
            fs::path mountPoint;  // inside it (or the folder itself)
            fs::path source;      // empty: a tmpfs of its own
        };
        const std::vector<Case> cases = {
            {"disk", user / (ended + "1-Disk01"), "pendrive", ""},
            {"nested disk", user / (ended + "2-Disk02"), "pasta/rede", ""},
            {"bound folder", user / (ended + "3-Bind01"), "compartilhada", shared},
            {"bound file", user / (ended + "4-Bind02"), "planilha.xlsx", sheet},
            {"mounted folder", user / (ended + "5-Disk03"), "", ""},
        };
        for (const Case& c : cases) {
            const fs::path at = c.folder / c.mountPoint;
            fs::create_directories(c.folder);
            fs::permissions(c.folder, fs::perms::owner_all);
            if (fs::is_regular_file(c.source)) {
                Write(at, "");
            } else {
                fs::create_directories(at);
            }
            if (const std::string refused = mountFileSystem(c.source, at); !refused.empty()) return "SKIP: " + refused;
            if (c.source.empty()) Write(at / "fotos.txt", "fotos de " + c.label);
            Write(c.folder / "relatorio.pdf", "relatório");
        }
        // An ended session's folder with nothing mounted in it.
        const fs::path plain = user / (ended + "6-Plain1");
        Write(plain / "relatorio.pdf", "relatório");
        fs::permissions(plain, fs::perms::owner_all);
        for (const Case& c : cases) Age(c.folder, 8);
        Age(plain, 8);

        // A later session makes its folder.
        SessionTempFolder();

        std::string report;
        for (const Case& c : cases) {
            const fs::path at = c.folder / c.mountPoint;
            const std::string mounted = c.source.empty() ? Read(at / "fotos.txt")
                                        : fs::is_directory(c.source) ? Read(at / "contrato.docx")
                                                                     : Read(at);
            report += c.label + ": " + mounted + ", " + Read(c.folder / "relatorio.pdf") + "\n";
        }
        report += "plain: " + std::string(fs::exists(plain) ? "kept" : "removed") + "\n";
        return report;
    });
    if (seen.rfind("SKIP: ", 0) == 0) GTEST_SKIP() << seen.substr(6);
    EXPECT_EQ(seen,
              "disk: fotos de disk, relatório\n"
              "nested disk: fotos de nested disk, relatório\n"
              "bound folder: contrato, relatório\n"
              "bound file: planilha, relatório\n"
              "mounted folder: fotos de mounted folder, relatório\n"
              "plain: removed\n");
    // What was bound in stays where it is.
    EXPECT_EQ(Read(shared / "contrato.docx"), "contrato");
    EXPECT_EQ(Read(sheet), "planilha");
}

}  // namespace
}  // namespace quelm
