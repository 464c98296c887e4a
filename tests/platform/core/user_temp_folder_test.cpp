// The user's private working folder: made 0700 under TMPDIR, narrowed when
// it is the user's own, refused when it is a link or not a folder.
#include "platform/core/user_temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/exceptions.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm {
namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;
using testing_support::ScratchFolder;

std::string OwnName() { return "QUELM-" + std::to_string(getuid()); }

TEST(UserTempFolder, IsMadePrivateUnderTheSystemTemporaryFolder) {
    ScratchFolder temp;
    ScopedEnv tmpdir("TMPDIR", temp.path().string());
    const std::string folder = UserTempFolder();
    EXPECT_EQ(folder, (temp / OwnName()).string() + "/");
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    // A folder of the user's left open to others is narrowed again.
    chmod((temp / OwnName()).c_str(), 0777);
    EXPECT_EQ(UserTempFolder(), folder);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(UserTempFolder, ALinkOrAFileInItsPlaceIsRefused) {
    ScratchFolder temp;
    ScopedEnv tmpdir("TMPDIR", temp.path().string());
    fs::create_directory(temp / "elsewhere");
    fs::create_directory_symlink(temp / "elsewhere", temp / OwnName());
    try {
        UserTempFolder();
        ADD_FAILURE() << "a link was accepted";
    } catch (const Exception& error) {
        EXPECT_NE(std::string(error.what()).find("link simbólico"), std::string::npos) << error.what();
    }
    fs::remove(temp / OwnName());
    { std::ofstream(temp.file(OwnName())) << "x"; }
    EXPECT_THROW(UserTempFolder(), Exception);
}

}  // namespace
}  // namespace quelm
