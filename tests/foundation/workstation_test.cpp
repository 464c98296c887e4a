/*
 * Checks how the workstation name is chosen, from the ClientName variable if usable and otherwise
 * from the computer name, and how the host program's folder is found or overridden. The
 * environment and the override belong to the whole process, so the tests restore them.
 */
#include "foundation/workstation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/core/text.h"

namespace quelm::foundation {
namespace {

std::string upperComputerName() {
    char buffer[HOST_NAME_MAX + 1] = {};
    // The zeroed last byte is kept out of the call, so the name stays terminated even if it is
    // cut.
    gethostname(buffer, sizeof buffer - 1);
    return UpperCase(Copy(buffer, 1, 15));
}

class ClientNameTest : public testing::Test {
protected:
    void SetUp() override {
        // The optional keeps an unset variable apart from an empty one, so TearDown can restore
        // either.
        if (const char* value = std::getenv("ClientName")) saved_ = value;
    }
    void TearDown() override {
        if (saved_) setenv("ClientName", saved_->c_str(), 1);
        else unsetenv("ClientName");
    }
    std::optional<std::string> saved_;
};

TEST_F(ClientNameTest, UsableClientNameIsUpperCasedAsciiOnly) {
    setenv("ClientName", "estação-07", 1);
    // Just the ASCII letters change case: "ç" and "ã" stay small.
    EXPECT_EQ(GetNomeEstacao(), "ESTAçãO-07");
}

TEST_F(ClientNameTest, UnusableClientNamesGiveTheComputerName) {
    for (const char* value : {"ABC", "   ", "Console", "MS Sans Serif", "PC??01", "  ab  "}) {
        setenv("ClientName", value, 1);
        EXPECT_EQ(GetNomeEstacao(), upperComputerName()) << value;
    }
    unsetenv("ClientName");
    EXPECT_EQ(GetNomeEstacao(), upperComputerName());
}

TEST(NomeSistemaOperacional, IsEmptyOnThisPlatform) { EXPECT_EQ(NomeSistemaOperacional(), ""); }

TEST(HostProgramFolder, IsTheExecutablesFolderUnlessOverridden) {
    EXPECT_EQ(hostProgramFolder(), std::filesystem::read_symlink("/proc/self/exe").parent_path());
    setHostProgramFolderForTesting(std::filesystem::path("/tmp/quelm-x"));
    EXPECT_EQ(hostProgramFolder(), std::filesystem::path("/tmp/quelm-x"));
    setHostProgramFolderForTesting(std::nullopt);
    EXPECT_NE(hostProgramFolder(), std::filesystem::path("/tmp/quelm-x"));
}

}  // namespace
}  // namespace quelm::foundation
