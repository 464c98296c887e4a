// Three quelm-host processes saving different export orders through the
// workspace on one database at the same time: every save lands.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/file_content.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_order::testing_support {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One user's edit: the list on the whole demo period, one order opened, its
// client reference changed, saved; five times over.
std::string editScript(const std::string& company, const std::string& category, int row, const std::string& base) {
    // The filter steps run once, and only the edit steps repeat. The company is quoted because its
    // name holds spaces.
    std::string script = "click B_OrdemVendaExportacao\n"
                         "text edtDataInicial 01/12/2025\n"
                         "text edtDataFinal 31/03/2026\n"
                         "click B_Localiza\n"
                         "click RdBtnAmbas\n"
                         "click " + category + "\n"
                         "text DBLookupComboBox1 \"" + company + "\"\n";
    // Each round writes a new value, so base "HX-A" goes through "HX-A-1" to "HX-A-5". The test
    // looks for the "-5" of the last round.
    for (int round = 1; round <= 5; ++round) {
        script += "row grdOVDBTableView1 " + std::to_string(row) + "\n"
                  "click B_Altera\n"
                  "text dbeRefCliente " + base + "-" + std::to_string(round) + "\n"
                  "click B_Grava\n";
    }
    return script + "click B_Sair\n";
}

// Returns the child's pid without waiting, so several hosts can run together. The caller must reap
// it with waitpid.
pid_t startHost(const std::vector<std::string>& arguments, const fs::path& folder) {
    const fs::path program = fs::path(QUELM_BINARY_DIR) / "host" / "quelm-host";
    const pid_t child = ::fork();
    // The alarm set in the child stays pending across execv, so by default a host that hangs is
    // ended by SIGALRM after 120 seconds instead of blocking the parent's waitpid for good.
    if (child == 0) {
        ::alarm(120);
        const int out = ::open((folder / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open((folder / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit skips the exit handlers and stdio buffers inherited from the test process. Code
        // 126 means the redirection failed, 127 that execv did.
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
        // execv takes mutable char pointers, hence the copies. The program path goes in before any
        // pointer is taken, since an insert can move the strings.
        std::vector<std::string> copies = arguments;
        copies.insert(copies.begin(), program.string());
        std::vector<char*> argv;
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return child;
}

TEST(ConcurrentWorkspaceSaves, ThreeProcessesSavingDifferentOrdersAllLand) {
    HostDatabase demo(HostData::Demo);
    ScratchFolder folder;
    // Set before the forks so that all three hosts inherit the same configuration path.
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    // "row" is the position in the filtered list, "order" the database key: row 3 of the first
    // company's list is order 1, row 1 is order 3.
    const struct {
        const char* company;
        const char* category;
        int row;
        int64_t order;
        const char* reference;
    } users[] = {
        {"( 01) FRIGORIFICO VALE VERDE S/A", "rbComContrato", 3, 1, "HX-A"},
        {"( 01) FRIGORIFICO VALE VERDE S/A", "rbComContrato", 1, 3, "AD-B"},
        {"( 03) CARNES SERRA AZUL LTDA", "rbComContrato", 1, 7, "PR-C"},
    };
    std::vector<pid_t> children;
    std::vector<fs::path> folders;
    for (const auto& user : users) {
        const fs::path own = folder / user.reference;
        fs::create_directories(own);
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before its host starts.
        std::ofstream(own / "edit.script") << editScript(user.company, user.category, user.row, user.reference);
        folders.push_back(own);
        children.push_back(
            startHost({"run", "--db", demo.file().string(), "--script", (own / "edit.script").string()}, own));
    }
    // Waiting starts only after every host has been launched; waiting inside the launch loop would
    // run them one by one.
    for (size_t i = 0; i < children.size(); ++i) {
        int status = 0;
        ::waitpid(children[i], &status, 0);
        // A host ended by a signal fails here too, as WIFEXITED is then false.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << users[i].reference << ": " << readFile((folders[i] / "stderr.txt").string());
    }
    // Read after all hosts have ended, so no save is still under way.
    auto session = demo.plainSession();
    for (const auto& user : users) {
        EXPECT_EQ(scalar(*session, "SELECT NUMERO_REFERENCIA_CLIENTE FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :ID",
                         {{"ID", Variant::int64(user.order)}})
                      .toString(),
                  std::string(user.reference) + "-5");
    }
}

}  // namespace
}  // namespace quelm::export_order::testing_support
