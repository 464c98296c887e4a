// A NUMBER(18,8) exchange rate of more digits than a double holds, read into
// a dataset: the field keeps every digit, and a save that writes the row
// back (an update object that writes every column) leaves the rate as it was
// and does not take it for another session's change. A rate typed into the
// field keeps every digit typed, and money worked out on field values with
// ExactNumber is exact.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"
#include "platform/db/exact_number.h"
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

TEST_F(ExactRateFieldsTest, ARateTypedIntoTheFieldIsWrittenToTheLastDigit) {
    struct Case {
        const char* typed;
        const char* shown;   // asString while the row is edited
        const char* stored;  // TO_CHAR of what was written
    };
    const Case cases[] = {
        {"1234567890,12345678", "1234567890,12345678", "1234567890,12345678"},
        {" -1234567890,1234567 ", "-1234567890,1234567", "-1234567890,1234567"},
        {"1234567890,123456789", "1234567890,123456789", "1234567890,12345679"},  // the column's 8 decimals
        {"5,4310", "5,431", "5,431"},
        {"12345678,9E2", "1234567890", "1234567890"},
    };
    UpdateObject update;
    update.modifySql().setText(
        "UPDATE QUELM_FIN.COTACAO_INDICE SET VALOR = :VALOR WHERE CODIGO_INDICE = :OLD_CODIGO_INDICE");
    auto rates = query("SELECT CODIGO_INDICE, VALOR FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = 2");
    rates->setCachedUpdates(true);
    rates->setUpdateObject(&update);
    rates->open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        rates->edit();
        rates->fieldByName("VALOR").setAsString(c.typed);
        EXPECT_EQ(rates->fieldByName("VALOR").asString(), c.shown);
        rates->post();
        rates->applyUpdates();
        rates->commitUpdates();
        EXPECT_EQ(committedRate(2), c.stored);
    }
    // A text that is no number is refused with the platform's message and changes nothing.
    rates->edit();
    try {
        rates->fieldByName("VALOR").setAsString("12,3,4");
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12,3,4' is not a valid floating point value");
    }
    EXPECT_EQ(rates->fieldByName("VALOR").asString(), "1234567890");
    rates->cancel();
}

TEST_F(ExactRateFieldsTest, MoneyWorkedOutOnFieldValuesIsExact) {
    auto rates = query("SELECT CODIGO_INDICE, VALOR FROM QUELM_FIN.COTACAO_INDICE WHERE CODIGO_INDICE = 1");
    rates->open();
    const ExactNumber rate = ExactNumber::of(rates->fieldByName("VALOR"));
    auto exact = [](const ExactNumber& n) { return n.value().toString(); };
    // National values at the rate of 18 digits, which doubles cut to 17.
    EXPECT_EQ(exact(ExactNumber::of(Variant(1000.0)) * rate), "1234567890123,45678");
    EXPECT_EQ(exact(ExactNumber::parse("1000,01") * rate), "1234580235802,3580145678");
    EXPECT_EQ(ExactNumber::of(Variant(1000.01)).value().type(), VarType::Double);
    // Amounts a double holds stay doubles, free of binary noise.
    EXPECT_EQ((ExactNumber::of(Variant(0.1)) + ExactNumber::of(Variant(0.2))).value(), Variant(0.3));
    EXPECT_EQ((ExactNumber::of(Variant(100.1)) - ExactNumber::of(Variant(100))).value(), Variant(0.1));
    // Cents, halves away from zero, also where a double falls below the half
    // or a relative nudge passes it.
    struct Rounding {
        double quantity, price, cents;
    };
    for (const Rounding r : {Rounding{3, 0.335, 1.01}, Rounding{-3, 0.335, -1.01}, Rounding{1.5, 1.23, 1.85},
                             Rounding{1000000, 10000.00001, 10000000010.00}}) {
        SCOPED_TRACE(r.price);
        EXPECT_EQ((ExactNumber::of(Variant(r.quantity)) * ExactNumber::of(Variant(r.price))).rounded(2).value(),
                  Variant(r.cents));
    }
    // A quotient that ends is exact: 10 % of 33,33.
    EXPECT_EQ(exact(ExactNumber::parse("33,33") * ExactNumber(10) / ExactNumber(100)), "3,333");
    // A whole number no double holds is a Decimal; Null reads as 0.
    EXPECT_EQ(exact(ExactNumber(int64_t(1) << 53) + ExactNumber(1)), "9007199254740993");
    EXPECT_EQ((ExactNumber::of(Variant::null()) * rate).value(), Variant(0.0));
}

}  // namespace
}  // namespace quelm::db::testing
