#pragma once
// Number and date formatting and parsing with the platform's rules, under the
// workstation settings (format_settings.h).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/datetime.h"

namespace quelm {

// FormatFloat: formats with a pattern of the platform ("#.##", ",0.00",
// "00", ",0.000;- ,0.000", ",0.00;(,0.00)", "###,###,##0.00", "Total:,0",
// "0.00E+00" ...). Sections split by ";" are positive;negative;zero. Rounding
// is half away from zero. "," anywhere in the digits asks for thousands
// separators; text between quotes and other characters are copied literally.
std::string FormatFloat(const std::string& pattern, double value);

// FormatDateTime: "dd/mm/yyyy hh:mm:ss", "yymmdd", "DD", "YY", "YYYY", "HH:MM",
// "d", "m", "mmm", "mmmm", "ddd", "dddd", "h", "n", "nn", "s", "ss", "zzz",
// "am/pm", "c" (short date then long time when not midnight), "ddddd" (short
// date), "t"/"tt", "/" and ":" give the separators; quoted text is literal.
// "mm" after an hour is minutes. Letters are case-insensitive.
std::string FormatDateTime(const std::string& pattern, TDateTime value);

// General formatting of a double with 15 significant digits, the decimal
// separator of the settings, no thousands separators (FloatToStr).
std::string FloatToStr(double value);
// Fixed notation with the given decimals (ffFixed; FloatToStrF(v, ffFixed, 20, d)).
std::string FloatToStrFixed(double value, int decimals);
// Fixed notation with thousands separators (ffNumber).
std::string FloatToStrNumber(double value, int decimals);
std::string CurrToStr(double value);
std::string IntToStr(int64_t value);

// Parsing text to a number with the workstation decimal separator (after
// trimming blanks). StrToFloat raises EConvertError with the platform's text
// ("'abc' is not a valid floating point value").
double StrToFloat(const std::string& text);
double StrToFloatDef(const std::string& text, double def);
std::optional<double> TryStrToFloat(const std::string& text);
int64_t StrToInt(const std::string& text);  // EConvertError "'x' is not a valid integer value"
int64_t StrToIntDef(const std::string& text, int64_t def);
std::optional<int64_t> TryStrToInt(const std::string& text);

// Dates as text with the settings: DateToStr (short date), TimeToStr (long
// time), DateTimeToStr (short date, plus long time when not midnight).
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value);
// Reads a date (and an optional time) in the short date order; EConvertError
// "'x' is not a valid date" on failure.
TDateTime StrToDate(const std::string& text);
TDateTime StrToDateTime(const std::string& text);
std::optional<TDateTime> TryStrToDateTime(const std::string& text);

// Boolean texts: BoolToStr gives "True"/"False" (or "-1"/"0" with useBoolStrs=false).
std::string BoolToStr(bool value, bool useBoolStrs = true);
// "True"/"False" (any case), or a number (0 false, other true); EConvertError otherwise.
bool StrToBool(const std::string& text);

}  // namespace quelm
