// QUELM.PKG_QUELM.GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE through the
// record editors' rights query.
#include <gtest/gtest.h>

#include "support/host_database.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

const char kRightsQuery[] =
    "SELECT NVL(quelm.pkg_quelm.get_NO_INSERT,0) NO_INSERT, NVL(quelm.pkg_quelm.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(quelm.pkg_quelm.get_NO_DELETE,0) NO_DELETE from DUAL";

TEST(UserRights, AreThoseOfTheSessionsDatabaseUser) {
    HostDatabase db;
    auto admin = db.plainSession();
    admin->execute("INSERT INTO QUELM.USUARIO_RESTRICAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('VENDAS', 0, 0, 1)");
    admin->execute("INSERT INTO QUELM.USUARIO_RESTRICAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('CONSULTA', 1, 1, 1)");
    admin->execute("INSERT INTO QUELM.USUARIO_RESTRICAO (USUARIO, NO_INSERT) VALUES ('PARCIAL', 1)");
    struct Case {
        const char* user;
        std::vector<std::string> rights;
    };
    const Case cases[] = {
        {"VENDAS", {"0", "0", "1"}},
        {"vendas", {"0", "0", "1"}},  // database user names are upper case
        {"CONSULTA", {"1", "1", "1"}},
        {"PARCIAL", {"1", "0", "0"}},
        {"QUELM", {"0", "0", "0"}},   // no row: no restriction
    };
    for (const Case& c : cases) {
        auto session = db.plainSession(c.user);
        EXPECT_EQ(rows(*session, kRightsQuery), (std::vector<std::vector<std::string>>{c.rights})) << c.user;
    }
}

TEST(UserRights, AreNullWithoutARowForTheUser) {
    HostDatabase db;
    auto session = db.plainSession("NOVO");
    EXPECT_TRUE(scalar(*session, "SELECT quelm.pkg_quelm.get_NO_DELETE FROM DUAL").isNull());
}

}  // namespace
}  // namespace quelm::host
