/*
 * Checks the string helpers, whose positions start at 1 and count characters of UTF-8 text, not
 * bytes. Accented samples such as "ação" expose a helper that counts or cuts by bytes. The tests
 * go from cutting, inserting and searching to trimming, letter case and comparison, and end with
 * the conversion between code points and UTF-8.
 */
#include "platform/core/text.h"

#include <gtest/gtest.h>

namespace quelm {
namespace {

TEST(TextTest, CopyClipsLikeThePlatform) {
    // An index below 1 starts at the first character without shortening the count: -5 with 2 still
    // gives "ab". A count past the end is cut to what is left.
    const struct {
        const char* s;
        int index, count;
        const char* expected;
    } cases[] = {
        {"abcdef", 2, 3, "bcd"}, {"abcdef", 0, 2, "ab"},   {"abcdef", -5, 2, "ab"},
        {"abcdef", 5, 10, "ef"}, {"abcdef", 7, 1, ""},     {"abcdef", 2, 0, ""},
        {"abcdef", 2, -1, ""},   {"ação", 2, 2, "çã"},     {"", 1, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Copy(c.s, c.index, c.count), c.expected) << c.s << " " << c.index << " " << c.count;
}

TEST(TextTest, DeleteAndInsert) {
    // Unlike Copy, Delete does not move an index of 0 to the start: the text stays whole.
    const struct {
        const char* s;
        int index, count;
        const char* expected;
    } cases[] = {
        {"abcdef", 2, 2, "adef"}, {"abcdef", 5, 10, "abcd"}, {"abcdef", 0, 2, "abcdef"},
        {"abcdef", 7, 1, "abcdef"}, {"abcdef", 1, 0, "abcdef"}, {"pão", 2, 1, "po"},
    };
    for (const auto& c : cases) {
        std::string s = c.s;
        Delete(s, c.index, c.count);
        EXPECT_EQ(s, c.expected) << c.s << " " << c.index << " " << c.count;
    }
    std::string s = "ac";
    Insert("b", s, 2);
    EXPECT_EQ(s, "abc");
    // Insert clamps its position at both ends, so 0 puts the text in front and 99 appends it.
    Insert("<", s, 0);
    Insert(">", s, 99);
    EXPECT_EQ(s, "<abc>");
}

TEST(TextTest, PosCountsCharacters) {
    EXPECT_EQ(Pos("c", "abc"), 3);
    EXPECT_EQ(Pos("x", "abc"), 0);
    EXPECT_EQ(Pos("", "abc"), 0);
    // The "o" is the fourth character but the sixth byte, as "ç" and "ã" take two bytes each.
    EXPECT_EQ(Pos("o", "ação"), 4);
    // The result counts from the start of the text, not from the offset where the search began.
    EXPECT_EQ(PosEx("a", "banana", 3), 4);
    EXPECT_EQ(PosEx("a", "banana", 7), 0);
    EXPECT_EQ(Length("ação"), 4);
}

TEST(TextTest, TrimRemovesControlCharactersAndBlanks) {
    EXPECT_EQ(Trim(" \t\r\n x y \x01"), "x y");
    EXPECT_EQ(TrimLeft("  x "), "x ");
    EXPECT_EQ(TrimRight("  x "), "  x");
    EXPECT_EQ(Trim("\xC2\xA0x"), "\xC2\xA0x");  // a no-break space is above ' '
    EXPECT_EQ(Trim("   "), "");
}

TEST(TextTest, UpperCaseIsAsciiOnlyAnsiUpperCaseIsNot) {
    EXPECT_EQ(UpperCase("ação é"), "AçãO é");
    EXPECT_EQ(AnsiUpperCase("ação é"), "AÇÃO É");
    EXPECT_EQ(LowerCase("AÇÃO"), "aÇÃo");
    EXPECT_EQ(AnsiLowerCase("AÇÃO"), "ação");
    EXPECT_TRUE(SameText("Ação", "AÇÃO"));
    EXPECT_LT(AnsiCompareText("abc", "ABD"), 0);
    // Order and equality ignore case over ASCII and accented letters alike,
    // wherever the accented ones start; a stray byte stands for its Latin-1
    // letter; a text before its own continuation.
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"grdOVDBTableView1", "GRDOVDBTABLEVIEW1", 0}, {"ABC", "abcd", -1}, {"abcd", "ABC", 1},
        {"Nº. Ordem V.", "nº. ordem v.", 0},      {"a\xE9", "A\xC3\x89", 0}, {"Z", "\xC3\xA1", -1},
        {"razão", "RAZAO", 1},                    {"", "", 0},
    };
    for (const auto& c : cases) {
        const int order = AnsiCompareText(c.a, c.b);
        // Only the sign of the result is compared, since its size carries no meaning here.
        EXPECT_EQ((order > 0) - (order < 0), c.order) << c.a << " / " << c.b;
        EXPECT_EQ(SameText(c.a, c.b), c.order == 0) << c.a << " / " << c.b;
    }
}

TEST(TextTest, SmallHelpers) {
    EXPECT_EQ(StringOfChar('-', 3), "---");
    EXPECT_EQ(StringOfChar("é", 2), "éé");
    EXPECT_EQ(StringOfChar('-', -1), "");
    EXPECT_EQ(StringReplaceAll("a.b.c", ".", ""), "abc");
    // Empty pieces are kept, also after the last separator: three separators give four pieces.
    EXPECT_EQ(SplitString("a;;b;", ';'), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(QuotedStr("d'água"), "'d''água'");
}

// Each code point in as many bytes as UTF-8 takes for it, at the edges of
// each length too.
TEST(FromCodePoints, WritesEachCharacterInItsUtf8Bytes) {
    // The rows sit on both sides of each change of length: 7F and 80, 7FF and 800, FFFF and 10000.
    const struct {
        std::u32string codePoints;
        std::string utf8;
    } cases[] = {
        {U"", ""},
        {U"A\u007F", "A\x7F"},
        {U"\u0080\u00E9\u07FF", "\xC2\x80\xC3\xA9\xDF\xBF"},
        {U"\u0800\u20AC\uFFFF", "\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF"},
        {U"\U00010000\U0001D11E", "\xF0\x90\x80\x80\xF0\x9D\x84\x9E"},
        {U"d'\u00E1gua \u20AC 1", "d'\xC3\xA1gua \xE2\x82\xAC 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromCodePoints(c.codePoints), c.utf8) << c.utf8;
        EXPECT_EQ(ToCodePoints(c.utf8), c.codePoints) << c.utf8;
    }
}

}  // namespace
}  // namespace quelm
