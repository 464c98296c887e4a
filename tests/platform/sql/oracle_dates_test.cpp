// Dates before 30/12/1899 with a time of day, and the limits of the years
// 1 to 9999, each against Oracle's answer.
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "sql_fixture.h"

namespace quelm::sql::testing {
namespace {

// The platform's value of a day and time (before 30/12/1899 the fraction's
// size is the time of day).
TDateTime platformMoment(int year, int month, int day, int hour, int minute) {
    const TDateTime date = EncodeDate(year, month, day);
    const TDateTime time = EncodeTime(hour, minute, 0);
    // Day 0 is 30/12/1899, so earlier days are negative and the time has to move the value further
    // from zero. 15/06/1850 is day -18095 and 10:30 is 0.4375, giving -18095.4375. Adding instead
    // would give -18094.5625, which reads as 16/06/1850 13:30.
    return date < 0 ? date - time : date + time;
}

// Formats through the platform's own decoding rather than TO_CHAR, so it checks the value that a
// program receives. The four-digit year keeps year 1 as 0001, matching the text of the cases.
std::string shown(const Variant& date) {
    const DateParts d = DecodeDate(date.toDateTime());
    const TimeParts t = DecodeTime(date.toDateTime());
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d", d.day, d.month, d.year, t.hour, t.minute);
    return text;
}

class OracleDates : public SqlTest {
protected:
    OracleDates() { exec("CREATE TABLE QUELM.AGENDA (ID NUMBER(4), QUANDO DATE)"); }
};

TEST_F(OracleDates, DatesBeforeAndAfter1899KeepTheirTimeOfDay) {
    // The cases sit on both sides of day 0, where the sign changes, and at both ends of the year
    // range. 29/12/1899 06:00 is -1.25 as a platform value, while 30/12/1899 18:00 is 0.75.
    const char* cases[] = {"15/06/1850 10:30", "29/12/1899 06:00", "30/12/1899 18:00", "31/12/1899 00:00",
                           "01/01/0001 12:00", "31/12/9999 23:59", "03/03/2026 07:45"};
    int id = 0;
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        ++id;
        exec("INSERT INTO QUELM.AGENDA (ID, QUANDO) VALUES (:ID, TO_DATE(:T, 'DD/MM/YYYY HH24:MI'))",
             {{"ID", Variant(id)}, {"T", Variant(text)}});
        // Reads the date back twice: here as text made by the SQL side, then as a date value
        // decoded by shown(). An error in only one of the two conversions would otherwise go
        // unnoticed.
        EXPECT_EQ(value("SELECT TO_CHAR(QUANDO, 'DD/MM/YYYY HH24:MI') FROM QUELM.AGENDA WHERE ID = :ID",
                        {{"ID", Variant(id)}}).toString(),
                  text);
        EXPECT_EQ(shown(value("SELECT QUANDO FROM QUELM.AGENDA WHERE ID = :ID", {{"ID", Variant(id)}})), text);
    }
    // A value bound from the program reads back as it was written.
    const Variant bound = Variant::date(platformMoment(1850, 6, 15, 10, 30));
    // ID 99 stays clear of the 1 to 7 used by the loop, so the lookups below find this row alone.
    exec("INSERT INTO QUELM.AGENDA (ID, QUANDO) VALUES (99, :QUANDO)", {{"QUANDO", bound}});
    EXPECT_EQ(value("SELECT TO_CHAR(QUANDO, 'DD/MM/YYYY HH24:MI') FROM QUELM.AGENDA WHERE ID = 99").toString(),
              "15/06/1850 10:30");
    EXPECT_EQ(shown(value("SELECT QUANDO FROM QUELM.AGENDA WHERE ID = 99")), "15/06/1850 10:30");
}

// Plain addition on platform values fails around day 0: 30/12/1899 06:00 is 0.25, and 0.25 - 1 =
// -0.75 would read as 18:00 on the same day instead of 06:00 the day before. The arithmetic
// therefore has to run on a continuous count of days.
TEST_F(OracleDates, ArithmeticCrosses1899AsOracleCounts) {
    const struct {
        const char* expression;
        const char* oracle;
    } cases[] = {
        {"TO_CHAR(TO_DATE('29/12/1899 06:00', 'DD/MM/YYYY HH24:MI') + 1, 'DD/MM/YYYY HH24:MI')", "30/12/1899 06:00"},
        {"TO_CHAR(TO_DATE('30/12/1899 06:00', 'DD/MM/YYYY HH24:MI') - 1, 'DD/MM/YYYY HH24:MI')", "29/12/1899 06:00"},
        {"TO_CHAR(TO_DATE('15/06/1850 10:30', 'DD/MM/YYYY HH24:MI') + 0.5, 'DD/MM/YYYY HH24:MI')", "15/06/1850 22:30"},
        {"TO_DATE('01/01/1800 00:00', 'DD/MM/YYYY HH24:MI') - TO_DATE('31/12/1799 12:00', 'DD/MM/YYYY HH24:MI')",
         "0.5"},
        {"TO_CHAR(TRUNC(TO_DATE('15/06/1850 10:30', 'DD/MM/YYYY HH24:MI')), 'DD/MM/YYYY HH24:MI')", "15/06/1850 00:00"},
        {"TO_CHAR(TO_DATE('15/06/1850 10:30', 'DD/MM/YYYY HH24:MI'), 'D HH24')", "7 10"},
        {"TO_CHAR(ADD_MONTHS(TO_DATE('31/01/1850 10:30', 'DD/MM/YYYY HH24:MI'), 1), 'DD/MM/YYYY HH24:MI')",
         "28/02/1850 10:30"},
        {"TO_CHAR(TO_DATE('01/01/0001', 'DD/MM/YYYY'), 'DD/MM/YYYY')", "01/01/0001"},
        {"TO_CHAR(TO_DATE('31/12/9999', 'DD/MM/YYYY'), 'DD/MM/YYYY')", "31/12/9999"},
    };
    for (const auto& c : cases) EXPECT_EQ(show(value(std::string("SELECT ") + c.expression + " FROM DUAL")), c.oracle)
        << c.expression;
}

TEST_F(OracleDates, YearsOutsideOneTo9999RaiseOra01841) {
    // The range is checked on the computed date itself, even when no TO_CHAR follows. The clock is
    // not pinned here, but a billion days is over two million years, so today's date does not
    // matter. For 00/01/0000 the year must be reported ahead of the day, which is zero as well.
    const char* cases[] = {
        "SELECT TO_DATE('31/12/9999', 'DD/MM/YYYY') + 1 FROM DUAL",
        "SELECT TO_CHAR(TO_DATE('31/12/9999', 'DD/MM/YYYY') + 1, 'DD/MM/YYYY') FROM DUAL",
        "SELECT TO_DATE('01/01/0001', 'DD/MM/YYYY') - 1 FROM DUAL",
        "SELECT SYSDATE + 1000000000 FROM DUAL",
        "SELECT TO_CHAR(SYSDATE - 1000000000, 'YYYY') FROM DUAL",
        "SELECT TO_DATE('00/01/0000', 'DD/MM/YYYY') FROM DUAL",
        "INSERT INTO QUELM.AGENDA (ID, QUANDO) VALUES (1, TO_DATE('31/12/9999', 'DD/MM/YYYY') + 1)",
    };
    for (const char* sql : cases) {
        try {
            rows(sql);
            ADD_FAILURE() << "no error: " << sql;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.code(), 1841) << sql << ": " << e.what();
        }
    }
    // The failed INSERT must leave no row behind, not even one with a Null date.
    EXPECT_EQ(value("SELECT COUNT(*) FROM QUELM.AGENDA").toInt64(), 0);
}

}  // namespace
}  // namespace quelm::sql::testing
