/*
 * Converts numbers, dates, times and booleans to display text and back, with separators, names and
 * default patterns taken from formatSettings(). On the way out a double passes through toDecimal
 * into DecimalDigits, is rounded there in decimal, and is then written by renderFixed or by the
 * pattern sections of formatDigits; FormatDecimal enters that path from text, with no double in
 * between. Dates go through formatDateTimeInto, which calls itself for the patterns held in the
 * settings. On the way in, the scan and TryStrTo functions report bad text as nullopt, and the
 * StrTo functions turn that into EConvertError or a default.
 */
#include "platform/core/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/core/format_settings.h"
#include "platform/core/text.h"
#include "platform/core/variant.h"

namespace quelm {
namespace {

// Significant digits kept when a double is turned into decimal digits.
constexpr int kDoublePrecision = 15;

// A number as decimal digits: value = 0.d1d2d3... x 10^exponent. No leading
// or trailing zeros in digits; empty digits is zero (never negative).
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    // Place of the decimal point counted from the front of digits: 1234.5 is "12345" with 4, and
    // 0.05 is "5" with -1.
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
    // The digit at the given position counted from the first significant one;
    // '0' outside the stored digits.
    char at(int index) const {
        // Callers rely on indexes outside the text: 1200 is stored as "12" with exponent 4, so
        // indexes 2 and 3 give its last zeros, and 0.05 asks for index -1 to get the zero after
        // the point.
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

// Restores the form DecimalDigits promises after digits were read or cut. Dropping trailing zeros
// leaves the exponent as it is, because it counts from the front. A number left without digits
// loses its sign, which keeps "-0" out of the results.
void normalize(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) {
        d.negative = false;
        d.exponent = 0;
    }
}

DecimalDigits toDecimal(double value, int precision) {
    DecimalDigits d;
    // NaN and the infinities come back as zero too, so callers test std::isfinite first.
    if (value == 0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    char buffer[64];
    // With precision 15, 1234.5 prints as "1.23450000000000e+03". The loop below takes the digits
    // and skips the decimal mark, whichever character the C locale uses for it.
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p))) d.digits += *p;
    // The printed exponent counts from behind the first digit, DecimalDigits from before it, hence
    // the + 1: "e+03" becomes 4 for 1234.5.
    d.exponent = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    size_t firstNonZero = d.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) d.digits.clear();
    normalize(d);
    return d;
}

// Keeps `keep` significant digits, rounding half away from zero.
void roundDigits(DecimalDigits& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies too far below the last kept place to round it up: 0.06 to a whole
    // number has exponent -1, so keep is -1 and the result is zero.
    if (keep < 0) {
        d.digits.clear();
        normalize(d);
        return;
    }
    // keep can be 0 here, when the first digit alone decides: for 0.6 to a whole number it is '6',
    // and the carry below makes the result 1.
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
        // The kept digits were all nines, or there were none, so the carry opens a new place in
        // front: 9.96 to one decimal keeps "99", which becomes "1" with exponent 2, that is 10.
        if (d.digits.empty()) {
            d.digits = "1";
            ++d.exponent;
        } else {
            ++d.digits.back();
        }
    }
    normalize(d);
}

// Rounds to a number of decimals (digits after the decimal point).
DecimalDigits toDecimalRounded(double value, int decimals) {
    // Rounding works on the 15 decimal digits, not on the binary value, so 1.005 to two decimals
    // gives 1.01 although the nearest double lies slightly below 1.005. The second call counts
    // digits from the front, so the exponent is added: 1 + 2 keeps three.
    DecimalDigits d = toDecimal(value, kDoublePrecision);
    roundDigits(d, d.exponent + decimals);
    return d;
}

// Called after a digit is written, with that digit's place counted from 1 at the units. Places 4,
// 7, 10 and so on are followed by a separator: 1234567 gets one after the 1 and one after the 4. A
// separator of '\0' turns grouping off.
void appendThousands(std::string& out, int positionFromRight, bool thousands) {
    char sep = formatSettings().thousandSeparator;
    if (thousands && sep != '\0' && positionFromRight > 1 && (positionFromRight - 1) % 3 == 0)
        out += sep;
}

