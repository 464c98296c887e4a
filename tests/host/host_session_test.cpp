// The host's own session: its user, company and role, and the module
// configuration the demo writes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <regex>

#include "host/host_session.h"
#include "platform/core/exceptions.h"
#include "platform/settings/module_config.h"
#include "support/file_content.h"
#include "support/host_database.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

// Each test gets its own scratch folder, and QUELM_CONFIG names a module.ini in it that does not
// exist until the test writes one. The constructor reloads the settings so that nothing loaded
// earlier in the program carries over into the test.
class HostSession : public ::testing::Test {
protected:
    HostSession() : config_("QUELM_CONFIG", (folder_ / "module.ini").string()) { settings::reloadModuleConfig(); }
    ~HostSession() override { settings::reloadModuleConfig(); }

    // Must stay declared before config_: members are initialised in declaration order, and config_
    // builds its value from this folder's path.
    ScratchFolder folder_;
    ScopedEnv config_;
};

TEST_F(HostSession, DemoConfigurationHoldsGeneratedPasswordsForItsOwnerOnly) {
    ASSERT_TRUE(writeDemoConfiguration(folder_ / "module.ini"));
    struct stat info {};
    ASSERT_EQ(::stat((folder_ / "module.ini").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions: read
    // and write for the owner, nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    settings::reloadModuleConfig();
    const auto role = settings::moduleConfig().rolePassword();
    const auto offline = settings::moduleConfig().offlineAccountPassword();
    ASSERT_TRUE(role && offline);
    EXPECT_TRUE(std::regex_match(role->reveal(), std::regex("[A-Z0-9]{29}")));
    EXPECT_TRUE(std::regex_match(offline->reveal(), std::regex("[A-Z0-9]{29}")));
    EXPECT_NE(role->reveal(), offline->reveal());

    // A second call on an existing file returns false and leaves its content unchanged, so
    // passwords already in use are not replaced by newly generated ones.
    const std::string before = readFile(folder_ / "module.ini");
    EXPECT_FALSE(writeDemoConfiguration(folder_ / "module.ini"));
    EXPECT_EQ(readFile(folder_ / "module.ini"), before);
}

TEST_F(HostSession, EnablesTheRoleOnlyWithTheConfiguredPassword) {
    HostDatabase db;
    {
        // No configuration: no password enables the role.
        auto session = db.database().openSession(hostSessionOptions("QUELM"));
        EXPECT_THROW(session->execute("SET ROLE QUELM_USER IDENTIFIED BY ANYTHING"), EDatabaseError);
    }
    ASSERT_TRUE(writeDemoConfiguration(folder_ / "module.ini"));
    // The settings were last loaded before the file existed, so they are reloaded before the
    // password is read from them.
    settings::reloadModuleConfig();
    const std::string password = settings::moduleConfig().rolePassword()->reveal();
    auto session = db.database().openSession(hostSessionOptions("QUELM"));
    EXPECT_THROW(session->execute("SET ROLE QUELM_USER IDENTIFIED BY WRONG0PASSWORD"), EDatabaseError);
    EXPECT_NO_THROW(session->execute("SET ROLE QUELM_USER IDENTIFIED BY " + password));
}

TEST_F(HostSession, LogsInWithTheUserAndCompany) {
    HostDatabase db;
    auto session = openHostSession(db.database(), {"VENDAS", 2});
    EXPECT_EQ(rows(*session, "SELECT USER, QUELM.PKG_QUELM.GET_EMPRESA FROM DUAL"),
              (std::vector<std::vector<std::string>>{{"VENDAS", "2"}}));
    EXPECT_EQ(session->nls().dateFormat, "DD/MM/YYYY");
}

}  // namespace
}  // namespace quelm::host
