// A NUMBER(18,8) exchange rate of more digits than a double holds, read into
// a dataset: the field keeps every digit, and a save that writes the row
// back (an update object that writes every column) leaves the rate as it was
// and does not take it for another session's change.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/db/update_object.h"

namespace quelm::db::testing {
namespace {

class ExactRateFieldsTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        host->execute("CREATE TABLE QUELM_FIN.COTACAO_INDICE (CODIGO_INDICE NUMBER(5) NOT NULL, "
                      "DATA DATE NOT NULL, VALOR NUMBER(18,8) NOT NULL)");
        host->execute("INSERT INTO QUELM_FIN.COTACAO_INDICE VALUES (1, DATE '2026-01-02', 1234567890.12345678)");
        host->execute("INSERT INTO QUELM_FIN.COTACAO_INDICE VALUES (2, DATE '2026-01-02', 5.25)");
    }

    std::string committedRate(int code) {
        return committedValue("SELECT TO_CHAR(VALOR) FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = " +
                              std::to_string(code))
            .toString();
    }
};

TEST_F(ExactRateFieldsTest, ARowWrittenBackKeepsItsRateToTheLastDigit) {
    UpdateObject update;
    update.modifySql().setText(
        "UPDATE QUELM_FIN.COTACAO_INDICE\r\n"
        "   SET DATA = :DATA, VALOR = :VALOR\r\n"
        " WHERE CODIGO_INDICE = :OLD_CODIGO_INDICE");
    auto rates = query("SELECT CODIGO_INDICE, DATA, VALOR FROM QUELM_FIN.COTACAO_INDICE ORDER BY CODIGO_INDICE");
    rates->setCachedUpdates(true);
    rates->setUpdateObject(&update);
    rates->open();
    EXPECT_EQ(rates->fieldByName("VALOR").asString(), "1234567890,12345678");
    EXPECT_EQ(rates->fieldByName("VALOR").asFloat(), 1234567890.12345678);
    for (int row = 0; row < 2; ++row) {
        rates->edit();
        rates->fieldByName("DATA").setAsDateTime(EncodeDate(2026, 1, 5));
        rates->post();
        rates->next();
    }
    rates->applyUpdates();
    rates->commitUpdates();
    EXPECT_EQ(committedRate(1), "1234567890,12345678");
    EXPECT_EQ(committedRate(2), "5,25");
    EXPECT_EQ(committedValue("SELECT COUNT(*) FROM QUELM_FIN.COTACAO_INDICE WHERE DATA = DATE '2026-01-05'").toInt(),
              2);
}

}  // namespace
}  // namespace quelm::db::testing
