// The financial packages' functions: the due date moved by the financial
// calendar, the national value of a receipt and the open amount of a payable.
#include <gtest/gtest.h>

#include "support/host_database.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

TEST(ExtendedDueDate, AWeekendMovesToTheNextMondayAndAWeekdayStays) {
    HostDatabase db;
    auto session = db.plainSession();
    struct Case { const char* date; const char* expected; };
    const Case cases[] = {
        {"03/04/2026 15:30", "03/04/2026"},  // Friday, the time dropped
        {"04/04/2026 00:00", "06/04/2026"},  // Saturday
        {"05/04/2026 08:00", "06/04/2026"},  // Sunday
        {"06/04/2026 00:00", "06/04/2026"},  // Monday
        {"31/12/2026 00:00", "31/12/2026"},  // Thursday
        {"02/01/2027 00:00", "04/01/2027"},  // Saturday, into the next month and year
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scalar(*session, std::string("SELECT TO_CHAR(QUELM_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(1, "
                                               "TO_DATE('") + c.date + "', 'DD/MM/YYYY HH24:MI')), 'DD/MM/YYYY') FROM DUAL")
                      .toString(),
                  c.expected)
            << c.date;
    }
    EXPECT_TRUE(scalar(*session, "SELECT QUELM_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(1, NULL) FROM DUAL").isNull());
    EXPECT_ANY_THROW(scalar(*session, "SELECT QUELM_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(1) FROM DUAL"));
}

TEST(ReceivedInNationalCurrency, TheReceiptsValueAtItsRateToTheCent) {
    HostDatabase db;
    auto session = db.plainSession();
    struct Case { int receipt; Variant value, rate, expected; };
    const Case cases[] = {
        {1, Variant(1000.0), Variant(5.4321), Variant(5432.1)},
        {2, Variant(333.33), Variant(5.12345678), Variant(1707.8)},    // 1707,80185... to the cent
        {3, Variant(200.0), Variant(5.12345678), Variant(1024.69)},    // 1024,691356 to the cent
        {4, Variant(250.0), Variant::null(), Variant::null()},         // no rate: nothing to convert
        {5, Variant::null(), Variant(5.0), Variant::null()},
    };
    for (const Case& c : cases)
        session->execute("INSERT INTO QUELM_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, VALOR, TAXA_CAMBIO) "
                         "VALUES (:R, :V, :T)",
                         {{"R", Variant(c.receipt)}, {"V", c.value}, {"T", c.rate}});
    for (const Case& c : cases) {
        const Variant got = scalar(*session, "SELECT QUELM_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA(:R) FROM DUAL",
                                   {{"R", Variant(c.receipt)}});
        if (c.expected.isNull()) EXPECT_TRUE(got.isNull()) << c.receipt;
        else EXPECT_DOUBLE_EQ(got.toDouble(), c.expected.toDouble()) << c.receipt;
    }
    for (const char* none : {"99", "NULL"})
        EXPECT_TRUE(scalar(*session, std::string("SELECT QUELM_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA(") +
                                         none + ") FROM DUAL")
                        .isNull())
            << none;
    EXPECT_ANY_THROW(scalar(*session, "SELECT QUELM_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA() FROM DUAL"));
}

TEST(OpenPayableValue, TheTitlesValueLessItsPaymentsNeverBelowZero) {
    HostDatabase db;
    auto session = db.plainSession();
    struct Case { int title; Variant value; std::vector<double> payments; double expected; };
    const Case cases[] = {
        {1, Variant(1000.0), {}, 1000},             // nothing paid
        {2, Variant(1000.0), {250.5, 100}, 649.5},  // partly paid
        {3, Variant(500.0), {500}, 0},              // settled
        {4, Variant(500.0), {300, 300}, 0},         // paid over: nothing is open
        {5, Variant::null(), {}, 0},                // a title without value
    };
    int payment = 1;
    for (const Case& c : cases) {
        session->execute("INSERT INTO QUELM_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (:T, :V)",
                         {{"T", Variant(c.title)}, {"V", c.value}});
        for (double paid : c.payments)
            session->execute("INSERT INTO QUELM_FIN.PAGAMENTO_TITULO_PAGAR (ID_PAGAMENTO_TITULO_PAGAR, "
                             "SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (:P, :T, :V)",
                             {{"P", Variant(payment++)}, {"T", Variant(c.title)}, {"V", Variant(paid)}});
    }
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(scalar(*session, "SELECT QUELM_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:T) FROM DUAL",
                                {{"T", Variant(c.title)}})
                             .toDouble(),
                         c.expected)
            << c.title;
    for (const char* none : {"99", "NULL"})
        EXPECT_TRUE(
            scalar(*session, std::string("SELECT QUELM_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(") + none + ") FROM DUAL")
                .isNull())
            << none;
    EXPECT_ANY_THROW(scalar(*session, "SELECT QUELM_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(1, 2) FROM DUAL"));
}

}  // namespace
}  // namespace quelm::host