// Fixed notation: integer digits (at least "0"), then `decimals` decimals.
std::string renderFixed(const DecimalDigits& d, int decimals, bool thousands) {
    std::string out;
    if (d.negative) out += '-';
    // An exponent of 0 or less means there is no integer part, and the single "0" is written
    // instead.
    int intDigits = d.exponent > 0 ? d.exponent : 0;
    if (intDigits == 0) out += '0';
    for (int p = intDigits; p >= 1; --p) {
        out += d.at(intDigits - p);
        appendThousands(out, p, thousands);
    }
    if (decimals > 0) {
        out += formatSettings().decimalSeparator;
        // For 0.05 the first index is -1, so at() supplies the zero before the 5. Behind the
        // stored digits it supplies the zeros that fill up the requested decimals.
        for (int j = 0; j < decimals; ++j) out += d.at(d.exponent + j);
    }
    return out;
}

std::string nonFiniteText(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// ---- FormatFloat ---------------------------------------------------------

std::vector<std::string> splitSections(const std::string& pattern) {
    // There is at least one section, even for an empty pattern. Quotes stay in the text, because
    // analyse and applySection must recognise quoted characters again; a ';' inside quotes does
    // not split.
    std::vector<std::string> sections(1);
    char quote = 0;
    for (char c : pattern) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

// An E or e without a sign behind it is ordinary text and is copied as such.
bool isExponentMark(const std::string& s, size_t i) {
    return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

// The counts of a whole section, taken before any output: which digit the first placeholder gets
// depends on how many placeholders follow it.
struct SectionLayout {
    int intPlaceholders = 0;
    int requiredIntDigits = 0;  // from the first '0' before the point
    int fracPlaceholders = 0;
    int requiredFracDigits = 0;  // up to the last '0' after the point
    bool thousands = false;
    bool scientific = false;
};

// Counts placeholders outside quotes. "#,##0.00#" gives four integer places with one required,
// three decimals with two required, and grouping.
SectionLayout analyse(const std::string& section) {
    SectionLayout layout;
    int firstIntZero = -1;
    bool afterPoint = false;
    char quote = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '#' || c == '0') {
            if (afterPoint) {
                ++layout.fracPlaceholders;
                if (c == '0') layout.requiredFracDigits = layout.fracPlaceholders;
            } else {
                if (c == '0' && firstIntZero < 0) firstIntZero = layout.intPlaceholders;
                ++layout.intPlaceholders;
            }
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            layout.thousands = true;
        } else if (isExponentMark(section, i)) {
            layout.scientific = true;
            // The zeros behind the mark set the width of the exponent and must not be counted as
            // decimals.
            break;
        }
    }
    // A '#' to the right of the first '0' is required as well: "#0##" has its first zero at index
    // 1 of four places, so three digits are written at least.
    if (firstIntZero >= 0) layout.requiredIntDigits = layout.intPlaceholders - firstIntZero;
    return layout;
}

// Takes the number by value, so the caller keeps the unrounded one. In scientific notation the
// placeholders on both sides of the point together are the significant digits: "0.00E+00" keeps
// three, which makes 12345 into "123". Without placeholders one digit is kept.
DecimalDigits roundFor(const SectionLayout& layout, DecimalDigits d) {
    if (layout.scientific) {
        int significant = layout.intPlaceholders + layout.fracPlaceholders;
        roundDigits(d, significant > 0 ? significant : 1);
    } else {
        roundDigits(d, d.exponent + layout.fracPlaceholders);
    }
    return d;
}

// Writes a section for an already rounded number (sign handled by the caller).
std::string applySection(const std::string& section, const SectionLayout& layout,
                         const DecimalDigits& number) {
    const FormatSettings& fs = formatSettings();
    DecimalDigits d = number;
    int exponentShown = 0;
    if (layout.scientific && !d.isZero()) {
        // Moves the point so that the integer placeholders are exactly filled: 12345 in "0.00E+00"
        // has exponent 5 and one place, so the exponent shown is 4 and the digits read 1.23. Zero
        // is left out and shows exponent 0.
        exponentShown = d.exponent - layout.intPlaceholders;
        d.exponent = layout.intPlaceholders;
    }
    const int intDigits = d.exponent > 0 ? d.exponent : 0;
    // Decimals the number really has: 0.05 is one digit with exponent -1, which makes two.
    const int significantFrac = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    // Optional places are filled as far as there are digits, required ones in any case: 1.5 in
    // "0.00##" has one decimal, but two are required, so it becomes 1.50.
    const int fracShown =
        std::max(std::min(significantFrac, layout.fracPlaceholders), layout.requiredFracDigits);

    std::string out;
    int intSeen = 0, fracSeen = 0;
    bool afterPoint = false;
    auto emitLeadingDigits = [&] {
        // Integer digits beyond the placeholders go before the first one.
        for (int p = intDigits; p > layout.intPlaceholders; --p) {
            // For 12345 in "0.0", p runs from 5 down to 2 and writes 1234; the placeholder then
            // writes the 5. No integer digit is lost when a pattern is too narrow.
            out += d.at(intDigits - p);
            appendThousands(out, p, layout.thousands);
        }
    };
    char quote = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out += c;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if ((c == '#' || c == '0') && !afterPoint) {
            if (intSeen == 0) emitLeadingDigits();
            // The place this placeholder stands for, 1 being the units. Text between placeholders
            // keeps its position, so "000-0000" writes 5551234 as 555-1234.
            int p = layout.intPlaceholders - intSeen;
            ++intSeen;
            if (p <= intDigits) {
                out += d.at(intDigits - p);
            } else if (p <= layout.requiredIntDigits) {
                out += '0';
            } else {
                // An unused '#' skips the separator along with the digit, so 12 in "#,##0" is
                // written as 12 and not with a separator in front.
                continue;
            }
            appendThousands(out, p, layout.thousands);
        } else if ((c == '#' || c == '0') && afterPoint) {
            ++fracSeen;
            if (fracSeen <= fracShown) out += d.at(d.exponent + fracSeen - 1);
        } else if (c == '.') {
            if (afterPoint) continue;
            // A pattern such as ".00" has no integer placeholder to bring out the integer digits,
            // so the point does it: 12.5 becomes 12.50.
            if (intSeen == 0) emitLeadingDigits();
            afterPoint = true;
            // Without decimals to show the point goes too: 3 in "0.##" is written as 3.
            if (fracShown > 0) out += fs.decimalSeparator;
        } else if (c == ',') {
            // Grouping is a property of the whole section.
        } else if (isExponentMark(section, i)) {
            out += c;
            bool negativeExponent = exponentShown < 0;
            // "E+" writes the sign in both cases, "E-" just for a negative exponent.
            if (section[i + 1] == '+' || negativeExponent) out += negativeExponent ? '-' : '+';
            i += 2;
            int minDigits = 0;
            // Up to four zeros give the least number of exponent digits: an exponent of 4 in
            // "E+00" is written as +04. A longer exponent is written in full.
            while (i < section.size() && section[i] == '0' && minDigits < 4) {
                ++minDigits;
                ++i;
            }
            std::string digits = std::to_string(std::abs(exponentShown));
            if (static_cast<int>(digits.size()) < minDigits)
                digits.insert(0, minDigits - digits.size(), '0');
            out += digits;
            // The loop's own ++i follows, so step back to the last character used here.
            --i;
        } else {
            out += c;
        }
    }
    return out;
}

