/*
 * Checks how dates and times are written as text and read back. The fixture pins the clock and the
 * format settings, so the expected texts depend neither on the day of the run nor on settings left
 * by other code. One fixed moment is formatted through a table of patterns, then under other
 * separators and another date order. The last test goes the other way, from text to value, with an
 * empty optional marking a text that must be refused.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/format_settings.h"

namespace quelm {
namespace {

class FormatDateTimeTest : public ::testing::Test {
protected:
    // The text "04/03" names no year and is expected to give 2026, so the current date has to be
    // fixed.
    void SetUp() override { SetClockForTesting(EncodeDate(2026, 3, 14)); }
    void TearDown() override { ClearClockForTesting(); }
    ScopedFormatSettings brazilian;
    // Wednesday 04/03/2026 13:05:09.007
    const TDateTime moment = EncodeDate(2026, 3, 4) + EncodeTime(13, 5, 9, 7);
};

TEST_F(FormatDateTimeTest, Patterns) {
    // "mm" is the month unless it follows the hours: in "dd/mm/yyyy hh:mm:ss" the first gives 03
    // and the second 05. Letter case makes no difference.
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"yymmdd", "260304"},
        {"dd/mm/yyyy hh:mm:ss", "04/03/2026 13:05:09"},
        {"DD", "04"},
        {"YY", "26"},
        {"YYYY", "2026"},
        {"HH:MM", "13:05"},
        {"d/m/y", "4/3/26"},
        {"h:n:s.zzz", "13:5:9.007"},
        {"mmm mmmm ddd dddd", "mar março qua quarta-feira"},
        {"ddddd", "04/03/2026"},
        {"c", "04/03/2026 13:05:09"},
        {"t", "13:05"},
        {"tt", "13:05:09"},
        {"hh:mm am/pm", "01:05 pm"},
        {"h a/p", "1 p"},
        {"'dia' dd \"de\" mmmm", "dia 04 de março"},
        {"mm-dd", "03-04"},
        {"dd/mm/yyyy hh:MM:ss", "04/03/2026 13:05:09"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.pattern, moment), c.expected) << c.pattern;
    // Midnight has no time in the general form; 0 is 30/12/1899.
    EXPECT_EQ(FormatDateTime("c", EncodeDate(2026, 3, 4)), "04/03/2026");
    EXPECT_EQ(DateTimeToStr(0), "30/12/1899");
}

TEST_F(FormatDateTimeTest, SeparatorsAndFormatsFollowTheSettings) {
    EXPECT_EQ(DateToStr(moment), "04/03/2026");
    EXPECT_EQ(TimeToStr(moment), "13:05:09");
    EXPECT_EQ(TimeToStr(0), "00:00:00");
    FormatSettings other;
    other.dateSeparator = '-';
    other.timeSeparator = '.';
    other.shortDateFormat = "yyyy/mm/dd";
    ScopedFormatSettings pinned(other);
    // The "/" in a pattern stands for the date separator, so "yyyy/mm/dd" is written with "-".
    EXPECT_EQ(DateTimeToStr(moment), "2026-03-04 13.05.09");
    EXPECT_DOUBLE_EQ(StrToDate("2026-03-04"), EncodeDate(2026, 3, 4));
}

TEST_F(FormatDateTimeTest, ParsesDatesInTheShortDateOrder) {
    const struct {
        const char* text;
        std::optional<TDateTime> value;
    } cases[] = {
        {"04/03/2026", EncodeDate(2026, 3, 4)},
        {" 4/3/2026 ", EncodeDate(2026, 3, 4)},
        {"04/03/26", EncodeDate(2026, 3, 4)},
        {"04/03/80", EncodeDate(1980, 3, 4)},
        {"04/03", EncodeDate(2026, 3, 4)},
        {"04/03/2026 13:05:09", moment - 0.007 / 86400},
        {"04/03/2026 13:05", EncodeDate(2026, 3, 4) + EncodeTime(13, 5, 0)},
        {"04/03/2026 1:05 PM", EncodeDate(2026, 3, 4) + EncodeTime(13, 5, 0)},
        {"13:05:09", EncodeTime(13, 5, 9)},
        {"31/02/2026", {}},
        {"2026", {}},
        {"04/03/2026 25:00", {}},
        {"04-03-2026", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        auto parsed = TryStrToDateTime(c.text);
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text;
        if (c.value) {
            // The values are in days: 1e-9 is about 0.09 ms, enough for floating-point sums yet
            // too little to hide a wrong millisecond.
            EXPECT_NEAR(*parsed, *c.value, 1e-9) << c.text;
        }
    }
    EXPECT_THROW(StrToDate("04/03/2026 10:00"), EConvertError);
    try {
        StrToDateTime("amanhã");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'amanhã' is not a valid date and time");
    }
}

}  // namespace
}  // namespace quelm
