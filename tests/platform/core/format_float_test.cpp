/*
 * Checks the conversion of numbers and booleans to text and back. The fixture pins settings that
 * write a decimal comma and a point between thousands, and one test pins others over them to show
 * that writing and reading both follow. Pattern formatting is checked first on doubles, then on
 * exact decimals held as text, where no digit may be lost. The remaining tests cover the
 * patternless conversions and the parsers, whose refusals appear as an empty optional, a fallback
 * value or EConvertError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/core/exceptions.h"
#include "platform/core/format.h"
#include "platform/core/format_settings.h"
#include "platform/core/variant.h"

namespace quelm {
namespace {

struct FloatCase {
    // The roles of "," and "." in a pattern are fixed, whatever the settings: "," asks for
    // grouping and "." starts the decimals, so ",0.00" writes -1234.5 as "-1.234,50".
    const char* pattern;
    double value;
    const char* expected;
};

class FormatFloatTest : public ::testing::Test {
protected:
    ScopedFormatSettings brazilian;
};

TEST_F(FormatFloatTest, PatternsUnderBrazilianSettings) {
    // The section and the sign are chosen after rounding: -0.001 under ",0.00;(,0.00)" becomes
    // zero and gives "0,00", without brackets. An empty negative section falls back to the first
    // one with a minus, which goes before any literal, as in "-Total:5". The double nearest to
    // 2.675 lies slightly below it, yet "2,68" is expected, so rounding must work on the decimal
    // digits and not on the binary value.
    const FloatCase cases[] = {
        // Optional digits: no leading zero, at most two decimals, zero is empty.
        {"#.##", 0, ""},
        {"#.##", 1.5, "1,5"},
        {"#.##", 0.5, ",5"},
        {"#.##", 1024, "1024"},
        {"#.##", 1.004, "1"},
        {"#.## Kb", 1536.0 / 1024, "1,5 Kb"},
        {"#.## bytes", 0, " bytes"},
        {"#.##", 0.004, ""},
        {"#.##", -0.004, ""},
        // Required digits and thousands grouping.
        {",0.000", 1234567.8915, "1.234.567,892"},
        {",0.000", 0, "0,000"},
        {",0.00", -1234.5, "-1.234,50"},
        {",0.00", 999.999, "1.000,00"},
        {",0", 999, "999"},
        {",0", 1000, "1.000"},
        {"00", 7, "07"},
        {"00", 123, "123"},
        {"00", 0, "00"},
        {"0.00", 0.125, "0,13"},
        {"0.00", -0.001, "0,00"},
        {"###,###,##0.00", 1234567.891, "1.234.567,89"},
        {"###,###,##0.00", 0.5, "0,50"},
        {"###,###,##0.00", 1234567890123.0, "1.234.567.890.123,00"},
        {"###,###,##0.0000", 12.34567, "12,3457"},
        {"#,###,##0", 1234, "1.234"},
        {"##0", 12.5, "13"},
        {"Total:,0", 12345, "Total:12.345"},
        {"Total:,0", 0, "Total:0"},
        {"Total:,0", -5, "-Total:5"},
        {",0.00 ", 5, "5,00 "},
        // Sections: the negative section writes no minus of its own.
        {",0.000;- ,0.000", -1234.5, "- 1.234,500"},
        {",0.000;- ,0.000", 1234.5, "1.234,500"},
        {",0.00;(,0.00)", -1234.5, "(1.234,50)"},
        {",0.00;(,0.00)", 1234.5, "1.234,50"},
        {",0.00;(,0.00)", -0.001, "0,00"},
        {"#,0.00;-#,0.00", -3.5, "-3,50"},
        {",0.00;(,0.00);zero", 0, "zero"},
        {",0.00;(,0.00);zero", 0.001, "zero"},
        {",0.00;;zero", -2, "-2,00"},
        // Rounding is half away from zero (on the decimal value written).
        {"0.00", 2.675, "2,68"},
        {"0.00", -2.675, "-2,68"},
        {"0", 0.5, "1"},
        {"0", -0.5, "-1"},
        {"0", 2.5, "3"},
        {"0.0", 0.05, "0,1"},
        {"#", 1.5, "2"},
        // Scientific notation and quoted literals.
        {"0.00E+00", 1234.5, "1,23E+03"},
        {"0.00E+00", 0.00125, "1,25E-03"},
        {"0.00E-00", 1234.5, "1,23E03"},
        {"0.0E+0", 0, "0,0E+0"},
        {"'#'0", 5, "#5"},
        {"\"Kg \",0.0", 1500, "Kg 1.500,0"},
        // An empty pattern is the general format.
        {"", 12.5, "12,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected)
            << "pattern \"" << c.pattern << "\" value " << c.value;
}

// An exact decimal is rounded on all its digits, not on the 15 of the
// double nearest to it.
TEST_F(FormatFloatTest, ExactDecimalsKeepEveryDigit) {
    // The row 100000000000000001 needs 18 digits, and the nearest double ends in 0, so a detour
    // through double would show. In -99999999999999999.995 the half rounds away from zero and the
    // carry runs through all the nines, adding a digit.
    const struct {
        const char* pattern;
        // Written with "." as the decimal mark even though the pinned settings use a comma.
        const char* plainText;
        const char* expected;
    } cases[] = {
        {",0.000", "1234580235802.3580145678", "1.234.580.235.802,358"},
        {",0.000", "1234567890123.45678", "1.234.567.890.123,457"},
        {",0.00000000", "1234567890.12345678", "1.234.567.890,12345678"},
        {"0.000000", "1234567890123.45", "1234567890123,450000"},
        {",0.00", "-99999999999999999.995", "-100.000.000.000.000.000,00"},
        {",0.00;(,0.00)", "-12345678901234.5678", "(12.345.678.901.234,57)"},
        {"#.##", "-0.004", ""},
        {"0.0000", "0.00005", "0,0001"},
        {"0.00", "0.05", "0,05"},
        {"00", "7", "07"},
        {",0", "100000000000000001", "100.000.000.000.000.001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDecimal(c.pattern, c.plainText), c.expected)
            << "pattern \"" << c.pattern << "\" value " << c.plainText;
        // A decimal Variant must take the same exact path as FormatDecimal instead of being turned
        // into a double first.
        EXPECT_EQ(FormatFloat(c.pattern, Variant::decimal(c.plainText)), c.expected) << c.plainText;
    }
    // Any other value is formatted as the double it holds.
    EXPECT_EQ(FormatFloat(",0.000", Variant(1234.5)), "1.234,500");
}

TEST_F(FormatFloatTest, SeparatorsFollowTheSettings) {
    FormatSettings us;
    us.decimalSeparator = '.';
    us.thousandSeparator = ',';
    // Pinned over the fixture's settings; being a local, it ends before the fixture's member does.
    ScopedFormatSettings pinned(us);
    EXPECT_EQ(FormatFloat(",0.00", 1234567.5), "1,234,567.50");
    EXPECT_EQ(FloatToStr(12.5), "12.5");
    EXPECT_DOUBLE_EQ(StrToFloat("12.5"), 12.5);
    // The comma is now the thousands separator, and the parser takes no grouping, so the text is
    // refused and not read as 125.
    EXPECT_FALSE(TryStrToFloat("12,5"));
}

TEST_F(FormatFloatTest, GeneralAndFixedNotation) {
    // The general form keeps 15 significant digits, which turns 0.1 + 0.2 into "0,3". It goes over
    // to an exponent for 1e20 and 1.5e-7, while 0.0001 stays plain. CurrToStr rounds to four
    // decimals without padding: 10.12345 gives "10,1235" and 3 gives "3".
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        {FloatToStr(12.5), "12,5"},
        {FloatToStr(-12.5), "-12,5"},
        {FloatToStr(0), "0"},
        {FloatToStr(0.1 + 0.2), "0,3"},
        {FloatToStr(1.0 / 3), "0,333333333333333"},
        {FloatToStr(123456789012345.0), "123456789012345"},
        {FloatToStr(1e20), "1E20"},
        {FloatToStr(0.0001), "0,0001"},
        {FloatToStr(1.5e-7), "1,5E-7"},
        {FloatToStrFixed(2.5, 3), "2,500"},
        {FloatToStrFixed(1234.5678, 2), "1234,57"},
        {FloatToStrFixed(-0.004, 2), "0,00"},
        {FloatToStrFixed(7, 0), "7"},
        {FloatToStrNumber(1234567.891, 2), "1.234.567,89"},
        {FloatToStrNumber(-1234, 0), "-1.234"},
        {CurrToStr(10.12345), "10,1235"},
        {CurrToStr(3), "3"},
        {IntToStr(-42), "-42"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST_F(FormatFloatTest, ParsesNumbersWithTheDecimalSeparator) {
    // Blanks around the number are accepted, and so is a missing digit on one side of the comma,
    // as in ",5" and "7,". A "." is refused even where it would group thousands correctly, as in
    // "1.234,5".
    const struct {
        const char* text;
        std::optional<double> value;
    } floats[] = {
        {"12,5", 12.5},  {" -3,25 ", -3.25}, {"1E3", 1000}, {"1,5e-2", 0.015}, {",5", 0.5},
        {"7,", 7},       {"12.5", {}},       {"1.234,5", {}}, {"", {}},        {"abc", {}},
        {"1E", {}},      {"--1", {}},        {"1 2", {}},
    };
    for (const auto& c : floats) {
        auto parsed = TryStrToFloat(c.text);
        // Stops the test on a mismatch, so that an empty result is not dereferenced below.
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text;
        if (c.value) {
            EXPECT_DOUBLE_EQ(*parsed, *c.value) << c.text;
        }
    }
    EXPECT_DOUBLE_EQ(StrToFloatDef("x", -1), -1);
    try {
        StrToFloat("abc");
        FAIL() << "StrToFloat accepted 'abc'";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }

    // Hexadecimal is read after "$" or "0x". A leading blank is accepted but a trailing one is
    // not, unlike in the floating-point parser. One above INT64_MAX is refused and does not wrap
    // round to a negative number.
    const struct {
        const char* text;
        std::optional<int64_t> value;
    } integers[] = {
        {"42", 42},   {" -7", -7},  {"+3", 3},     {"$FF", 255},  {"0x10", 16},
        {"9223372036854775807", INT64_MAX},        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", {}},  {"12 ", {}}, {"1,5", {}},   {"", {}},   {"-", {}},
    };
    for (const auto& c : integers) EXPECT_EQ(TryStrToInt(c.text), c.value) << c.text;
    EXPECT_EQ(StrToIntDef("PT", 1), 1);
    EXPECT_EQ(StrToIntDef("2", 1), 2);
    EXPECT_THROW(StrToInt("x"), EConvertError);
}

TEST_F(FormatFloatTest, BooleanTexts) {
    EXPECT_EQ(BoolToStr(true), "True");
    // With false as the second argument the numeric form is written, where true is -1 and not 1.
    EXPECT_EQ(BoolToStr(false, false), "0");
    EXPECT_EQ(BoolToStr(true, false), "-1");
    EXPECT_TRUE(StrToBool("TRUE"));
    EXPECT_FALSE(StrToBool("false"));
    EXPECT_TRUE(StrToBool("-1"));
    EXPECT_FALSE(StrToBool("0"));
    // An unknown word throws; it does not count as false.
    EXPECT_THROW(StrToBool("sim"), EConvertError);
}

}  // namespace
}  // namespace quelm