// ---- FormatDateTime ------------------------------------------------------

std::string pad(int value, int width) {
    // A value with more digits than width is kept whole.
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), '0');
    return s;
}

bool startsWithNoCase(std::string_view s, size_t at, std::string_view prefix) {
    // at must not exceed s.size(), or the unsigned subtraction wraps around. Being at the end is
    // allowed and matches an empty prefix alone.
    if (s.size() - at < prefix.size()) return false;
    for (size_t k = 0; k < prefix.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(s[at + k])) !=
            std::toupper(static_cast<unsigned char>(prefix[k])))
            return false;
    return true;
}

// Looks through the whole pattern before anything is written, because the hour usually stands in
// front of the marker that changes it. Quoted markers do not count.
bool usesTwelveHourClock(const std::string& pattern) {
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (startsWithNoCase(pattern, i, "am/pm") || startsWithNoCase(pattern, i, "a/p") ||
                   startsWithNoCase(pattern, i, "ampm")) {
            return true;
        }
    }
    return false;
}

void formatDateTimeInto(std::string& out, const std::string& pattern, TDateTime value, int depth) {
    // Patterns from the settings may contain tokens that refer to the settings again, such as
    // "ddddd" inside the short date format. The limit ends such a circle: the caller's pattern is
    // level 0, two nested levels are written, and deeper ones add nothing.
    if (depth > 2) return;
    const FormatSettings& fs = formatSettings();
    const DateParts date = DecodeDate(value);
    const TimeParts time = DecodeTime(value);
    // Decided per pattern, so a nested time format follows its own marker and not that of the
    // pattern around it.
    const bool twelveHour = usesTwelveHourClock(pattern);
    char lastToken = 0;
    size_t i = 0;
    auto runLength = [&](char upper) {
        size_t n = 0;
        while (i + n < pattern.size() &&
               std::toupper(static_cast<unsigned char>(pattern[i + n])) == upper)
            ++n;
        return static_cast<int>(n);
    };
    while (i < pattern.size()) {
        char c = pattern[i];
        char token = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        bool letter = token >= 'A' && token <= 'Z';
        char original = token;
        if (letter) {
            // An M whose preceding letter token is H means minutes, so "hh:mm" works as well as
            // "hh:nn". Separators and quoted text do not update lastToken and may stand between
            // the two. After the minutes lastToken is 'N', so a later M is the month again.
            if (token == 'M' && lastToken == 'H') token = 'N';
            lastToken = token;
        }
        switch (token) {
            case 'Y': {
                int n = runLength('Y');
                // One or two letters give two digits, three or more give at least four: 2007
                // becomes 07 or 2007.
                out += n <= 2 ? pad(date.year % 100, 2) : pad(date.year, 4);
                i += n;
                break;
            }
            case 'M': {
                int n = runLength('M');
                if (n == 1)
                    out += std::to_string(date.month);
                else if (n == 2)
                    out += pad(date.month, 2);
                else if (n == 3)
                    out += fs.shortMonthNames[date.month - 1];
                else
                    out += fs.longMonthNames[date.month - 1];
                i += n;
                break;
            }
            case 'D': {
                int n = runLength('D');
                // The result serves as an index into the day names, which start at 0.
                int weekday = DayOfWeek(value) - 1;
                if (n == 1)
                    out += std::to_string(date.day);
                else if (n == 2)
                    out += pad(date.day, 2);
                else if (n == 3)
                    out += fs.shortDayNames[weekday];
                else if (n == 4)
                    out += fs.longDayNames[weekday];
                else if (n == 5)
                    formatDateTimeInto(out, fs.shortDateFormat, value, depth + 1);
                else
                    formatDateTimeInto(out, fs.longDateFormat, value, depth + 1);
                i += n;
                break;
            }
            case 'H': {
                int n = runLength('H');
                int hour = time.hour;
                if (twelveHour) {
                    // Midnight and noon both leave 0 and are shown as 12; 13 becomes 1.
                    hour %= 12;
                    if (hour == 0) hour = 12;
                }
                out += n == 1 ? std::to_string(hour) : pad(hour, 2);
                i += n;
                break;
            }
            case 'N': {
                // The run is counted with the letter in the pattern, which is M when the token was
                // turned into N above. Counting N there would give 0, and i would not advance.
                int n = runLength(original);
                out += n == 1 ? std::to_string(time.minute) : pad(time.minute, 2);
                i += n;
                break;
            }
            case 'S': {
                int n = runLength('S');
                out += n == 1 ? std::to_string(time.second) : pad(time.second, 2);
                i += n;
                break;
            }
            case 'Z': {
                int n = runLength('Z');
                out += n == 1 ? std::to_string(time.millisecond) : pad(time.millisecond, 3);
                i += n;
                break;
            }
            case 'T': {
                int n = runLength('T');
                formatDateTimeInto(out, n == 1 ? fs.shortTimeFormat : fs.longTimeFormat, value,
                                   depth + 1);
                i += n;
                break;
            }
            case 'C': {
                formatDateTimeInto(out, fs.shortDateFormat, value, depth + 1);
                // At exactly midnight the time is left out and the date stands alone.
                if (TimeOf(value) != 0) {
                    out += ' ';
                    formatDateTimeInto(out, fs.longTimeFormat, value, depth + 1);
                }
                ++i;
                break;
            }
            case 'A': {
                bool pm = time.hour >= 12;
                if (startsWithNoCase(pattern, i, "am/pm")) {
                    // The text is copied from the pattern and so keeps its case: "am/pm" gives pm,
                    // "AM/PM" gives PM. The offset 3 skips "am/".
                    out.append(pattern, i + (pm ? 3 : 0), 2);
                    i += 5;
                } else if (startsWithNoCase(pattern, i, "a/p")) {
                    out += pattern[i + (pm ? 2 : 0)];
                    i += 3;
                } else if (startsWithNoCase(pattern, i, "ampm")) {
                    // This form takes its words from the settings, and AM or PM when those are
                    // empty.
                    const std::string& word = pm ? fs.timePMString : fs.timeAMString;
                    out += word.empty() ? (pm ? "PM" : "AM") : word;
                    i += 4;
                } else {
                    out += c;
                    ++i;
                }
                break;
            }
            case '/':
                out += fs.dateSeparator;
                ++i;
                break;
            case ':':
                out += fs.timeSeparator;
                ++i;
                break;
            case '\'':
            case '"': {
                size_t end = pattern.find(c, i + 1);
                // A quote that is not closed runs to the end of the pattern. i then ends up behind
                // the end, which the loop condition allows for.
                if (end == std::string::npos) end = pattern.size();
                out.append(pattern, i + 1, end - i - 1);
                i = end + 1;
                break;
            }
            default:
                out += c;
                ++i;
                break;
        }
    }
}

