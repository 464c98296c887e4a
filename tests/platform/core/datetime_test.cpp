#include "platform/core/datetime.h"

#include <gtest/gtest.h>

#include "platform/core/exceptions.h"

namespace quelm {
namespace {

struct DateCase {
    int y, m, d;
    double serial;
};

TEST(DateTimeTest, EncodesAndDecodesDaysSince30December1899) {
    const DateCase cases[] = {
        {1899, 12, 30, 0},   {1899, 12, 31, 1},     {1900, 1, 1, 2},     {1900, 3, 1, 61},
        {2000, 2, 29, 36585}, {2026, 3, 14, 46095}, {1899, 12, 29, -1}, {2024, 12, 31, 45657},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
        DateParts p = DecodeDate(c.serial);
        EXPECT_EQ(p.year, c.y);
        EXPECT_EQ(p.month, c.m);
        EXPECT_EQ(p.day, c.d);
    }
}

TEST(DateTimeTest, TimeFractionAndParts) {
    TDateTime v = EncodeDate(2026, 3, 14) + EncodeTime(13, 45, 30, 250);
    TimeParts t = DecodeTime(v);
    EXPECT_EQ(t.hour, 13);
    EXPECT_EQ(t.minute, 45);
    EXPECT_EQ(t.second, 30);
    EXPECT_EQ(t.millisecond, 250);
    EXPECT_DOUBLE_EQ(DateOf(v), EncodeDate(2026, 3, 14));
    EXPECT_NEAR(TimeOf(v), EncodeTime(13, 45, 30, 250), 1e-9);
    // Negative values keep the fraction as the time of day after midnight.
    DateParts before = DecodeDate(-1.25);
    EXPECT_EQ(before.day, 29);
    EXPECT_EQ(DecodeTime(-1.25).hour, 6);
}

TEST(DateTimeTest, RejectsInvalidDatesAndTimes) {
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2023, 13, 1), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
}

TEST(DateTimeTest, PinnedClockAndDayOfWeek) {
    SetClockForTesting(EncodeDate(2026, 3, 14) + EncodeTime(10, 0, 0));
    EXPECT_DOUBLE_EQ(Date(), EncodeDate(2026, 3, 14));
    EXPECT_EQ(DayOfWeek(Now()), 7);  // a Saturday
    ClearClockForTesting();
    EXPECT_EQ(DayOfWeek(0), 7);
    EXPECT_EQ(DayOfWeek(1), 1);
}

}  // namespace
}  // namespace quelm
