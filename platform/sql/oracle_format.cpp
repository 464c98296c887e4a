#include "platform/sql/oracle_format.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/core/text.h"
#include "platform/sql/number_arithmetic.h"
#include "platform/sql/oracle_error.h"

namespace quelm::sql {
namespace {

// ---- names of months and days -----------------------------------------------

struct LanguageNames {
    std::array<const char*, 12> months;
    std::array<const char*, 12> shortMonths;
    std::array<const char*, 7> days;  // Sunday first
    std::array<const char*, 7> shortDays;
    const char* am;
    const char* pm;
};

const LanguageNames kPortuguese = {
    {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO",
     "OUTUBRO", "NOVEMBRO", "DEZEMBRO"},
    {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"},
    {"DOMINGO", "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA", "QUINTA-FEIRA", "SEXTA-FEIRA",
     "SÁBADO"},
    {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"},
    "AM",
    "PM",
};

const LanguageNames kAmerican = {
    {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER",
     "OCTOBER", "NOVEMBER", "DECEMBER"},
    {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"},
    {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"},
    {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"},
    "AM",
    "PM",
};

const LanguageNames& namesFor(const NlsSettings& nls) {
    return nls.dateLanguage == "AMERICAN" || nls.dateLanguage == "ENGLISH" ? kAmerican : kPortuguese;
}

// ---- numbers -----------------------------------------------------------------

// Removes binary noise: the value as its shortest 15-digit decimal.
double clean(double v) {
    if (!std::isfinite(v)) return v;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return std::strtod(buf, nullptr);
}

[[noreturn]] void invalidNumber() { raiseOracle(ora::InvalidNumber, "invalid number"); }

}  // namespace

double roundNumber(double value, int digits) {
    if (!std::isfinite(value)) return value;
    double p = std::pow(10.0, digits);
    double scaled = clean(clean(value) * p);
    double r = std::round(scaled);  // half away from zero
    return clean(r / p);
}

double truncNumber(double value, int digits) {
    if (!std::isfinite(value)) return value;
    double p = std::pow(10.0, digits);
    double scaled = clean(clean(value) * p);
    return clean(std::trunc(scaled) / p);
}

namespace {

// A number's plain text ("0.5", "-12.25") as Oracle writes it: no zero
// before the decimal point (".5", "-.5"), the settings' decimal character.
std::string oracleNumberText(std::string s, const NlsSettings& nls) {
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    for (char& c : s)
        if (c == '.') c = nls.decimalCharacter;
    return s;
}

}  // namespace

std::string numberText(double value, const NlsSettings& nls) {
    if (std::isnan(value)) return "Nan";
    if (std::isinf(value)) return value < 0 ? "-~" : "~";
    if (const std::optional<Decimal> d = decimalOf(value)) return oracleNumberText(plainText(*d), nls);
    // Beyond the range (never stored): its 15 significant digits.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return oracleNumberText(buf, nls);
}

std::string numberText(const OracleNumber& n, const NlsSettings& nls) {
    if (n.isInteger) return std::to_string(n.integer);
    if (!n.isWide) return numberText(n.real, nls);
    return oracleNumberText(plainText(n.wide), nls);
}

NlsSettings withNlsParameter(const NlsSettings& nls, const std::string& parameter) {
    NlsSettings out = nls;
    std::string up = UpperCase(parameter);
    auto at = up.find("NLS_NUMERIC_CHARACTERS");
    if (at == std::string::npos) {
        if (up.find("NLS_DATE_LANGUAGE") != std::string::npos) {
            if (up.find("AMERICAN") != std::string::npos || up.find("ENGLISH") != std::string::npos)
                out.dateLanguage = "AMERICAN";
            else if (up.find("PORTUGUESE") != std::string::npos)
                out.dateLanguage = "BRAZILIAN PORTUGUESE";
            else
                raiseOracle(12702, "invalid NLS parameter string used in SQL function");
            return out;
        }
        raiseOracle(12702, "invalid NLS parameter string used in SQL function");
    }
    size_t i = parameter.find('=', at);
    if (i == std::string::npos) raiseOracle(12702, "invalid NLS parameter string used in SQL function");
    ++i;
    std::string chars;
    for (; i < parameter.size() && chars.size() < 2; ++i) {
        char c = parameter[i];
        if (c == ' ' || c == '\'' || c == '"') continue;
        chars += c;
    }
    if (chars.size() != 2 || chars[0] == chars[1])
        raiseOracle(12702, "invalid NLS parameter string used in SQL function");
    out.decimalCharacter = chars[0];
    out.groupCharacter = chars[1];
    return out;
}

// ---- TO_CHAR(number, format) --------------------------------------------------

namespace {

struct NumberModel {
    bool fm = false;
    bool leadingSign = false;   // S at the start
    bool trailingSign = false;  // S at the end
    bool trailingMinus = false; // MI
    bool brackets = false;      // PR
    bool dollar = false;
    bool blankZero = false;     // B
    std::string integerPart;    // 9, 0 and group characters (G or ,)
    bool hasDecimal = false;
    char decimalChar = '.';     // '.' or the NLS one (D)
    std::string fractionPart;   // 9 and 0
    bool scientific = false;    // EEEE: one digit, the fraction and the exponent
};

NumberModel parseNumberModel(const std::string& format, const NlsSettings& nls) {
    NumberModel m;
    std::string f = UpperCase(format);
    size_t i = 0;
    auto bad = [] { raiseOracle(ora::InvalidNumberFormat, "invalid number format model"); };
    if (f.rfind("FM", 0) == 0) {
        m.fm = true;
        i = 2;
    }
    if (i < f.size() && f[i] == 'S') {
        m.leadingSign = true;
        ++i;
    }
    size_t end = f.size();
    if (end >= i + 2 && f.compare(end - 2, 2, "MI") == 0) {
        m.trailingMinus = true;
        end -= 2;
    } else if (end >= i + 2 && f.compare(end - 2, 2, "PR") == 0) {
        m.brackets = true;
        end -= 2;
    } else if (!m.leadingSign && end > i && f[end - 1] == 'S') {
        m.trailingSign = true;
        end -= 1;
    }
    bool inFraction = false;
    for (; i < end; ++i) {
        char c = f[i];
        if (c == 'F' && f.compare(i, 2, "FM") == 0) {
            m.fm = true;
            ++i;
        } else if (c == '$') {
            m.dollar = true;
        } else if (c == 'B') {
            m.blankZero = true;
        } else if (c == '9' || c == '0') {
            (inFraction ? m.fractionPart : m.integerPart) += c;
        } else if (c == 'G' || c == ',') {
            if (inFraction) bad();
            m.integerPart += c == 'G' ? 'G' : ',';
        } else if (c == 'D' || c == '.') {
            if (inFraction) bad();
            inFraction = true;
            m.hasDecimal = true;
            m.decimalChar = c == 'D' ? nls.decimalCharacter : '.';
        } else if (c == 'E' && i + 4 == end && f.compare(i, 4, "EEEE") == 0) {
            // Scientific notation closes the digits (a sign element may follow).
            m.scientific = true;
            i += 3;
        } else {
            bad();
        }
    }
    if (m.fractionPart.size() > 40 || m.integerPart.size() > 80) bad();
    // Scientific notation has digit positions and no group separators or
    // blank zero.
    if (m.scientific && (m.integerPart.find_first_not_of("09") != std::string::npos || m.integerPart.empty() ||
                         m.blankZero))
        bad();
    return m;
}

}  // namespace

namespace {

// The formatted digits with the currency sign, the sign element of the model
// and, without FM, lead blanks of padding in front.
std::string withSign(std::string body, bool negative, size_t lead, const NumberModel& m) {
    if (m.dollar) body = "$" + body;
    std::string out;
    if (m.leadingSign) out = (negative ? "-" : "+") + body;
    else if (m.trailingSign) out = body + (negative ? "-" : "+");
    else if (m.trailingMinus) out = body + (negative ? "-" : (m.fm ? "" : " "));
    else if (m.brackets) out = negative ? "<" + body + ">" : (m.fm ? body : " " + body + " ");
    else out = (negative ? "-" : (m.fm ? "" : " ")) + body;
    if (!m.fm) out = std::string(lead, ' ') + out;
    return out;
}

// Scientific notation: one digit, the model's fraction digits (rounded half
// away from zero on the number's decimal digits) and "E" with the signed
// exponent of at least two digits; 0 is 0 with exponent +00. Digit
// positions before the first are blanks of padding.
std::string formatScientific(std::string all, int exponent, bool negative, const NumberModel& m) {
    const int significant = static_cast<int>(m.fractionPart.size()) + 1;
    std::string digits(static_cast<size_t>(significant), '0');
    if (!all.empty()) {
        if (significant < static_cast<int>(all.size())) {
            const bool up = all[significant] >= '5';
            all.resize(significant);
            if (up) {
                int at = significant - 1;
                while (at >= 0 && all[at] == '9') all[at--] = '0';
                if (at >= 0) {
                    ++all[at];
                } else {  // 9.96 to one decimal: 1.0 and the next exponent
                    all.insert(all.begin(), '1');
                    all.pop_back();
                    ++exponent;
                }
            }
        }
        all.resize(static_cast<size_t>(significant), '0');
        digits = all;
    } else {
        exponent = 0;
    }
    std::string body(1, digits[0]);
    if (m.hasDecimal) body += m.decimalChar + digits.substr(1);
    const std::string power = std::to_string(std::abs(exponent));
    body += std::string(exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
    return withSign(body, negative && !all.empty(), m.integerPart.size() - 1, m);
}

// A double's 15 decimal digits (d.dddddddddddddde±x) in scientific notation.
std::string formatScientific(double value, const NumberModel& m) {
    const double magnitude = std::fabs(clean(value));
    if (magnitude == 0 || !std::isfinite(magnitude)) return formatScientific("", 0, false, m);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    return formatScientific(std::string(1, buf[0]) + std::string(buf + 2, 14), std::atoi(std::strchr(buf, 'e') + 1),
                            value < 0, m);
}

// The digits of a number's magnitude rounded to the model's decimals: the
// integer digits ("" for 0) and exactly that many decimals.
struct FixedDigits {
    bool negative = false;
    bool zero = false;
    std::string integer;
    std::string fraction;
};

std::string layoutNumber(const FixedDigits& f, const NumberModel& m, const std::string& format,
                         const NlsSettings& nls) {
    const std::string& intDigits = f.integer;
    const std::string& fracDigits = f.fraction;
    int slots = 0;
    for (char c : m.integerPart)
        if (c == '9' || c == '0') ++slots;
    size_t width = format.size() + 1 - (m.fm ? 2 : 0);
    if (static_cast<int>(intDigits.size()) > slots) return std::string(width, '#');
    if (m.blankZero && f.zero) return std::string(m.fm ? 0 : width, ' ');

    // Integer part: right to left over the model; zeros from the leftmost 0.
    size_t firstZero = m.integerPart.find('0');
    std::string integer;
    int d = static_cast<int>(intDigits.size()) - 1;
    bool anyDigitLeft = false;
    for (int i = static_cast<int>(m.integerPart.size()) - 1; i >= 0; --i) {
        char c = m.integerPart[i];
        if (c == '9' || c == '0') {
            if (d >= 0) {
                integer.insert(integer.begin(), intDigits[d--]);
            } else if (firstZero != std::string::npos && static_cast<size_t>(i) >= firstZero) {
                integer.insert(integer.begin(), '0');
            } else {
                integer.insert(integer.begin(), ' ');
            }
        } else {
            // A group separator shows when a digit stands to its left.
            anyDigitLeft = d >= 0 || (firstZero != std::string::npos && static_cast<size_t>(i) > firstZero);
            integer.insert(integer.begin(), anyDigitLeft ? (c == 'G' ? nls.groupCharacter : ',') : ' ');
        }
    }
    const int fractionDigits = static_cast<int>(m.fractionPart.size());
    // Zero with no fraction shows one 0 in the units position.
    if (intDigits.empty() && fractionDigits == 0 && !integer.empty() && integer.back() == ' ')
        integer.back() = '0';

    std::string fraction;
    if (m.hasDecimal) {
        std::string fd = fracDigits;
        if (m.fm) {
            // FM drops trailing zeros that stand on 9 positions.
            int keep = static_cast<int>(fd.size());
            while (keep > 0 && fd[keep - 1] == '0' && m.fractionPart[keep - 1] == '9') --keep;
            fd.resize(keep);
        }
        fraction = std::string(1, m.decimalChar) + fd;
    }

    // Leading blanks belong to the sign position's padding.
    size_t lead = 0;
    while (lead < integer.size() && integer[lead] == ' ') ++lead;
    return withSign(integer.substr(lead) + fraction, f.negative, lead, m);
}

// A double beyond the NUMBER range (never stored) on its 15 digits.
std::string formatBeyondRange(double value, const NumberModel& m, const std::string& format, const NlsSettings& nls) {
    if (m.scientific) return formatScientific(value, m);
    int fractionDigits = static_cast<int>(m.fractionPart.size());
    double rounded = roundNumber(value, fractionDigits);
    FixedDigits f;
    f.negative = rounded < 0;
    f.zero = rounded == 0;
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", fractionDigits, std::fabs(rounded));
    std::string digits = buf;
    f.integer = digits.substr(0, digits.find('.'));
    f.fraction = fractionDigits > 0 ? digits.substr(digits.find('.') + 1) : "";
    if (f.integer == "0") f.integer.clear();
    return layoutNumber(f, m, format, nls);
}

}  // namespace

std::string formatNumber(double value, const std::string& format, const NlsSettings& nls) {
    return formatNumber(realNumber(value), format, nls);
}

std::string formatNumber(const OracleNumber& n, const std::string& format, const NlsSettings& nls) {
    NumberModel m = parseNumberModel(format, nls);
    const std::optional<Decimal> exact = decimalOf(n);
    if (!exact) return formatBeyondRange(n.real, m, format, nls);
    const Decimal& d = *exact;
    if (m.scientific) {
        if (d.coefficient == 0) return formatScientific("", 0, false, m);
        const std::string digits = plainText(Decimal{d.coefficient < 0 ? -d.coefficient : d.coefficient, 0});
        return formatScientific(digits, digitCount(d.coefficient) - d.scale - 1, d.coefficient < 0, m);
    }
    const int fractionDigits = static_cast<int>(m.fractionPart.size());
    Decimal rounded = roundDecimal(d, fractionDigits, false);
    FixedDigits f;
    f.negative = rounded.coefficient < 0;
    f.zero = rounded.coefficient == 0;
    if (f.negative) rounded.coefficient = -rounded.coefficient;
    // At exactly the model's decimals: the integer digits, then the fraction.
    std::string all = plainText(Decimal{rounded.coefficient, 0});
    if (rounded.scale < fractionDigits)
        all += std::string(static_cast<size_t>(fractionDigits - rounded.scale), '0');
    if (all.size() < static_cast<size_t>(fractionDigits) + 1)
        all.insert(0, static_cast<size_t>(fractionDigits) + 1 - all.size(), '0');
    f.integer = all.substr(0, all.size() - fractionDigits);
    f.fraction = all.substr(all.size() - fractionDigits);
    if (f.integer == "0") f.integer.clear();
    return layoutNumber(f, m, format, nls);
}

// ---- TO_NUMBER ---------------------------------------------------------------

namespace {

// The exact value of digits with an optional '.' and an 'e' exponent
// ("123.45", "1e-7"): its first 38 significant digits, rounded half away
// from zero on the next one.
Decimal decimalOfText(const std::string& plain, bool negative) {
    Decimal d;
    int kept = 0;
    bool afterPoint = false, dropping = false;
    size_t i = 0;
    for (; i < plain.size() && plain[i] != 'e'; ++i) {
        const char c = plain[i];
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        const int digit = c - '0';
        if (kept == 0 && digit == 0) {
            if (afterPoint) ++d.scale;
            continue;
        }
        if (kept < kNumberDigits) {
            d.coefficient = d.coefficient * 10 + digit;
            ++kept;
            if (afterPoint) ++d.scale;
            continue;
        }
        if (!dropping && digit >= 5) ++d.coefficient;  // the first digit dropped rounds
        dropping = true;
        if (!afterPoint) --d.scale;
    }
    if (i < plain.size()) {
        // The exponent, held within a range far beyond NUMBER's.
        long exponent = std::strtol(plain.c_str() + i + 1, nullptr, 10);
        exponent = std::max(-100000L, std::min(100000L, exponent));
        d.scale -= static_cast<int>(exponent);
    }
    if (negative) d.coefficient = -d.coefficient;
    return d;
}

}  // namespace


OracleNumber parseNumber(const std::string& text, const std::string* format, const NlsSettings& nls) {
    NlsSettings effective = nls;
    std::string s = text;
    // Blanks around the number are allowed.
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    s = s.substr(b, e - b);
    if (s.empty()) invalidNumber();

    char decimal = effective.decimalCharacter;
    char group = 0;
    bool allowDollar = false;
    bool allowExponent = !format;
    // With a model: the digits it has room for before and after its
    // decimal character, and the signs it reads.
    size_t integerPlaces = std::string::npos, fractionPlaces = std::string::npos;
    bool trailingSign = false, brackets = false;
    if (format) {
        NumberModel m = parseNumberModel(*format, effective);
        decimal = m.hasDecimal ? m.decimalChar : 0;
        for (char c : m.integerPart)
            if (c == 'G') group = effective.groupCharacter;
            else if (c == ',') group = ',';
        allowDollar = m.dollar;
        allowExponent = m.scientific;
        integerPlaces = static_cast<size_t>(std::count_if(m.integerPart.begin(), m.integerPart.end(),
                                                          [](char c) { return c == '9' || c == '0'; }));
        fractionPlaces = m.fractionPart.size();
        trailingSign = m.trailingMinus || m.trailingSign;
        brackets = m.brackets;
    }
    std::string plain;
    bool negative = false;
    size_t i = 0;
    if (s[i] == '-' || s[i] == '+') {
        negative = s[i] == '-';
        ++i;
    } else if (s[i] == '<' && s.back() == '>' && brackets) {
        negative = true;
        ++i;
        s.pop_back();
    }
    if (allowDollar && i < s.size() && s[i] == '$') ++i;
    bool seenDigit = false, seenDecimal = false, seenExponent = false;
    size_t integerDigits = 0, fractionDigits = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            plain += c;
            seenDigit = true;
            if (!seenExponent) ++(seenDecimal ? fractionDigits : integerDigits);
        } else if (c == decimal && !seenDecimal && !seenExponent) {
            plain += '.';
            seenDecimal = true;
        } else if (group && c == group && !seenDecimal && seenDigit) {
            continue;
        } else if ((c == 'E' || c == 'e') && seenDigit && !seenExponent && allowExponent) {
            plain += 'e';
            seenExponent = true;
            if (i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) plain += s[++i];
        } else if (trailingSign && (c == '-' || c == '+') && i == s.size() - 1) {
            negative = c == '-';
        } else {
            invalidNumber();
        }
    }
    // A model reads no more digits than it has places for.
    if (!seenDigit || integerDigits > integerPlaces || fractionDigits > fractionPlaces) invalidNumber();
    OracleNumber n;
    if (!seenDecimal && !seenExponent && plain.size() <= 18) {
        n.isInteger = true;
        n.integer = std::strtoll(plain.c_str(), nullptr, 10);
        if (negative) n.integer = -n.integer;
        n.real = static_cast<double>(n.integer);
        return n;
    }
    return exactNumber(decimalOfText(plain, negative), true);
}

// ---- date format models -------------------------------------------------------

namespace {

enum class DateElement {
    Literal, YYYY, YYY, YY, Y, RRRR, RR, MM, MON, MONTH, DD, DDD, D, DY, DAY, HH24, HH12, MI, SS,
    SSSSS, AM, AMDots, Q, WW, W, IW, J, FM, FX,
};

struct DateToken {
    DateElement element;
    std::string literal;  // Literal text
    int caseStyle = 0;    // 0 upper, 1 capitalized, 2 lower (names and AM/PM)
};

int caseStyleOf(const std::string& raw) {
    if (raw.size() >= 2 && std::islower(static_cast<unsigned char>(raw[0]))) return 2;
    if (raw.size() >= 2 && std::isupper(static_cast<unsigned char>(raw[0])) &&
        std::islower(static_cast<unsigned char>(raw[1])))
        return 1;
    return 0;
}

std::vector<DateToken> parseDateModel(const std::string& format) {
    std::vector<DateToken> out;
    std::string up = UpperCase(format);
    size_t i = 0;
    auto starts = [&](const char* s) { return up.compare(i, std::strlen(s), s) == 0; };
    struct Entry {
        const char* text;
        DateElement element;
    };
    // Longest first.
    static const Entry entries[] = {
        {"SSSSS", DateElement::SSSSS}, {"MONTH", DateElement::MONTH}, {"YYYY", DateElement::YYYY},
        {"RRRR", DateElement::RRRR},   {"HH24", DateElement::HH24},   {"HH12", DateElement::HH12},
        {"A.M.", DateElement::AMDots}, {"P.M.", DateElement::AMDots}, {"YYY", DateElement::YYY},
        {"MON", DateElement::MON},     {"DDD", DateElement::DDD},     {"DAY", DateElement::DAY},
        {"YY", DateElement::YY},       {"RR", DateElement::RR},       {"MM", DateElement::MM},
        {"DD", DateElement::DD},       {"DY", DateElement::DY},       {"HH", DateElement::HH12},
        {"MI", DateElement::MI},       {"SS", DateElement::SS},       {"AM", DateElement::AM},
        {"PM", DateElement::AM},       {"WW", DateElement::WW},       {"IW", DateElement::IW},
        {"FM", DateElement::FM},       {"FX", DateElement::FX},       {"Y", DateElement::Y},
        {"D", DateElement::D},         {"Q", DateElement::Q},         {"W", DateElement::W},
        {"J", DateElement::J},
    };
    while (i < up.size()) {
        char c = up[i];
        if (c == '"') {
            size_t close = format.find('"', i + 1);
            if (close == std::string::npos)
                raiseOracle(ora::DateFormatNotRecognized, "date format not recognized");
            out.push_back({DateElement::Literal, format.substr(i + 1, close - i - 1)});
            i = close + 1;
            continue;
        }
        if (std::strchr(" /-,.;:", c)) {
            out.push_back({DateElement::Literal, std::string(1, c)});
            ++i;
            continue;
        }
        bool matched = false;
        for (const Entry& en : entries) {
            if (starts(en.text)) {
                DateToken t{en.element, "", caseStyleOf(format.substr(i, std::strlen(en.text)))};
                out.push_back(t);
                i += std::strlen(en.text);
                matched = true;
                break;
            }
        }
        if (!matched) raiseOracle(ora::DateFormatNotRecognized, "date format not recognized");
    }
    return out;
}

std::string applyCase(const std::string& upperName, int style) {
    if (style == 0) return upperName;
    std::string lower = AnsiLowerCase(upperName);
    if (style == 2) return lower;
    std::u32string cps = ToCodePoints(lower);
    if (!cps.empty()) {
        std::string first = AnsiUpperCase(FromCodePoints(std::u32string(1, cps[0])));
        return first + FromCodePoints(cps.substr(1));
    }
    return lower;
}

std::string padded(int value, int width, bool fm) {
    char buf[32];
    std::snprintf(buf, sizeof buf, fm ? "%d" : "%0*d", width, value);
    if (fm) std::snprintf(buf, sizeof buf, "%d", value);
    return buf;
}

int maxLength(const std::array<const char*, 12>& names) {
    int m = 0;
    for (const char* n : names) m = std::max(m, Length(n));
    return m;
}
int maxLength(const std::array<const char*, 7>& names) {
    int m = 0;
    for (const char* n : names) m = std::max(m, Length(n));
    return m;
}

std::string padName(const std::string& name, int width, bool fm) {
    if (fm) return name;
    int len = Length(name);
    return len < width ? name + std::string(width - len, ' ') : name;
}

int dayOfYear(const DateParts& p) {
    return static_cast<int>(EncodeDate(p.year, p.month, p.day) - EncodeDate(p.year, 1, 1)) + 1;
}

// ISO week number (weeks start Monday; week 1 holds the year's first Thursday).
int isoWeek(TDateTime date) {
    TDateTime d = std::floor(date);
    int dow = (DayOfWeek(d) + 5) % 7;  // Monday 0 .. Sunday 6
    TDateTime thursday = d - dow + 3;
    DateParts p = DecodeDate(thursday);
    return static_cast<int>((thursday - EncodeDate(p.year, 1, 1)) / 7) + 1;
}

}  // namespace

TDateTime platformDate(double stored) {
    const double day = std::floor(stored);
    const double time = stored - day;
    return day < 0 ? day - time : stored;
}

double storedDate(TDateTime value) {
    if (value >= 0) return value;
    const double day = std::trunc(value);
    return day + std::fabs(value - day);
}

double checkedStoredDate(double stored) {
    static const double first = EncodeDate(1, 1, 1);
    static const double afterLast = EncodeDate(9999, 12, 31) + 1;
    if (!(stored >= first && stored < afterLast))
        raiseOracle(1841, "(full) year must be between -4713 and +9999, and not be 0");
    return stored;
}

double wholeSecondsDate(double stored) {
    const double day = std::floor(stored);
    const double seconds = std::floor((stored - day) * 86400.0 + 1e-6);
    return day + seconds / 86400.0;
}

namespace {

DateParts storedDateParts(double stored) { return DecodeDate(platformDate(checkedStoredDate(stored))); }
TimeParts storedTimeParts(double stored) { return DecodeTime(platformDate(stored)); }

}  // namespace

std::string formatDate(TDateTime value, const std::string& format, const NlsSettings& nls) {
    const LanguageNames& names = namesFor(nls);
    std::vector<DateToken> tokens = parseDateModel(format);
    DateParts p = storedDateParts(value);
    TimeParts t = storedTimeParts(value);
    std::string out;
    bool fm = false;
    for (const DateToken& tok : tokens) {
        switch (tok.element) {
            case DateElement::Literal: out += tok.literal; break;
            case DateElement::FM: fm = !fm; break;
            case DateElement::FX: break;
            case DateElement::YYYY:
            case DateElement::RRRR: out += padded(p.year, 4, fm); break;
            case DateElement::YYY: out += padded(p.year % 1000, 3, fm); break;
            case DateElement::YY:
            case DateElement::RR: out += padded(p.year % 100, 2, fm); break;
            case DateElement::Y: out += padded(p.year % 10, 1, fm); break;
            case DateElement::MM: out += padded(p.month, 2, fm); break;
            case DateElement::MON: out += applyCase(names.shortMonths[p.month - 1], tok.caseStyle); break;
            case DateElement::MONTH:
                out += padName(applyCase(names.months[p.month - 1], tok.caseStyle), maxLength(names.months), fm);
                break;
            case DateElement::DD: out += padded(p.day, 2, fm); break;
            case DateElement::DDD: out += padded(dayOfYear(p), 3, fm); break;
            case DateElement::D: out += padded(DayOfWeek(value), 1, fm); break;
            case DateElement::DY: out += applyCase(names.shortDays[DayOfWeek(value) - 1], tok.caseStyle); break;
            case DateElement::DAY:
                out += padName(applyCase(names.days[DayOfWeek(value) - 1], tok.caseStyle), maxLength(names.days), fm);
                break;
            case DateElement::HH24: out += padded(t.hour, 2, fm); break;
            case DateElement::HH12: out += padded(t.hour % 12 == 0 ? 12 : t.hour % 12, 2, fm); break;
            case DateElement::MI: out += padded(t.minute, 2, fm); break;
            case DateElement::SS: out += padded(t.second, 2, fm); break;
            case DateElement::SSSSS: out += padded(t.hour * 3600 + t.minute * 60 + t.second, 5, fm); break;
            case DateElement::AM: out += applyCase(t.hour < 12 ? names.am : names.pm, tok.caseStyle); break;
            case DateElement::AMDots: out += applyCase(t.hour < 12 ? "A.M." : "P.M.", tok.caseStyle); break;
            case DateElement::Q: out += std::to_string((p.month - 1) / 3 + 1); break;
            case DateElement::WW: out += padded((dayOfYear(p) - 1) / 7 + 1, 2, fm); break;
            case DateElement::W: out += std::to_string((p.day - 1) / 7 + 1); break;
            case DateElement::IW: out += padded(isoWeek(value), 2, fm); break;
            case DateElement::J:
                out += std::to_string(static_cast<int64_t>(std::floor(value)) + 2415019);
                break;
        }
    }
    return out;
}

TDateTime parseDate(const std::string& text, const std::string& format, const NlsSettings& nls,
                    TDateTime now) {
    const LanguageNames& names = namesFor(nls);
    std::vector<DateToken> tokens = parseDateModel(format);
    DateParts today = DecodeDate(now);
    int year = today.year, month = today.month, day = 1, hour = 0, minute = 0, second = 0;
    bool pm = false, haveAmPm = false, hour12 = false;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    auto number = [&](int maxDigits) -> int {
        skipBlanks();
        size_t start = i;
        bool negative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            negative = text[i] == '-';
            ++i;
            start = i;
        }
        while (i < text.size() && static_cast<int>(i - start) < maxDigits &&
               std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        if (i == start) raiseOracle(ora::LiteralDoesNotMatchFormat, "literal does not match format string");
        int v = std::atoi(text.substr(start, i - start).c_str());
        return negative ? -v : v;
    };
    auto name = [&](auto const& list, int& index) {
        skipBlanks();
        std::string rest = AnsiUpperCase(text.substr(i));
        int best = -1;
        size_t bestLen = 0;
        for (size_t k = 0; k < list.size(); ++k) {
            std::string n = list[k];
            if (rest.compare(0, n.size(), n) == 0 && n.size() > bestLen) {
                best = static_cast<int>(k);
                bestLen = n.size();
            }
        }
        if (best < 0) return false;
        // Advance by the matched length in the original text (same UTF-8 length).
        i += bestLen;
        index = best;
        return true;
    };
    for (const DateToken& tok : tokens) {
        if (i >= text.size() && tok.element != DateElement::FM && tok.element != DateElement::FX) break;
        switch (tok.element) {
            case DateElement::Literal: {
                // Punctuation matches any punctuation (or none), as Oracle allows.
                for (char c : tok.literal) {
                    (void)c;
                    if (i < text.size() && !std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
                }
                break;
            }
            case DateElement::FM:
            case DateElement::FX: break;
            case DateElement::YYYY: year = number(4); break;
            case DateElement::RRRR:
            case DateElement::RR: {
                size_t start = i;
                int v = number(tok.element == DateElement::RR ? 2 : 4);
                if (i - start <= 2) {
                    int century = today.year / 100 * 100;
                    int yy = today.year % 100;
                    if (v < 50) year = yy < 50 ? century + v : century + 100 + v;
                    else year = yy < 50 ? century - 100 + v : century + v;
                } else {
                    year = v;
                }
                break;
            }
            case DateElement::YYY: year = today.year / 1000 * 1000 + number(3); break;
            case DateElement::YY: year = today.year / 100 * 100 + number(2); break;
            case DateElement::Y: year = today.year / 10 * 10 + number(1); break;
            case DateElement::MM: month = number(2); break;
            case DateElement::MON:
            case DateElement::MONTH: {
                int idx = -1;
                if (!name(names.months, idx) && !name(names.shortMonths, idx))
                    raiseOracle(ora::InvalidMonth, "not a valid month");
                month = idx + 1;
                break;
            }
            case DateElement::DD: day = number(2); break;
            case DateElement::DY:
            case DateElement::DAY: {
                int idx = -1;
                if (!name(names.days, idx) && !name(names.shortDays, idx))
                    raiseOracle(1846, "not a valid day of the week");
                break;
            }
            case DateElement::D: number(1); break;
            case DateElement::DDD: {
                int doy = number(3);
                DateParts p = DecodeDate(EncodeDate(year, 1, 1) + doy - 1);
                month = p.month;
                day = p.day;
                break;
            }
            case DateElement::HH24: hour = number(2); break;
            case DateElement::HH12: hour = number(2); hour12 = true; break;
            case DateElement::MI: minute = number(2); break;
            case DateElement::SS: second = number(2); break;
            case DateElement::SSSSS: {
                int s = number(5);
                hour = s / 3600;
                minute = s / 60 % 60;
                second = s % 60;
                break;
            }
            case DateElement::AM:
            case DateElement::AMDots: {
                skipBlanks();
                std::string rest = UpperCase(text.substr(i, 4));
                haveAmPm = true;
                if (rest.rfind("PM", 0) == 0 || rest.rfind("P.M.", 0) == 0) pm = true;
                else if (!(rest.rfind("AM", 0) == 0 || rest.rfind("A.M.", 0) == 0))
                    raiseOracle(1855, "AM/A.M. or PM/P.M. required");
                i += rest[1] == '.' ? 4 : 2;
                break;
            }
            case DateElement::J: {
                int64_t j = number(7);
                DateParts p = DecodeDate(static_cast<double>(j - 2415019));
                year = p.year;
                month = p.month;
                day = p.day;
                break;
            }
            default: raiseOracle(ora::DateFormatNotRecognized, "date format not recognized");
        }
    }
    skipBlanks();
    if (i < text.size())
        raiseOracle(ora::DateNotValid, "date format picture ends before converting entire input string");
    if (hour12) {
        if (hour < 1 || hour > 12) raiseOracle(1849, "hour must be between 1 and 12");
        if (haveAmPm) hour = hour % 12 + (pm ? 12 : 0);
    }
    if (year < 1 || year > 9999) raiseOracle(1841, "(full) year must be between -4713 and +9999, and not be 0");
    if (month < 1 || month > 12) raiseOracle(ora::InvalidMonth, "not a valid month");
    if (day < 1 || day > DaysInMonth(year, month))
        raiseOracle(ora::DayOfMonthInvalid, "day of month must be between 1 and last day of month");
    if (hour < 0 || hour > 23) raiseOracle(1850, "hour must be between 0 and 23");
    if (minute < 0 || minute > 59) raiseOracle(1851, "minutes must be between 0 and 59");
    if (second < 0 || second > 59) raiseOracle(1852, "seconds must be between 0 and 59");
    return EncodeDate(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

TDateTime truncDate(TDateTime value, const std::string& format) {
    std::string f = UpperCase(format);
    DateParts p = storedDateParts(value);
    TimeParts t = storedTimeParts(value);
    TDateTime day = EncodeDate(p.year, p.month, p.day);
    if (f.empty() || f == "DD" || f == "DDD" || f == "J") return day;
    if (f == "MM" || f == "MON" || f == "MONTH" || f == "RM") return EncodeDate(p.year, p.month, 1);
    if (f == "YYYY" || f == "YYY" || f == "YY" || f == "Y" || f == "YEAR" || f == "SYYYY" ||
        f == "RRRR" || f == "RR")
        return EncodeDate(p.year, 1, 1);
    if (f == "Q") return EncodeDate(p.year, (p.month - 1) / 3 * 3 + 1, 1);
    if (f == "HH" || f == "HH12" || f == "HH24") return day + t.hour / 24.0;
    if (f == "MI") return day + (t.hour * 60 + t.minute) / 1440.0;
    if (f == "D" || f == "DY" || f == "DAY") return day - (DayOfWeek(day) - 1);
    if (f == "IW") return day - (DayOfWeek(day) + 5) % 7;
    raiseOracle(ora::DateFormatNotRecognized, "date format not recognized");
}

TDateTime roundDate(TDateTime value, const std::string& format) {
    std::string f = UpperCase(format);
    DateParts p = storedDateParts(value);
    TimeParts t = storedTimeParts(value);
    TDateTime day = EncodeDate(p.year, p.month, p.day);
    if (f.empty() || f == "DD" || f == "DDD" || f == "J") return t.hour >= 12 ? day + 1 : day;
    if (f == "MM" || f == "MON" || f == "MONTH")
        return p.day >= 16 ? addMonths(EncodeDate(p.year, p.month, 1), 1) : EncodeDate(p.year, p.month, 1);
    if (f == "YYYY" || f == "YYY" || f == "YY" || f == "Y" || f == "YEAR" || f == "RRRR" || f == "RR")
        return p.month >= 7 ? EncodeDate(p.year + 1, 1, 1) : EncodeDate(p.year, 1, 1);
    if (f == "Q") {
        // Rounds up on the sixteenth day of the quarter's second month.
        const int first = (p.month - 1) / 3 * 3 + 1;
        const bool up = p.month > first + 1 || (p.month == first + 1 && p.day >= 16);
        return up ? addMonths(EncodeDate(p.year, first, 1), 3) : EncodeDate(p.year, first, 1);
    }
    if (f == "HH" || f == "HH12" || f == "HH24") return day + (t.hour + (t.minute >= 30 ? 1 : 0)) / 24.0;
    if (f == "MI") return day + (t.hour * 60 + t.minute + (t.second >= 30 ? 1 : 0)) / 1440.0;
    raiseOracle(ora::DateFormatNotRecognized, "date format not recognized");
}

TDateTime addMonths(TDateTime value, int months) {
    DateParts p = storedDateParts(value);
    TDateTime time = value - EncodeDate(p.year, p.month, p.day);
    int total = p.year * 12 + (p.month - 1) + months;
    int year = total / 12, month = total % 12 + 1;
    bool lastOfMonth = p.day == DaysInMonth(p.year, p.month);
    int day = lastOfMonth ? DaysInMonth(year, month) : std::min(p.day, DaysInMonth(year, month));
    return EncodeDate(year, month, day) + time;
}

TDateTime lastDay(TDateTime value) {
    DateParts p = storedDateParts(value);
    TDateTime time = value - EncodeDate(p.year, p.month, p.day);
    return EncodeDate(p.year, p.month, DaysInMonth(p.year, p.month)) + time;
}

OracleNumber monthsBetween(TDateTime a, TDateTime b) {
    DateParts pa = storedDateParts(a), pb = storedDateParts(b);
    const int64_t months = (pa.year - pb.year) * 12 + (pa.month - pb.month);
    bool lastA = pa.day == DaysInMonth(pa.year, pa.month);
    bool lastB = pb.day == DaysInMonth(pb.year, pb.month);
    if (pa.day == pb.day || (lastA && lastB)) return wholeNumber(months);
    // The fraction of a month of 31 days between the two days and times of
    // day, exactly: seconds over the seconds of 31 days.
    constexpr int64_t kDaySeconds = 86400;
    const auto secondsIntoMonth = [](double stored, const DateParts& p) {
        return p.day * kDaySeconds + static_cast<int64_t>(std::llround((stored - std::floor(stored)) * kDaySeconds));
    };
    const int64_t seconds = months * 31 * kDaySeconds + secondsIntoMonth(a, pa) - secondsIntoMonth(b, pb);
    return divideNumbers(wholeNumber(seconds), wholeNumber(31 * kDaySeconds));
}

}  // namespace quelm::sql
