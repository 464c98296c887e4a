// QUELM_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO: 1 when the
// export parameters of the order's company validate the pre-payment of its
// orders, else 0.
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/parent_rows.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

TEST(PrePaymentValidation, FollowsTheExportParametersOfTheOrdersCompany) {
    HostDatabase db;
    auto session = db.plainSession();
    writeParents(*session, {company(1), company(2), company(3), company(4)});
    const char* companies[] = {"1, 1", "2, 0", "3, NULL"};
    for (const char* values : companies)
        session->execute(std::string("INSERT INTO QUELM_VEN.PARAMETRO_EXPORTACAO (CODIGO_EMPRESA, "
                                     "VALIDA_PRE_PAGTO_FATURAMENTO) VALUES (") + values + ")");
    // Orders 11, 12, 13 of those companies; 14 of a company without parameters.
    for (int company = 1; company <= 4; ++company)
        session->execute("INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (" +
                         std::to_string(10 + company) + ", " + std::to_string(company) + ")");
    struct Case {
        const char* argument;
        int64_t expected;
    };
    const Case cases[] = {{"11", 1}, {"12", 0}, {"13", 0}, {"14", 0}, {"99", 0}, {"NULL", 0}};
    for (const Case& c : cases) {
        const Variant value = scalar(
            *session, std::string("SELECT QUELM_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(") + c.argument +
                          ") FROM DUAL");
        EXPECT_EQ(value.toInt64(), c.expected) << c.argument;
    }
    EXPECT_ANY_THROW(scalar(*session, "SELECT QUELM_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO() FROM DUAL"));
}

}  // namespace
}  // namespace quelm::host
