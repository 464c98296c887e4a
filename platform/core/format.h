#pragma once
// Number and date formatting and parsing with the platform's rules, under the
// workstation settings (format_settings.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/datetime.h"

namespace quelm {

class Variant;

// FormatFloat: formats with a pattern of the platform ("#.##", ",0.00",
// "00", ",0.000;- ,0.000", ",0.00;(,0.00)", "###,###,##0.00", "Total:,0",
// "0.00E+00" ...): "#" is an optional digit, "0" a required one, the first "."
// places the decimal separator of the settings (written only when a decimal
// digit follows), "," anywhere asks for thousands separators, "E+00"/"E-00"
// is scientific notation, text between quotes and any other character is
// copied literally. Sections split by ";" are positive;negative;zero: the
// negative section writes no minus of its own, while with the first section a
// negative number gets "-" in front of the whole text. Rounding is half away
// from zero on the value's 15 significant digits. A value that rounds to
// zero is written by the zero section (else the first) without a sign, so
// "#.##" gives "" for 0 and for -0.004. An empty pattern is FloatToStr.
std::string FormatFloat(const std::string& pattern, double value);
// The same pattern applied to an exact decimal given as its plain text
// ("-1234580235802.3580145678", as a Decimal variant holds it), rounded
// half away from zero on all its digits instead of a double's 15. A text
// that is not such a number is formatted as the double it reads as.
std::string FormatDecimal(const std::string& pattern, std::string_view plainText);
// A Decimal value formatted on its digits, any other as FormatFloat(double).
std::string FormatFloat(const std::string& pattern, const Variant& value);

// FormatDateTime: "dd/mm/yyyy hh:mm:ss", "yymmdd", "DD", "YY", "YYYY", "HH:MM",
// "d", "m", "mmm", "mmmm", "ddd", "dddd", "h", "n", "nn", "s", "ss", "zzz",
// "am/pm", "c" (short date then long time when not midnight), "ddddd" (short
// date), "t"/"tt", "/" and ":" give the separators; quoted text is literal.
// "mm" after an hour is minutes. Letters are case-insensitive.
std::string FormatDateTime(const std::string& pattern, TDateTime value);

// General formatting of a double with 15 significant digits, the decimal
// separator of the settings, no thousands separators (FloatToStr); numbers
// of 1E15 and above or below 0,0001 are written "1E20", "1,5E-7". Infinite
// values and NaN give "INF", "-INF", "NAN" (here and in the functions below).
std::string FloatToStr(double value);
// Fixed notation with the given decimals, rounded half away from zero, at
// least one integer digit, no sign when the result is zero
// (ffFixed; FloatToStrF(v, ffFixed, 20, d)).
std::string FloatToStrFixed(double value, int decimals);
// Fixed notation with thousands separators (ffNumber).
std::string FloatToStrNumber(double value, int decimals);
// A currency value (four decimals at most) in general notation: 10,1235, 3.
std::string CurrToStr(double value);
std::string IntToStr(int64_t value);

// Parsing text to a number with the workstation decimal separator (after
// trimming blanks). StrToFloat raises EConvertError with the platform's text
// ("'abc' is not a valid floating point value").
double StrToFloat(const std::string& text);
double StrToFloatDef(const std::string& text, double def);
std::optional<double> TryStrToFloat(const std::string& text);
// Integers: leading blanks, a sign, decimal digits or hexadecimal after "$" or
// "0x"; nothing may follow. StrToInt raises EConvertError "'x' is not a valid
// integer value" (also when out of the 64-bit range).
int64_t StrToInt(const std::string& text);
int64_t StrToIntDef(const std::string& text, int64_t def);
std::optional<int64_t> TryStrToInt(const std::string& text);

// Dates as text with the settings: DateToStr (short date), TimeToStr (long
// time), DateTimeToStr (short date, plus long time when not midnight).
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value);
// Reads a date in the order of the short date format, split by the date
// separator: day and month alone take the current year; a year of one or two
// digits lies within fifty years of the current one. StrToDate raises
// EConvertError "'x' is not a valid date" on failure (also for a time after
// the date); StrToDateTime also reads an optional time "h:m[:s[.zzz]]" with an
// optional AM/PM after the date, or a time alone, and raises "'x' is not a
// valid date and time".
TDateTime StrToDate(const std::string& text);
TDateTime StrToDateTime(const std::string& text);
std::optional<TDateTime> TryStrToDateTime(const std::string& text);

// Boolean texts: BoolToStr gives "True"/"False" (or "-1"/"0" with useBoolStrs=false).
std::string BoolToStr(bool value, bool useBoolStrs = true);
// "True"/"False" (any case), or a number (0 false, other true); EConvertError otherwise.
bool StrToBool(const std::string& text);

}  // namespace quelm
