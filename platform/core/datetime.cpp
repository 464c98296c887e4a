#include "platform/core/datetime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/core/exceptions.h"

namespace quelm {
namespace {

constexpr int kMonthDays[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

// Days from 01/01/0001 to 30/12/1899.
constexpr int64_t kDelta = 693594;

std::optional<TDateTime>& pinnedClock() {
    static std::optional<TDateTime> pinned;
    return pinned;
}

// Milliseconds since 30/12/1899 of the time-of-day part, handling negatives
// the platform's way: the fraction is always the time after midnight.
int64_t timeMillis(TDateTime value) {
    double frac = std::fabs(value - std::trunc(value));
    int64_t ms = static_cast<int64_t>(std::llround(frac * 86400000.0));
    if (ms >= 86400000) ms = 86400000 - 1;
    return ms;
}

}  // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0) && ((year % 100 != 0) || (year % 400 == 0));
}

int DaysInMonth(int year, int month) {
    return kMonthDays[IsLeapYear(year) ? 1 : 0][month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

bool IsValidTime(int hour, int minute, int second, int millisecond) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

TDateTime EncodeDate(int year, int month, int day) {
    if (!IsValidDate(year, month, day)) throw EConvertError("Invalid argument to date encode");
    int64_t days = day;
    for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
    int64_t y = year - 1;
    days += y * 365 + y / 4 - y / 100 + y / 400;
    return static_cast<double>(days - kDelta);
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    if (!IsValidTime(hour, minute, second, millisecond))
        throw EConvertError("Invalid argument to time encode");
    return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) / 86400000.0;
}

DateParts DecodeDate(TDateTime value) {
    // Rounding the time to the millisecond may carry into the next day.
    int64_t totalMs = static_cast<int64_t>(std::llround(value * 86400000.0));
    int64_t dayNumber = static_cast<int64_t>(std::floor(static_cast<double>(totalMs) / 86400000.0));
    if (value < 0) dayNumber = static_cast<int64_t>(std::trunc(value));
    int64_t d = dayNumber + kDelta;  // days since 01/01/0001 (that day is 1)
    DateParts parts;
    if (d <= 0) return parts;
    d -= 1;
    int64_t y400 = d / 146097;
    d %= 146097;
    int64_t y100 = d / 36524;
    d %= 36524;
    if (y100 == 4) {
        y100 = 3;
        d += 36524;
    }
    int64_t y4 = d / 1461;
    d %= 1461;
    int64_t y1 = d / 365;
    d %= 365;
    if (y1 == 4) {
        y1 = 3;
        d += 365;
    }
    int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    int month = 1;
    while (d >= DaysInMonth(year, month)) {
        d -= DaysInMonth(year, month);
        ++month;
    }
    parts.year = year;
    parts.month = month;
    parts.day = static_cast<int>(d + 1);
    return parts;
}

TimeParts DecodeTime(TDateTime value) {
    int64_t ms = timeMillis(value);
    TimeParts t;
    t.hour = static_cast<int>(ms / 3600000);
    ms %= 3600000;
    t.minute = static_cast<int>(ms / 60000);
    ms %= 60000;
    t.second = static_cast<int>(ms / 1000);
    t.millisecond = static_cast<int>(ms % 1000);
    return t;
}

TDateTime DateOf(TDateTime value) { return std::trunc(value); }

TDateTime TimeOf(TDateTime value) { return std::fabs(value - std::trunc(value)); }

TDateTime Now() {
    if (pinnedClock()) return *pinnedClock();
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, ms);
}

TDateTime Date() { return DateOf(Now()); }

void SetClockForTesting(TDateTime fixed) { pinnedClock() = fixed; }

void ClearClockForTesting() { pinnedClock().reset(); }

int DayOfWeek(TDateTime value) {
    // 30/12/1899 was a Saturday (7).
    int64_t d = static_cast<int64_t>(std::floor(value));
    int64_t r = ((d % 7) + 7) % 7;  // 0 -> Saturday
    return static_cast<int>((r + 6) % 7) + 1;
}

}  // namespace quelm
