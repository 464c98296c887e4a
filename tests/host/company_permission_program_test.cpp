// QUELM.PERMISSAO_EMPRESA and the view QUELM.EMPRESAS_PERMITIDAS.
#include <gtest/gtest.h>

#include "support/host_database.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

// Calls quelm.permissao_empresa as a filter over the company table and directly with single
// values, and reads the view beside it. The answer depends on the user who opened the session:
// VENDAS gets companies 1 and 2, VISITANTE gets none. Function and view are read in the same
// sessions, so a change to one must keep the other in step.
TEST(CompanyPermission, ListsTheCompaniesOfTheSessionsUser) {
    HostDatabase db(HostData::Demo);
    const char companies[] =
        "select codigo_empresa, '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social "
        "  from quelm_fis.empresa empresa where quelm.permissao_empresa(empresa.codigo_empresa) = 1 "
        " order by razao_social";
    auto sales = db.plainSession("VENDAS");
    // The mask '09' keeps a blank for the sign, hence "( 01)".
    EXPECT_EQ(rows(*sales, companies),
              (std::vector<std::vector<std::string>>{{"1", "( 01) FRIGORIFICO VALE VERDE S/A"},
                                                     {"2", "( 02) FRIGORIFICO VALE VERDE S/A - FILIAL ROLIM"}}));
    EXPECT_EQ(rows(*sales, "SELECT CODIGO_EMPRESA FROM QUELM.EMPRESAS_PERMITIDAS ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"1"}, {"2"}}));

    auto stranger = db.plainSession("VISITANTE");
    EXPECT_TRUE(rows(*stranger, companies).empty());
    EXPECT_TRUE(rows(*stranger, "SELECT CODIGO_EMPRESA FROM QUELM.EMPRESAS_PERMITIDAS").empty());
}

TEST(CompanyPermission, IsZeroForUnknownOrNullCompanies) {
    HostDatabase db(HostData::Demo);
    auto admin = db.plainSession("QUELM");
    EXPECT_EQ(scalar(*admin, "SELECT quelm.permissao_empresa(3) FROM DUAL").toInt64(), 1);
    // The user QUELM is granted company 3 just above, so this zero comes from the company number
    // and not from a user without permissions.
    EXPECT_EQ(scalar(*admin, "SELECT quelm.permissao_empresa(99) FROM DUAL").toInt64(), 0);
    EXPECT_EQ(scalar(*admin, "SELECT quelm.permissao_empresa(NULL) FROM DUAL").toInt64(), 0);
}

}  // namespace
}  // namespace quelm::host
