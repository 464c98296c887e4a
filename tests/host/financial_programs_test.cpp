// The due date moved by the financial calendar: weekends move to Monday.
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

}  // namespace
}  // namespace quelm::host
