// QUELM.SET_NLS_PARAMETERS and the current company of QUELM.PKG_QUELM.
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "support/host_database.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

// Checks the state a database session keeps for itself: the current company, and the date and
// number formats. Each test opens plain sessions on its own database, changes the state through an
// anonymous block and reads it back with a SELECT or from nls(). The company is null until set,
// and two connections to one database hold different companies at the same time.
TEST(SessionCompany, IsKeptPerConnection) {
    HostDatabase db;
    auto first = db.plainSession();
    auto second = db.plainSession();
    EXPECT_TRUE(scalar(*first, "select QUELM.PKG_QUELM.Get_Empresa EMPRESA from dual").isNull());

    first->execute("BEGIN QUELM.PKG_QUELM.SET_EMPRESA(:empresa); END;", {{"empresa", Variant(3)}});
    second->execute("BEGIN QUELM.PKG_QUELM.SET_EMPRESA(:empresa); END;", {{"empresa", Variant(12)}});
    // Both companies were set before either is read, so a value shared by the connections would
    // give 12 here.
    EXPECT_EQ(scalar(*first, "select QUELM.PKG_QUELM.Get_Empresa EMPRESA from dual").toInt64(), 3);
    EXPECT_EQ(scalar(*second, "select QUELM.PKG_QUELM.GET_EMPRESA() EMPRESA from dual").toInt64(), 12);

    // Called without parentheses inside a condition, as the logo query does.
    first->execute("INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'TRES')");
    EXPECT_EQ(scalar(*first, "SELECT RAZAO_SOCIAL FROM QUELM_FIS.EMPRESA WHERE CODIGO_EMPRESA = QUELM.PKG_QUELM.GET_EMPRESA")
                  .toString(),
              "TRES");

    // Setting null brings the session back to having no company.
    first->execute("BEGIN QUELM.PKG_QUELM.SET_EMPRESA(NULL); END;");
    EXPECT_TRUE(scalar(*first, "select QUELM.PKG_QUELM.Get_Empresa EMPRESA from dual").isNull());
}

TEST(SessionCompany, RefusesAWrongNumberOfArguments) {
    HostDatabase db;
    auto session = db.plainSession();
    // One argument too many, then none at all: both calls must throw.
    EXPECT_THROW(session->execute("BEGIN QUELM.PKG_QUELM.SET_EMPRESA(1, 2); END;"), EDatabaseError);
    EXPECT_THROW(session->execute("BEGIN QUELM.PKG_QUELM.SET_EMPRESA; END;"), EDatabaseError);
}

TEST(SessionLanguage, SetsBrazilianDatesAndNumbers) {
    HostDatabase db;
    auto session = db.plainSession();
    // Start from formats other than the expected ones, so that the checks below can pass only if
    // the procedure changed them.
    session->nls().decimalCharacter = '.';
    session->nls().dateFormat = "YYYY-MM-DD";
    session->execute("BEGIN QUELM.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(session->nls().decimalCharacter, ',');
    EXPECT_EQ(session->nls().groupCharacter, '.');
    EXPECT_EQ(session->nls().dateFormat, "DD/MM/YYYY");
    // Implicit conversions of the session follow them.
    EXPECT_DOUBLE_EQ(scalar(*session, "SELECT TO_NUMBER('12,5') * 2 FROM DUAL").toDouble(), 25.0);
    // Neither conversion names a format, so the text is both read and written as DD/MM/YYYY.
    EXPECT_EQ(scalar(*session, "SELECT TO_CHAR(TO_DATE('14/03/2026')) FROM DUAL").toString(), "14/03/2026");
}

}  // namespace
}  // namespace quelm::host
