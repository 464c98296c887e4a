/*
 * Checks how roleStatement and offlineAccountPassword turn the configured passwords into wrapped
 * values that only reveal() opens. Each test first puts a ScopedModuleConfig in scope, because
 * both functions take no arguments and read what it configured. Bad or absent passwords have to
 * surface as EDatabaseError.
 */
#include "foundation/module_passwords.h"

#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "support/scoped_module_config.h"

namespace quelm::foundation {
namespace {

using quelm::testing_support::kTestOfflinePassword;
using quelm::testing_support::kTestRolePassword;
using quelm::testing_support::ScopedModuleConfig;

TEST(RoleStatement, CarriesTheConfiguredPassword) {
    ScopedModuleConfig config;
    EXPECT_EQ(roleStatement().reveal(),
              std::string("SET ROLE QUELM_USER IDENTIFIED BY ") + kTestRolePassword);
    EXPECT_EQ(offlineAccountPassword().reveal(), kTestOfflinePassword);
}

TEST(RoleStatement, RefusesPasswordsOfAnotherShapeWithoutShowingThem) {
    // The upper-case entries of 28 and 30 characters sit one either side of 29, the length of the
    // lower-case entry, so length and case are probed separately.
    const std::string shapes[] = {
        "abc",
        "qu3lmr0l3pa55w0rdf0rt35t1ng29",      // lower case
        "QU3LMR0L3PA55W0RDF0RT35T1NG2",       // 28 characters
        "QU3LMR0L3PA55W0RD; DROP ROLE X",     // would change the statement
        "QU3LMR0L3PA55W0RDF0RT35T1NG29X",     // 30 characters
    };
    for (const auto& password : shapes) {
        ScopedModuleConfig config(password);
        try {
            roleStatement();
            ADD_FAILURE() << "accepted " << password;
        } catch (const EDatabaseError& error) {
            // The message has to name the setting to correct, but must not repeat the rejected
            // password.
            EXPECT_EQ(std::string(error.what()).find(password), std::string::npos);
            EXPECT_NE(std::string(error.what()).find("role_password"), std::string::npos);
        }
    }
}

TEST(RoleStatement, MissingPasswordsRaise) {
    ScopedModuleConfig config(std::nullopt, std::nullopt);
    EXPECT_THROW(roleStatement(), EDatabaseError);
    EXPECT_THROW(offlineAccountPassword(), EDatabaseError);
}

}  // namespace
}  // namespace quelm::foundation
