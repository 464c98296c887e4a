// The suite's translation file beside the host program, in a state that
// cannot be read: the module's start fails, and every command that loads the
// module ends with exit status 1 and a message naming the file and why,
// never with a signal, an empty message or a listing of nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

struct FileState {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;  // what the message says of it
};

TEST(UnreadableLocalizer, EveryCommandThatLoadsTheModuleFailsNamingTheFile) {
    ScratchFolder scratch;
    const fs::path programFolder = scratch / "bin";
    fs::create_directory(programFolder);
    // A copy of the program, so that the translation file lies beside it in
    // this test's own folder; the module is the build's.
    const fs::path program = programFolder / "quelm-host";
    fs::copy_file(builtHostProgram(), program);
    const ScopedEnv module("QUELM_MODULE", (fs::path(QUELM_BINARY_DIR) / "libquelm_export.so").string());
    const ScopedEnv config("QUELM_CONFIG", (scratch / "module.ini").string());
    HostDatabase database(HostData::Schema);
    const fs::path script = scratch / "script.txt";
    std::ofstream(script) << "click B_OrdemVendaExportacao\nclick B_Sair\n";
    const fs::path translation = programFolder / "traducaodevexpress.ini";

    std::vector<FileState> states = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "not a regular file"},
        {"a named pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "not a regular file"},
    };
    if (::geteuid() != 0)  // the superuser reads it whatever its mode
        states.push_back({"a file no one may read",
                          [](const fs::path& file) {
                              std::ofstream(file) << "[English]\nsdxFind=Find\n";
                              fs::permissions(file, fs::perms::none);
                          },
                          "Permission denied"});
    const std::vector<std::vector<std::string>> commands = {
        {"run", "--db", database.file().string(), "--script", script.string()},
        {"print", "--db", database.file().string(), "--export", "ex_impressao_guia_transito_calvoro", "--out",
         (scratch / "impresso").string()},
        {"contracts"},
    };
    for (const FileState& state : states) {
        state.make(translation);
        for (const std::vector<std::string>& command : commands) {
            SCOPED_TRACE(std::string(state.name) + ", " + command.front());
            const ProcessResult result = runHost(command, scratch.path(), program);
            EXPECT_EQ(result.signal, 0);
            EXPECT_EQ(result.exitCode, 1) << result.err;
            EXPECT_NE(result.err.find("quelm-host: error: "), std::string::npos) << result.err;
            EXPECT_NE(result.err.find(translation.string() + ": " + state.reason), std::string::npos) << result.err;
            EXPECT_EQ(result.out.find("contract "), std::string::npos) << result.out;
        }
        fs::remove(translation);
    }
}

}  // namespace
}  // namespace quelm::host
