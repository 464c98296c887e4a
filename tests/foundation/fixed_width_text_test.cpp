/*
 * Pins down, with literal inputs and results, how texts are padded, trimmed, repeated, widened and
 * joined into one line. Accented samples check that the helpers work on whole characters and not
 * on bytes.
 */
#include "foundation/fixed_width_text.h"

#include <gtest/gtest.h>

namespace quelm::foundation {
namespace {

TEST(AlinhaDireita, PadsByTheUntrimmedLengthThenTrims) {
    EXPECT_EQ(AlinhaDireita("12,50", 8), "   12,50");
    // The text has 2 characters, so 4 - 2 = 2 blanks are added; its own blank is then trimmed
    // away, leaving two blanks and the 5.
    EXPECT_EQ(AlinhaDireita(" 5", 4), "  5");            // three characters in all
    EXPECT_EQ(AlinhaDireita("123456", 4), "123456");     // never cut
    EXPECT_EQ(AlinhaDireita("ação", 6), "  ação");       // width counts characters
    EXPECT_EQ(AlinhaDireita("", 3), "   ");
}

TEST(Trims, RemoveBlanksOnlyNeverTabs) {
    EXPECT_EQ(TrimEsquerda("   abc"), "abc");
    EXPECT_EQ(TrimDireita("abc  "), "abc");
    EXPECT_EQ(TrimAmbos("  a b  "), "a b");
    EXPECT_EQ(TrimAmbos("     "), "");
    EXPECT_EQ(TrimAmbos("\tabc\t"), "\tabc\t");
    // Trimming stops at the tab, so the blank behind it stays.
    EXPECT_EQ(TrimEsquerda(" \t x"), "\t x");
}

TEST(Replica, RepeatsAndGivesEmptyForNoCount) {
    EXPECT_EQ(ReplicaChar('*', 3), "***");
    EXPECT_EQ(ReplicaChar('*', 0), "");
    EXPECT_EQ(ReplicaChar('-', -2), "");
    EXPECT_EQ(ReplicaChar("ç", 2), "çç");
    EXPECT_EQ(ReplicaTexto("ab", 3), "ababab");
    EXPECT_EQ(ReplicaTexto("X", -1), "");
    EXPECT_EQ(ReplicaTexto("X", 0), "");
}

struct JustificaCase {
    const char* text;
    int width;
    const char* expected;
};

class JustificaTest : public testing::TestWithParam<JustificaCase> {};

TEST_P(JustificaTest, WidensByDoublingBlanksFromTheLeft) {
    const auto& c = GetParam();
    EXPECT_EQ(Justifica(c.text, c.width), c.expected);
}

// "a b c" has 5 characters and needs 4 more for width 9: one goes to the first gap and three to
// the second. A text without blanks comes back shorter than the width.
INSTANTIATE_TEST_SUITE_P(
    Cases, JustificaTest,
    testing::Values(JustificaCase{"a b c", 9, "a  b    c"},
                    JustificaCase{"abc", 5, "abc"},         // no blank to widen
                    JustificaCase{"abcdef", 4, "abcd"},     // cut to the width
                    JustificaCase{"a b", 3, "a b"},         // already the width
                    JustificaCase{"a b", 5, "a   b"},
                    JustificaCase{"pé de boi", 12, "pé  de   boi"},
                    JustificaCase{"ab cd", 4, "ab c"}));

TEST(TextoEmUmaLinha, JoinsTrimmedLinesWithOneBlank) {
    // The empty middle line still counts as a line, with a blank on either side of it, hence two
    // blanks.
    EXPECT_EQ(TextoEmUmaLinha("a\r\n\r\nb"), "a  b");
    EXPECT_EQ(TextoEmUmaLinha("  uma linha \t"), "uma linha");
    // Tabs are trimmed here, unlike in the Trim functions, and the final line break leaves no
    // blank at the end.
    EXPECT_EQ(TextoEmUmaLinha(" a \n\tb\r\nc\r\n"), "a b c");
    EXPECT_EQ(TextoEmUmaLinha(""), "");
}

}  // namespace
}  // namespace quelm::foundation
