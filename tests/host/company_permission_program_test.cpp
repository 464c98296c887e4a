// QUELM.PERMISSAO_EMPRESA and the view QUELM.EMPRESAS_PERMITIDAS.
#include <gtest/gtest.h>

#include "host_test_support.h"

namespace quelm::host {
namespace {

using namespace testing;

TEST(CompanyPermission, ListsTheCompaniesOfTheSessionsUser) {
    TestDatabase db(demoTemplate());
    const char companies[] =
        "select codigo_empresa, '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social "
        "  from quelm_fis.empresa empresa where quelm.permissao_empresa(empresa.codigo_empresa) = 1 "
        " order by razao_social";
    auto sales = db.session("VENDAS");
    EXPECT_EQ(rows(*sales, companies),
              (std::vector<std::vector<std::string>>{{"1", "( 01) FRIGORIFICO VALE VERDE S/A"},
                                                     {"2", "( 02) FRIGORIFICO VALE VERDE S/A - FILIAL ROLIM"}}));
    EXPECT_EQ(rows(*sales, "SELECT CODIGO_EMPRESA FROM QUELM.EMPRESAS_PERMITIDAS ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"1"}, {"2"}}));

    auto stranger = db.session("VISITANTE");
    EXPECT_TRUE(rows(*stranger, companies).empty());
    EXPECT_TRUE(rows(*stranger, "SELECT CODIGO_EMPRESA FROM QUELM.EMPRESAS_PERMITIDAS").empty());
}

TEST(CompanyPermission, IsZeroForUnknownOrNullCompanies) {
    TestDatabase db(demoTemplate());
    auto admin = db.session("QUELM");
    EXPECT_EQ(scalar(*admin, "SELECT quelm.permissao_empresa(3) FROM DUAL").toInt64(), 1);
    EXPECT_EQ(scalar(*admin, "SELECT quelm.permissao_empresa(99) FROM DUAL").toInt64(), 0);
    EXPECT_EQ(scalar(*admin, "SELECT quelm.permissao_empresa(NULL) FROM DUAL").toInt64(), 0);
}

}  // namespace
}  // namespace quelm::host
