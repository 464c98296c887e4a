// The observation lines completed with a filler: the front of the text each
// time, filled to the width, trimmed and made one printable line.
#include <gtest/gtest.h>

#include "printing/common/filled_observation.h"
#include "quelm/certificate_form.h"
#include "support/certificate_fixture.h"

namespace quelm::printing {
namespace {

TEST(FilledObservation, PrintsTheTextInLinesCompletedWithTheFiller) {
    testing_fixture::certificateDatabase();
    auto form = ui::makeForm<host::TF_CertificadoInspecao>();
    const struct {
        const char* name;
        std::string text;
        int width;
        std::vector<std::string> lines;  // taken while the text remains
        std::string left;                // what is left after them
    } cases[] = {
        {"shorter than a line", "Obs:ab", 10, {"Obs:abXXXX"}, ""},
        {"two lines, the second filled", "0123456789ABC", 10, {"0123456789", "ABCXXXXXXX"}, ""},
        {"blanks trimmed, breaks as blanks", "  ab\r\ncd  ", 10, {"ab  cd"}, ""},
        {"a last single character is not printed", "0123456789A", 10, {"0123456789"}, "A"},
        {"a blank line of a text is filled", std::string(10, ' ') + "abc", 10, {"", "abcXXXXXXX"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FilledObservation observation(c.text, c.width, 'X');
        std::vector<std::string> lines;
        while (observation.remains()) lines.push_back(observation.takeLine(*form));
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(observation.text(), c.left);
    }
    // Past its end the text gives lines of the filler alone.
    FilledObservation empty("", 5, 'X');
    EXPECT_FALSE(empty.remains());
    EXPECT_EQ(empty.takeLine(*form), "XXXXX");
}

}  // namespace
}  // namespace quelm::printing
