/*
 * Covers the text rules of the numeric edit without a form: reading a value from text, writing it
 * back fixed or grouped, and filtering a key before it is typed. The separators come from the
 * global format settings, so each test installs a ScopedFormatSettings first. The key filter is
 * table-driven, with one KeyCase per situation.
 */
#include "foundation/num_edit_text.h"

#include <gtest/gtest.h>

#include "platform/core/format_settings.h"

namespace quelm::foundation {
namespace {

TEST(NumEditTextValue, ReadsDigitsAndTheFirstSeparatorOnly) {
    ScopedFormatSettings brazilian;
    // A minus counts only as the first character, so "12-" reads as 12 and "R$ -3" as 3. Blanks,
    // letters and thousand separators are skipped, and text without digits is 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1.234,56", 1234.56}, {"-12", -12}, {"12-", 12},   {",5", 0.5},
                 {"0,5", 0.5},          {"1,2,3", 1.23}, {"", 0},    {"-", 0},
                 {"abc", 0},            {" 1 2 ", 12},   {"-0", 0},  {"R$ -3", 3}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumEditTextValue(c.text, "NumEdit1"), c.value) << c.text;
    // Text equal to the control's name is zero, although its digit would otherwise read as 1.
    EXPECT_DOUBLE_EQ(NumEditTextValue("NumEdit1", "NumEdit1"), 0);
}

TEST(NumEditTextValue, FollowsThePointSeparatorSetting) {
    FormatSettings settings;
    settings.decimalSeparator = '.';
    settings.thousandSeparator = ',';
    ScopedFormatSettings american(settings);
    EXPECT_DOUBLE_EQ(NumEditTextValue("1,234.56", ""), 1234.56);
    EXPECT_EQ(NumEditDisplayText(1234.5, 2, true), "1,234.50");
}

TEST(NumEditText, FixedWhileEditingGroupedWhenShown) {
    ScopedFormatSettings brazilian;
    EXPECT_EQ(NumEditText(1234.5, 2), "1234,50");
    EXPECT_EQ(NumEditDisplayText(1234.5, 2, true), "1.234,50");
    EXPECT_EQ(NumEditDisplayText(1234.5, 2, false), "1234,50");
    // A value that rounds to zero must lose its minus sign.
    EXPECT_EQ(NumEditText(-0.125, 0), "0");
    EXPECT_EQ(NumEditText(7, 3), "7,000");
}

// One key press: the state and key going in, and the verdict, state and key coming out. The state
// after is what the filter leaves for the edit to type into, so with the verdict Type the key
// itself is not in the text yet.
struct KeyCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    NumEditState before;
    char32_t key;
    int decimals;
    NumEditKeyVerdict verdict;
    NumEditState after;
    char32_t keyAfter;
};

class FilterNumEditKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(FilterNumEditKeyTest, KeepsTheNumberWellFormed) {
    ScopedFormatSettings brazilian;
    const KeyCase& c = GetParam();
    NumEditState state = c.before;
    // The filter may change the key as well as the state, so it works on copies of the case.
    char32_t key = c.key;
    EXPECT_EQ(FilterNumEditKey(state, key, c.decimals, "NumEdit1"), c.verdict);
    EXPECT_EQ(state.text, c.after.text);
    EXPECT_EQ(state.selStart, c.after.selStart);
    EXPECT_EQ(state.selLength, c.after.selLength);
    EXPECT_EQ(key, c.keyAfter);
}

using V = NumEditKeyVerdict;
// In separatorCutsTheTail the caret is after the 1 and two decimals are allowed, so "12345" is cut
// to "123" and typing the comma gives "1,23". In digitInsideFullDecimals the last digit makes
// room: "12,34" becomes "12,3", and typing 9 at position 3 gives "12,93". A point turns into a
// comma even when it is then refused.
INSTANTIATE_TEST_SUITE_P(
    Keys, FilterNumEditKeyTest,
    testing::Values(
        KeyCase{"digit", {"12", 2, 0}, U'3', 2, V::Type, {"12", 2, 0}, U'3'},
        KeyCase{"letter", {"12", 2, 0}, U'a', 2, V::Refuse, {"12", 2, 0}, U'a'},
        KeyCase{"blank", {"12", 2, 0}, U' ', 2, V::Refuse, {"12", 2, 0}, U' '},
        KeyCase{"pointBecomesComma", {"12", 2, 0}, U'.', 2, V::Type, {"12", 2, 0}, U','},
        KeyCase{"commaWithoutDecimals", {"12", 2, 0}, U',', 0, V::Refuse, {"12", 2, 0}, U','},
        KeyCase{"pointWithoutDecimals", {"12", 2, 0}, U'.', 0, V::Refuse, {"12", 2, 0}, U','},
        KeyCase{"separatorCutsTheTail", {"12345", 1, 0}, U',', 2, V::Type, {"123", 1, 0}, U','},
        KeyCase{"separatorMovesToTheExistingOne", {"12,34", 0, 0}, U',', 2, V::Handled, {"12,34", 3, 0}, U','},
        KeyCase{"separatorOverWholeSelection", {"12,34", 0, 5}, U',', 2, V::Type, {"12,34", 0, 5}, U','},
        KeyCase{"digitAtEndOfFullDecimals", {"12,34", 5, 0}, U'5', 2, V::Refuse, {"12,34", 5, 0}, U'5'},
        KeyCase{"backspaceAtEndOfFullDecimals", {"12,34", 5, 0}, kBackspace, 2, V::Type, {"12,34", 5, 0}, kBackspace},
        KeyCase{"digitInsideFullDecimals", {"12,34", 3, 0}, U'9', 2, V::Type, {"12,3", 3, 0}, U'9'},
        KeyCase{"backspaceInsideFullDecimals", {"12,34", 4, 0}, kBackspace, 2, V::Type, {"12,34", 4, 0}, kBackspace},
        KeyCase{"digitInIntegerPartOfFullDecimals", {"12,34", 1, 0}, U'9', 2, V::Type, {"12,34", 1, 0}, U'9'},
        KeyCase{"minusMakesNegative", {"12,5", 2, 0}, U'-', 2, V::Handled, {"-12,5", 3, 0}, U'-'},
        KeyCase{"minusMakesPositive", {"-12,5", 3, 0}, U'-', 2, V::Handled, {"12,5", 2, 0}, U'-'},
        KeyCase{"minusOnZero", {"0,00", 1, 0}, U'-', 2, V::Handled, {"0,00", 1, 0}, U'-'},
        KeyCase{"minusOverWholeSelection", {"12", 0, 2}, U'-', 2, V::Type, {"12", 0, 2}, U'-'},
        KeyCase{"digitBeforeTheMinus", {"-12", 0, 0}, U'5', 2, V::Refuse, {"-12", 0, 0}, U'5'},
        KeyCase{"ctrlCAccepted", {"12", 0, 2}, kCtrlC, 2, V::Type, {"12", 0, 2}, kCtrlC}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quelm::foundation