// ---- parsing -------------------------------------------------------------

std::string convertError(const std::string& text, const char* what) {
    return "'" + text + "' is not a valid " + what;
}

// Reads an unsigned decimal run; returns the number of digits read.
int readNumber(const std::string& s, size_t& i, int& value) {
    int n = 0;
    value = 0;
    // Nine digits at most, so value stays below 1000000000 and fits an int. Further digits remain
    // unread, and the caller's next check meets them.
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && n < 9) {
        value = value * 10 + (s[i] - '0');
        ++i;
        ++n;
    }
    return n;
}

void skipBlanks(const std::string& s, size_t& i) {
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
}

// The order of day, month and year in the short date format ("DMY", "MDY", "YMD").
std::string dateOrder() {
    // Takes the letters in the order they first appear: "yyyy-mm-dd" gives "YMD". A format lacking
    // one of the three falls back to "DMY".
    std::string order;
    for (char c : formatSettings().shortDateFormat) {
        char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if ((u == 'D' || u == 'M' || u == 'Y') && order.find(u) == std::string::npos) order += u;
    }
    return order.size() == 3 ? order : "DMY";
}

int expandTwoDigitYear(int year) {
    // Within fifty years of the current year, as the platform's century window.
    int currentYear = DecodeDate(Date()).year;
    // With 2025 as the current year the threshold is 1975: 75 stays 1975, while 74 gives 1974,
    // lies below the threshold and becomes 2074.
    int threshold = currentYear - 50;
    int result = (threshold / 100) * 100 + year;
    if (result < threshold) result += 100;
    return result;
}

