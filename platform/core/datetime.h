#pragma once
// TDateTime: a date and time as days since 30/12/1899 00:00 (a double).
// The integral part is the date, the fraction the time of day; 0 is
// 30/12/1899 00:00. Negative values are dates before that day, with the
// fraction still counting forward as the time of day (the platform's rule).
#include <cstdint>

namespace quelm {

using TDateTime = double;

struct DateParts {
    int year = 1899, month = 12, day = 30;
};
struct TimeParts {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// True when year/month/day is a real calendar date (years 1..9999).
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second, int millisecond);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Encodes a date (midnight); throws EConvertError when the date is invalid.
TDateTime EncodeDate(int year, int month, int day);
// Encodes a time of day as a fraction; throws EConvertError when invalid.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
// Splits a value into its calendar date and its time of day (rounded to the
// millisecond).
DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);

// The date part (midnight of the same day) and the time-of-day part.
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

// The workstation clock: now, today at midnight. Tests may pin the clock with
// SetClockForTesting (a value of nullopt-equivalent: call ClearClockForTesting).
TDateTime Now();
TDateTime Date();
void SetClockForTesting(TDateTime fixed);
void ClearClockForTesting();

// Day of the week, 1 = Sunday ... 7 = Saturday (the platform's numbering).
int DayOfWeek(TDateTime value);

}  // namespace quelm
