// A session's own folder in the user's private working folder is made when
// the session first writes a file into it, not before: opening an order and
// leaving it leaves no folder behind; viewing its attachment leaves the
// folder with the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_content.h"
#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

class SessionFolder : public ::testing::Test {
protected:
    ProcessResult run(const std::string& script) {
        return runHost({"run", "--db", demo_.file().string(), "--script",
                        (fs::path(QUELM_SOURCE_DIR) / "tests/host/scripts" / script).string()},
                       folder_.path());
    }

    // The sessions' folders in the user's private working folder.
    std::vector<fs::path> sessionFolders() const {
        std::vector<fs::path> found;
        const fs::path user = temp_ / ("QUELM-" + std::to_string(getuid()));
        if (!fs::exists(user)) return found;
        for (const auto& entry : fs::directory_iterator(user))
            if (entry.path().filename().string().rfind("session-", 0) == 0) found.push_back(entry.path());
        return found;
    }

    HostDatabase demo_{HostData::Demo};
    ScratchFolder folder_, temp_;
    ScopedEnv config_{"QUELM_CONFIG", (folder_ / "module.ini").string()};
    ScopedEnv tmpdir_{"TMPDIR", temp_.path().string()};
};

TEST_F(SessionFolder, OpeningAnOrderAndHandingNothingOverLeavesNoFolder) {
    const ProcessResult result = run("order_detail_opened_and_left.script");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(sessionFolders(), std::vector<fs::path>());
}

TEST_F(SessionFolder, ViewingAnAttachmentLeavesTheFolderWithTheFile) {
    const ProcessResult result = run("order_attachment_viewed.script");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<fs::path> folders = sessionFolders();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(readFile(folders[0] / "caixa.jpg"), "JPEG");
}

}  // namespace
}  // namespace quelm::host