// Reads two or three numbers and leaves i behind them for the caller to go on from. i moves even
// when nullopt is returned, so a caller that wants to try another reading must reset it.
std::optional<TDateTime> scanDate(const std::string& s, size_t& i) {
    const char sep = formatSettings().dateSeparator;
    int values[3] = {0, 0, 0};
    int lengths[3] = {0, 0, 0};
    int count = 0;
    skipBlanks(s, i);
    while (count < 3) {
        size_t start = i;
        lengths[count] = readNumber(s, i, values[count]);
        if (lengths[count] == 0) {
            i = start;
            break;
        }
        ++count;
        // A separator behind the second number is consumed even if no year follows; the next round
        // then finds no number and the date counts as day and month.
        if (count < 3 && i < s.size() && s[i] == sep) {
            ++i;
        } else {
            break;
        }
    }
    if (count < 2) return std::nullopt;
    std::string order = dateOrder();
    int year = 0, month = 0, day = 0, yearLength = 4;
    if (count == 2) {
        std::string withoutYear;
        for (char c : order)
            if (c != 'Y') withoutYear += c;
        // Without a year the current one is used, and the two numbers follow the order of day and
        // month in the short date format.
        year = DecodeDate(Date()).year;
        for (int k = 0; k < 2; ++k) (withoutYear[k] == 'D' ? day : month) = values[k];
    } else {
        for (int k = 0; k < 3; ++k) {
            if (order[k] == 'D') day = values[k];
            if (order[k] == 'M') month = values[k];
            if (order[k] == 'Y') {
                year = values[k];
                yearLength = lengths[k];
            }
        }
        // The number of digits typed decides, not the value: "25" is expanded, "0025" remains the
        // year 25.
        if (yearLength <= 2) year = expandTwoDigitYear(year);
    }
    if (!IsValidDate(year, month, day)) return std::nullopt;
    return EncodeDate(year, month, day);
}

