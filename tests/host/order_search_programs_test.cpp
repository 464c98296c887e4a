// QUELM_FIN.VALOR_INDICE and QUELM_VEN.NOTAS_PEDIDO.
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/parent_rows.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

TEST(IndexValue, IsTheDaysValueOrTheLatestBefore) {
    HostDatabase db;
    auto session = db.plainSession();
    writeParents(*session, {currency(2), currency(3)});
    session->execute("INSERT INTO QUELM_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TO_DATE('06/03/2026', 'DD/MM/YYYY'), 5.4123)");
    session->execute("INSERT INTO QUELM_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TO_DATE('09/03/2026', 'DD/MM/YYYY'), 5.3988)");
    session->execute("INSERT INTO QUELM_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (3, TO_DATE('07/03/2026', 'DD/MM/YYYY'), 5.9)");
    struct Case {
        int index;
        const char* day;
        double value;  // 0: none
    };
    const Case cases[] = {
        {2, "06/03/2026 15:30", 5.4123},  // the time of day does not matter
        {2, "08/03/2026 00:00", 5.4123},  // Sunday: Friday's value
        {2, "09/03/2026 08:00", 5.3988},
        {2, "05/03/2026 23:59", 0},       // before the first value
        {4, "09/03/2026 00:00", 0},       // unknown index
    };
    for (const Case& c : cases) {
        const Variant value = scalar(*session, "SELECT QUELM_FIN.VALOR_INDICE(:I, TO_DATE(:D, 'DD/MM/YYYY HH24:MI')) FROM DUAL",
                                     {{"I", Variant(c.index)}, {"D", Variant(c.day)}});
        if (c.value == 0) {
            EXPECT_TRUE(value.isNull()) << c.index << " " << c.day;
        } else {
            EXPECT_DOUBLE_EQ(value.toDouble(), c.value) << c.index << " " << c.day;
        }
    }
    EXPECT_EQ(scalar(*session, "select nvl(quelm_fin.valor_indice(4, trunc(sysdate)),0) valor_taxa from dual").toInt64(), 0);
}

TEST(SalesOrderInvoices, ListsTheInvoicesThatAreNotCancelled) {
    HostDatabase db(HostData::Demo);
    auto session = db.plainSession();
    session->execute("INSERT INTO QUELM_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, SITUACAO) "
                     "VALUES (901, 99, 1, 5102, 'I')");
    // 5102: its cancelled invoice is left out; the numbers come in order.
    const std::string expected = "99, " + scalar(*session, "SELECT NOTA_SAIDA FROM QUELM_MAT.NOTA_SAIDA "
                                                           " WHERE SEQUENCIAL_PEDIDO = 5102 AND SITUACAO = 'I' AND NOTA_SAIDA > 99")
                                                .toString();
    EXPECT_EQ(scalar(*session, "SELECT SUBSTR(QUELM_VEN.NOTAS_PEDIDO(5102), 1, 100) FROM DUAL").toString(), expected);
    EXPECT_TRUE(scalar(*session, "SELECT QUELM_VEN.NOTAS_PEDIDO(4242) FROM DUAL").isNull());
}

}  // namespace
}  // namespace quelm::host
