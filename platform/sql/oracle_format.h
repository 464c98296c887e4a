#pragma once
// Oracle's conversions between numbers, dates and text: TO_CHAR and TO_NUMBER
// number format models, TO_CHAR and TO_DATE date format models, the default
// number text, and ROUND/TRUNC of numbers and dates. Dates are TDateTime
// values (days since 30/12/1899). Errors are Oracle-style EDatabaseError.
#include <cstdint>
#include <string>

#include "platform/core/datetime.h"
#include "platform/sql/database.h"
#include "platform/sql/oracle_number.h"

namespace quelm::sql {

// The number's text without a format (TO_CHAR(n), implicit conversion):
// "12,5", ",5", "-,5" with the decimal character of the settings; every
// digit of a wide number.
std::string numberText(double value, const NlsSettings& nls);
std::string numberText(const OracleNumber& n, const NlsSettings& nls);

// TO_CHAR(n, format): Oracle's number format model (9 0 G D , . S MI PR $ FM
// B, and EEEE for scientific notation: "9.99EEEE" gives " 1.23E+02").
// Overflow gives "#" characters. ORA-01481 for an unknown model. A wide
// number is rounded on its exact digits.
std::string formatNumber(double value, const std::string& format, const NlsSettings& nls);
std::string formatNumber(const OracleNumber& n, const std::string& format, const NlsSettings& nls);

// TO_NUMBER(text[, format]): the exact number (oracle_number.h), an integer
// when it is whole and within 64 bits. ORA-01722 when the text is not a
// number (an exponent is read without a format or with an EEEE one),
// ORA-01426 when it is 1E126 or more in magnitude.
OracleNumber parseNumber(const std::string& text, const std::string* format, const NlsSettings& nls);

// Dates in the database count forward from 30/12/1899: the day is
// floor(value) and the time of day value - floor(value), so that date
// arithmetic holds before that day too. The platform's TDateTime keeps the
// time as the size of the fraction there (-1.25 is 29/12/1899 06:00). These
// convert a value between the two; they agree from 30/12/1899 on.
TDateTime platformDate(double stored);
double storedDate(TDateTime value);
// The stored date unchanged; ORA-01841 unless it lies in the years 1 to 9999.
double checkedStoredDate(double stored);
// The stored date as a DATE column keeps it: its day and the whole seconds
// of its time of day (the time counts forward from the day's start, also
// before 1899).
double wholeSecondsDate(double stored);

// The functions below take and give stored dates.

// TO_CHAR(date, format); ORA-01821 for an unknown format element.
std::string formatDate(TDateTime value, const std::string& format, const NlsSettings& nls);

// TO_DATE(text, format); now supplies the default year and month.
TDateTime parseDate(const std::string& text, const std::string& format, const NlsSettings& nls,
                    TDateTime now);

// TRUNC/ROUND of a date to a format unit (DD, MM, YYYY, HH, MI, Q, D, IW...).
TDateTime truncDate(TDateTime value, const std::string& format);
TDateTime roundDate(TDateTime value, const std::string& format);

// ROUND (half away from zero) and TRUNC of a number to digits decimals
// (negative digits round to tens, hundreds...), free of binary noise.
double roundNumber(double value, int digits);
double truncNumber(double value, int digits);

// ADD_MONTHS, LAST_DAY.
TDateTime addMonths(TDateTime value, int months);
TDateTime lastDay(TDateTime value);
// MONTHS_BETWEEN(a, b): whole when the two are the same day of their months
// or both the last day of theirs, else the months between them with the
// difference of their days and times of day over a month of 31 days,
// exactly to 38 digits (1 + 1/31 is 1.0322580645161290322580645161290322581).
OracleNumber monthsBetween(TDateTime a, TDateTime b);

// The NLS_NUMERIC_CHARACTERS of a TO_CHAR/TO_NUMBER nls parameter text
// ("NLS_NUMERIC_CHARACTERS=,." or with quotes) applied over nls.
NlsSettings withNlsParameter(const NlsSettings& nls, const std::string& parameter);

}  // namespace quelm::sql
