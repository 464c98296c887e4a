// quelm-host run with the host's sql step: a script reads the database
// between the user's steps.
#include <gtest/gtest.h>

#include <fstream>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

class RunScriptSql : public ::testing::Test {
protected:
    ProcessResult run(const fs::path& script) {
        return runHost({"run", "--db", demo_.file().string(), "--script", script.string()}, folder_.path());
    }

    HostDatabase demo_{HostData::Demo};
    ScratchFolder folder_;
    ScopedEnv config_{"QUELM_CONFIG", (folder_ / "module.ini").string()};
};

TEST_F(RunScriptSql, AScriptReadsTheDatabaseRightAfterARefusedSave) {
    const ProcessResult result = run(fs::path(QUELM_SOURCE_DIR) / "tests/host/scripts/refused_save.script");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(scalar(*demo_.plainSession(), "SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 7")
                  .toString(),
              "HONG KONG - MUSCULO E ACEM");
}

TEST_F(RunScriptSql, AFailingSqlStepEndsTheRunWithItsLine) {
    {
        std::ofstream script(folder_ / "wrong.script");
        script << "sql SELECT DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 7\n"
                  "sql row 1 OUTRA\n";
    }
    const ProcessResult result = run(folder_ / "wrong.script");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("wrong.script line 2: row 1 is \"HONG KONG - MUSCULO\", expected \"OUTRA\""),
              std::string::npos)
        << result.err;
}

}  // namespace
}  // namespace quelm::host
