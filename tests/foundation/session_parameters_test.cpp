/*
 * Checks two conversions of session parameters: rows into name=value lines that each end in CRLF,
 * and a text into a language.
 */
#include "foundation/session_parameters.h"

#include <gtest/gtest.h>

namespace quelm::foundation {
namespace {

TEST(BdeParameterText, OneLinePerRowWithEveryMarkerRemoved) {
    EXPECT_EQ(BdeParameterText({{"*BDE*LANGUAGE", "2"}, {"*BDE*DEFAULT COMPANY", "12"}}),
              "LANGUAGE=2\r\nDEFAULT COMPANY=12\r\n");
    EXPECT_EQ(BdeParameterName("*BDE*A*BDE*"), "A");
    EXPECT_EQ(BdeParameterName("*bde*A"), "*bde*A");  // case-sensitive
    EXPECT_EQ(BdeParameterText({}), "");
    EXPECT_EQ(BdeParameterText({{"*BDE*PASSWORD", ""}}), "PASSWORD=\r\n");
}

TEST(LanguageFromParameter, WholeNumbersOneToThreeElsePortuguese) {
    EXPECT_EQ(LanguageFromParameter("1"), Language::Portuguese);
    EXPECT_EQ(LanguageFromParameter("2"), Language::Spanish);
    EXPECT_EQ(LanguageFromParameter("3"), Language::English);
    // Anything but a whole number from 1 to 3 gives Portuguese without raising: "2,5" is not cut
    // to 2, and "0" and "4" lie just outside the range.
    for (const char* value : {"", "x", "2,5", "0", "4", "-2"})
        EXPECT_EQ(LanguageFromParameter(value), Language::Portuguese) << value;
}

}  // namespace
}  // namespace quelm::foundation