// Accepts hour and minute with optional seconds and fraction, or an hour alone when an AM or PM
// marker follows. Like scanDate it moves i even on failure.
std::optional<TDateTime> scanTime(const std::string& s, size_t& i) {
    const FormatSettings& fs = formatSettings();
    skipBlanks(s, i);
    int hour = 0, minute = 0, second = 0, millisecond = 0, v = 0;
    if (readNumber(s, i, hour) == 0) return std::nullopt;
    bool hasMinutes = false;
    if (i < s.size() && s[i] == fs.timeSeparator) {
        ++i;
        if (readNumber(s, i, minute) == 0) return std::nullopt;
        hasMinutes = true;
        if (i < s.size() && s[i] == fs.timeSeparator) {
            ++i;
            if (readNumber(s, i, second) == 0) return std::nullopt;
            // A '.' is accepted here whatever the decimal separator is.
            if (i < s.size() && (s[i] == '.' || s[i] == fs.decimalSeparator)) {
                ++i;
                size_t start = i;
                if (readNumber(s, i, v) == 0) return std::nullopt;
                // Brings the fraction to three digits, since its length gives its meaning: ".5" is
                // 500 milliseconds, and ".1234" is cut to 123 without rounding.
                int digits = static_cast<int>(i - start);
                while (digits < 3) {
                    v *= 10;
                    ++digits;
                }
                while (digits > 3) {
                    v /= 10;
                    --digits;
                }
                millisecond = v;
            }
        }
    }
    // Looks ahead with a copy, so that i stays directly behind the number when no marker follows.
    size_t j = i;
    skipBlanks(s, j);
    bool am = startsWithNoCase(s, j, "AM") ||
              (!fs.timeAMString.empty() && startsWithNoCase(s, j, fs.timeAMString));
    bool pm = startsWithNoCase(s, j, "PM") ||
              (!fs.timePMString.empty() && startsWithNoCase(s, j, fs.timePMString));
    if (am || pm) {
        // A marker needs an hour from 1 to 12. The remainder turns 12 into 0 first, so 12 AM is
        // hour 0 and 12 PM is hour 12.
        if (hour < 1 || hour > 12) return std::nullopt;
        hour %= 12;
        if (pm) hour += 12;
        i = j + 2;
    } else if (!hasMinutes) {
        // A lone number is not taken as a time.
        return std::nullopt;
    }
    if (!IsValidTime(hour, minute, second, millisecond)) return std::nullopt;
    return EncodeTime(hour, minute, second, millisecond);
}

// i is a copy, so the caller's position is unchanged after the test.
bool atEnd(const std::string& s, size_t i) {
    skipBlanks(s, i);
    return i >= s.size();
}

// FormatFloat's sections applied to a number given as its decimal digits;
// general text (the fallback beyond 18 integer digits) from fallback.
template <typename GeneralText>
std::string formatDigits(const std::string& pattern, const DecimalDigits& value, GeneralText fallback) {
    // Sections are for positive, negative and zero numbers in this order; a missing or empty
    // second or third one leaves the first in charge.
    const std::vector<std::string> sections = splitSections(pattern);
    auto usable = [&](size_t index) { return index < sections.size() && !sections[index].empty(); };

    size_t index = 0;
    if (value.negative && usable(1)) index = 1;
    if (value.isZero() && usable(2)) index = 2;
    SectionLayout layout = analyse(sections[index]);
    DecimalDigits number = roundFor(layout, value);
    // Rounding comes before the final choice: -0.004 in "0.00;(0.00)" starts in the second
    // section, rounds to zero and is written by the first as 0.00, without brackets.
    if (number.isZero() && index != 2) {
        // A value that rounds to zero is written as zero, without a sign.
        index = usable(2) ? 2 : 0;
        layout = analyse(sections[index]);
        number = DecimalDigits{};
    }
    if (!layout.scientific && number.exponent > 18) return fallback();
    std::string out;
    // The negative section has to show the sign itself, by brackets for example, so a minus is
    // added just for the first one.
    if (index == 0 && number.negative) out += '-';
    out += applySection(sections[index], layout, number);
    return out;
}

