/*
 * Exercises ModuleConfig, a typed layer over an INI file, and the Secret values it hands out.
 * Settings are set in memory, saved to a file for the owner alone and loaded again. Secrets are
 * refused at the moment they are asked for if the file's mode lets others in, while plain settings
 * still read. The process-wide tests steer moduleConfigPath() through environment variables and
 * call reloadModuleConfig() to pick up the change.
 */
#include "platform/settings/module_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/core/exceptions.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::settings {
namespace {

namespace fs = std::filesystem;

const std::string kRolePassword = "Q7O7W1H9W4F8O0P4C5W6Z0S2T1B1D";
const std::string kOfflinePassword = "k3k1z8v9y1h4v0c5";

// The temporary stream closes at the end of its statement, so the text is written out before the
// mode changes. chmod sets the exact mode, whatever the umask. A failed ASSERT leaves only this
// helper, not the calling test.
void writeFile(const fs::path& file, const std::string& text, mode_t mode) {
    std::ofstream(file) << text;
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
}

// ASSERT can't be used in a function that returns a value, so a failed stat is only recorded and
// the zeroed struct gives mode 0. The mask drops the file type bits.
unsigned modeOf(const fs::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return st.st_mode & 07777;
}

class ModuleConfigTest : public ::testing::Test {
protected:
    testing_support::ScratchFolder temp;
    // Built from temp, which must therefore be declared first. Nothing exists at this path until a
    // test writes it.
    fs::path file = temp / "module.ini";
};

TEST_F(ModuleConfigTest, WriterCreatesAnOwnerOnlyFileThatReadsBack) {
    ModuleConfig config;
    config.setRolePassword(kRolePassword);
    config.setOfflineAccountPassword(kOfflinePassword);
    config.setMailKey("chave do correio");
    config.setSerialDevice("/dev/ttyUSB0");
    config.setSoundFile("/usr/share/sounds/erro.wav");
    config.setOfficeProgram("/usr/bin/lowriter");
    // Neither new nor new/quelm exists yet, so save() has to create both.
    const fs::path nested = temp / "new/quelm/module.ini";
    config.save(nested);
    EXPECT_EQ(modeOf(nested), 0600u);
    EXPECT_EQ(modeOf(nested.parent_path()), 0700u);

    ModuleConfig read = ModuleConfig::load(nested);
    EXPECT_EQ(read.file(), nested);
    // Reading through an empty optional is undefined, so the test stops here if the password is
    // missing.
    ASSERT_TRUE(read.rolePassword());
    EXPECT_EQ(read.rolePassword()->reveal(), kRolePassword);
    EXPECT_TRUE(read.rolePassword()->matches(kRolePassword));
    EXPECT_FALSE(read.rolePassword()->matches(kRolePassword + "X"));
    EXPECT_EQ(read.offlineAccountPassword()->reveal(), kOfflinePassword);
    EXPECT_EQ(read.mailKey()->reveal(), "chave do correio");
    EXPECT_EQ(read.serialDevice(), "/dev/ttyUSB0");
    EXPECT_EQ(read.soundFile(), fs::path("/usr/share/sounds/erro.wav"));
    EXPECT_EQ(read.officeProgram(), "/usr/bin/lowriter");
}

TEST_F(ModuleConfigTest, SavingReplacesAWorldReadableFileWithAnOwnerOnlyOne) {
    writeFile(file, "[serial]\ndevice=/dev/ttyS1\n", 0644);
    ModuleConfig config = ModuleConfig::load(file);
    config.setRolePassword(kRolePassword);
    config.save(file);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(ModuleConfig::load(file).rolePassword()->reveal(), kRolePassword);
    // The setting already in the file survives the rewrite.
    EXPECT_EQ(ModuleConfig::load(file).serialDevice(), "/dev/ttyS1");
}

TEST_F(ModuleConfigTest, RefusesSecretsFromAFileOthersMayAccess) {
    // Each mode has at least one bit for the group or others: 0604 lets others read, 0620 lets the
    // group write.
    for (mode_t mode : {0640, 0604, 0620, 0660, 0644}) {
        writeFile(file, "[database]\nrole_password=" + kRolePassword + "\n[serial]\ndevice=/dev/ttyS3\n",
                  mode);
        // Loading succeeds; the refusal waits for the getter of a secret.
        ModuleConfig config = ModuleConfig::load(file);
        try {
            config.rolePassword();
            FAIL() << "mode " << std::oct << mode;
        } catch (const EInOutError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_EQ(message.find(kRolePassword), std::string::npos) << message;
        }
        // These two are not in the file at all, yet they are refused as well: the mode decides,
        // not the presence of a value.
        EXPECT_THROW(config.offlineAccountPassword(), EInOutError);
        EXPECT_THROW(config.mailKey(), EInOutError);
        // Settings that are not secret still read.
        EXPECT_EQ(config.serialDevice(), "/dev/ttyS3");
    }
    // Read access for the owner is enough. This stays last because an ordinary user couldn't
    // reopen the file for writing.
    writeFile(file, "[database]\nrole_password=" + kRolePassword + "\n", 0400);
    EXPECT_EQ(ModuleConfig::load(file).rolePassword()->reveal(), kRolePassword);
}

TEST_F(ModuleConfigTest, MissingFileOrValuesGiveDefaults) {
    ModuleConfig missing = ModuleConfig::load(temp / "absent.ini");
    EXPECT_FALSE(missing.rolePassword());
    EXPECT_FALSE(missing.offlineAccountPassword());
    EXPECT_FALSE(missing.mailKey());
    EXPECT_EQ(missing.serialDevice(), "/dev/ttyS0");
    EXPECT_EQ(missing.soundFile().filename(), "Erro.wav");
    EXPECT_EQ(missing.officeProgram(), "");

    writeFile(file, "[database]\nrole_password=\n", 0600);
    // An empty password counts as none configured.
    EXPECT_FALSE(ModuleConfig::load(file).rolePassword());
    EXPECT_THROW(ModuleConfig::load(temp.path()), EInOutError);
}

// The busy timeout is whole seconds, 1 to 3600; none configured leaves the
// database layer's own; anything else is refused naming the file.
TEST_F(ModuleConfigTest, TheBusyTimeoutIsWholeSecondsAndAnythingElseIsRefused) {
    EXPECT_EQ(ModuleConfig::load(file).busyTimeoutMs(), std::nullopt);
    const struct {
        const char* value;
        std::optional<int> milliseconds;  // nullopt: refused
    } cases[] = {{"1", 1000}, {"45", 45000}, {"3600", 3600000}, {"0", std::nullopt},
                 {"3601", std::nullopt}, {"-5", std::nullopt}, {"2.5", std::nullopt}, {"dez", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        writeFile(file, std::string("[database]\nbusy_timeout=") + c.value + "\n", 0600);
        const ModuleConfig config = ModuleConfig::load(file);
        if (c.milliseconds) {
            // Seconds become milliseconds, so 45 gives 45 * 1000 = 45000; 3600 and 3601 test the
            // upper edge.
            EXPECT_EQ(config.busyTimeoutMs(), c.milliseconds);
            continue;
        }
        try {
            config.busyTimeoutMs();
            // ADD_FAILURE records the miss and lets the remaining cases run, where FAIL would
            // leave the test.
            ADD_FAILURE() << "accepted";
        } catch (const EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("busy_timeout"), std::string::npos) << e.what();
        }
    }
}

TEST_F(ModuleConfigTest, ProcessWideSettingsFollowQuelmConfig) {
    writeFile(file, "[database]\noffline_pos_password=" + kOfflinePassword + "\n", 0600);
    testing_support::ScopedEnv env("QUELM_CONFIG", file.string());
    EXPECT_EQ(moduleConfigPath(), file);
    // The shared configuration needs this reload to follow the changed path.
    reloadModuleConfig();
    EXPECT_EQ(moduleConfig().offlineAccountPassword()->reveal(), kOfflinePassword);

    testing_support::ScopedEnv none("QUELM_CONFIG", std::nullopt);
    testing_support::ScopedEnv xdg("XDG_CONFIG_HOME", temp.path().string());
    EXPECT_EQ(moduleConfigPath(), temp / "quelm/module.ini");
    reloadModuleConfig();
    // The new path has no file, so the password read before must be gone.
    EXPECT_FALSE(moduleConfig().offlineAccountPassword());
    reloadModuleConfig();
}

TEST_F(ModuleConfigTest, DefaultPathUsesHomeWhenNoXdgFolder) {
    testing_support::ScopedEnv none("QUELM_CONFIG", std::nullopt);
    testing_support::ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
    testing_support::ScopedEnv home("HOME", temp.path().string());
    EXPECT_EQ(moduleConfigPath(), temp / ".config/quelm/module.ini");
}

TEST(SecretTest, MovingLeavesNothingBehind) {
    Secret a("abc");
    Secret b(std::move(a));
    EXPECT_TRUE(a.empty());  // NOLINT(bugprone-use-after-move): checked on purpose
    EXPECT_EQ(b.reveal(), "abc");
    Secret c("x");
    c = b;
    EXPECT_EQ(c.reveal(), "abc");
    EXPECT_TRUE(c.matches("abc"));
    // A shorter prefix and an equally long text with a different last letter must both fail.
    EXPECT_FALSE(c.matches("ab"));
    EXPECT_FALSE(c.matches("abd"));
}

}  // namespace
}  // namespace quelm::settings