// The digits of a plain decimal text ("-1234567890.12345678"); nullopt for
// any other text.
std::optional<DecimalDigits> digitsOfPlainText(std::string_view text) {
    // Accepts an optional '-', digits and one '.', with at least one digit. A '+', blanks or an
    // exponent give nullopt. "0.00123" becomes "123" with exponent -2, and "100" becomes "1" with
    // exponent 3.
    DecimalDigits d;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    int integerDigits = 0;
    bool point = false, anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        anyDigit = true;
        if (d.digits.empty() && c == '0') {
            // A leading zero: before the point it counts for nothing, after
            // it moves the first significant digit one place down.
            if (point) --d.exponent;
            continue;
        }
        d.digits += c;
        if (!point) ++integerDigits;
    }
    if (!anyDigit) return std::nullopt;
    // Leading zeros were not counted, so "0012.5" has two integer digits and exponent 2. Without
    // integer digits the exponent counted down in the loop stays.
    if (!d.digits.empty() && integerDigits > 0) d.exponent = integerDigits;
    normalize(d);
    return d;
}

}  // namespace

std::string FormatFloat(const std::string& pattern, double value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    if (pattern.empty()) return FloatToStr(value);
    // The double is limited to 15 significant digits here, and the general text steps in for
    // numbers too long for the pattern.
    return formatDigits(pattern, toDecimal(value, kDoublePrecision), [value] { return FloatToStr(value); });
}

std::string FormatDecimal(const std::string& pattern, std::string_view plainText) {
    // The digits are taken from the text as they are, so all 18 of 1234567890.12345678 reach the
    // rounding, where a double would keep 15.
    const std::optional<DecimalDigits> digits = digitsOfPlainText(plainText);
    auto approximate = [plainText] { return std::strtod(std::string(plainText).c_str(), nullptr); };
    // Text that is not plain, or an empty pattern, goes the way of a double and so has its
    // precision.
    if (!digits || pattern.empty()) return FormatFloat(pattern, approximate());
    return formatDigits(pattern, *digits, [&approximate] { return FloatToStr(approximate()); });
}

std::string FormatFloat(const std::string& pattern, const Variant& value) {
    // A Decimal is passed on as text to keep its digits; the other types are converted to double.
    if (value.type() == VarType::Decimal) return FormatDecimal(pattern, value.decimalText());
    return FormatFloat(pattern, value.toDouble());
}

std::string FormatDateTime(const std::string& pattern, TDateTime value) {
    std::string out;
    formatDateTimeInto(out, pattern, value, 0);
    return out;
}

std::string FloatToStr(double value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    // Fifteen digits hide binary noise: 0.1 + 0.2 is written as 0.3.
    DecimalDigits d = toDecimal(value, kDoublePrecision);
    if (d.isZero()) return "0";
    const char decimal = formatSettings().decimalSeparator;
    std::string out = d.negative ? "-" : "";
    // Plain notation covers up to 15 integer digits and down to 0.0001, which has exponent -3.
    // Beyond that, 0.00001 is written as 1E-5 and 10 to the 15th as 1E15; the - 1 is there because
    // one digit stands before the point.
    if (d.exponent > kDoublePrecision || d.exponent < -3) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += decimal;
            out.append(d.digits, 1, std::string::npos);
        }
        out += 'E';
        out += std::to_string(d.exponent - 1);
        return out;
    }
    int significantFrac = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    // The minus is in out already; renderFixed would write a second one.
    d.negative = false;
    return out + renderFixed(d, significantFrac, false);
}

std::string FloatToStrFixed(double value, int decimals) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    // Decimals beyond the 15 significant digits come out as zeros.
    decimals = std::clamp(decimals, 0, 18);
    return renderFixed(toDecimalRounded(value, decimals), decimals, false);
}

std::string FloatToStrNumber(double value, int decimals) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    decimals = std::clamp(decimals, 0, 18);
    return renderFixed(toDecimalRounded(value, decimals), decimals, true);
}

std::string CurrToStr(double value) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    // Rounds to four decimals and then drops trailing zeros: 1.23456 becomes 1.2346, and 12.50
    // becomes 12.5.
    DecimalDigits d = toDecimalRounded(value, 4);
    int significantFrac = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    return renderFixed(d, significantFrac, false);
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::optional<double> TryStrToFloat(const std::string& text) {
    const std::string s = Trim(text);
    const char decimal = formatSettings().decimalSeparator;
    // The text is checked character by character and rebuilt with '.' for strtod. This also
    // refuses forms strtod would take, such as "inf", "nan" and hexadecimal, and a text with
    // thousand separators.
    std::string plain;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    int digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        plain += s[i++];
        ++digits;
    }
    if (i < s.size() && s[i] == decimal) {
        plain += '.';
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            plain += s[i++];
            ++digits;
        }
    }
    // Digits on either side of the decimal separator are enough, so ".5" and "5." pass where '.'
    // is the separator, while a sign or separator alone does not.
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
        int exponentDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            plain += s[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    char* end = nullptr;
    double result = std::strtod(plain.c_str(), &end);
    // A number too large for a double, such as 1E400, becomes infinite in strtod and is refused.
    if (end == nullptr || *end != '\0' || !std::isfinite(result)) return std::nullopt;
    return result;
}

double StrToFloat(const std::string& text) {
    if (auto value = TryStrToFloat(text)) return *value;
    throw EConvertError(convertError(text, "floating point value"));
}

double StrToFloatDef(const std::string& text, double def) {
    return TryStrToFloat(text).value_or(def);
}

std::optional<int64_t> TryStrToInt(const std::string& text) {
    // Blanks may lead but not follow. A sign may stand before the hexadecimal prefix '$' or "0x",
    // so "-$10" is -16.
    size_t i = 0;
    skipBlanks(text, i);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // No digits after the sign or prefix, or an empty text.
    if (i >= text.size()) return std::nullopt;
    uint64_t magnitude = 0;
    // The negative range reaches one further than the positive. Hexadecimal text is held to the
    // same limits, so "$FFFFFFFFFFFFFFFF" is refused and not read as -1.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    for (; i < text.size(); ++i) {
        int digit;
        char c = text[i];
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c)))
            digit = std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        else
            return std::nullopt;
        // The test is turned round so that nothing can overflow. With 922337203685477580 read so
        // far, a digit 7 gives exactly the positive limit and passes; an 8 lowers the quotient by
        // one and is refused.
        if (magnitude > (limit - digit) / base) return std::nullopt;
        magnitude = magnitude * base + digit;
    }
    // The lowest value has no positive counterpart in int64_t, so it cannot be made by negation.
    if (negative) return magnitude == limit ? std::numeric_limits<int64_t>::min()
                                            : -static_cast<int64_t>(magnitude);
    return static_cast<int64_t>(magnitude);
}

int64_t StrToInt(const std::string& text) {
    if (auto value = TryStrToInt(text)) return *value;
    throw EConvertError(convertError(text, "integer value"));
}

int64_t StrToIntDef(const std::string& text, int64_t def) { return TryStrToInt(text).value_or(def); }

// Five d's stand for the short date format of the settings, "tt" below for the long time format,
// and "c" for both, without the time at midnight.
std::string DateToStr(TDateTime value) { return FormatDateTime("ddddd", value); }
std::string TimeToStr(TDateTime value) { return FormatDateTime("tt", value); }
std::string DateTimeToStr(TDateTime value) { return FormatDateTime("c", value); }

TDateTime StrToDate(const std::string& text) {
    size_t i = 0;
    auto date = scanDate(text, i);
    // A time behind the date is an error here; TryStrToDateTime accepts one.
    if (!date || !atEnd(text, i)) throw EConvertError(convertError(text, "date"));
    return *date;
}

// Takes a date, a date and a time, or a time alone. For dates below zero the time is subtracted,
// as the fraction counts away from zero: day -1 at 06:00 is -1.25.
std::optional<TDateTime> TryStrToDateTime(const std::string& text) {
    size_t i = 0;
    if (auto date = scanDate(text, i)) {
        if (atEnd(text, i)) return date;
        auto time = scanTime(text, i);
        if (!time || !atEnd(text, i)) return std::nullopt;
        // Before 30/12/1899 the time still counts forward from midnight.
        return *date < 0 ? *date - *time : *date + *time;
    }
    // The failed date scan may have moved i past the hour, so the time is read from the start
    // again.
    i = 0;
    auto time = scanTime(text, i);
    if (!time || !atEnd(text, i)) return std::nullopt;
    return time;
}

TDateTime StrToDateTime(const std::string& text) {
    if (auto value = TryStrToDateTime(text)) return *value;
    throw EConvertError(convertError(text, "date and time"));
}

std::string BoolToStr(bool value, bool useBoolStrs) {
    if (useBoolStrs) return value ? "True" : "False";
    // True is -1 in the numeric form, and StrToBool reads both forms back.
    return value ? "-1" : "0";
}

bool StrToBool(const std::string& text) {
    if (SameText(text, "True")) return true;
    if (SameText(text, "False")) return false;
    // A number other than zero counts as true, written with the decimal separator of the settings.
    if (auto number = TryStrToFloat(text)) return *number != 0;
    throw EConvertError(convertError(text, "boolean value"));
}

}  // namespace quelm
