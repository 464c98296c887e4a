// RemoveQuebrasLinha: every carriage return and line feed becomes one blank.
#include <gtest/gtest.h>

#include "support/certificate_fixture.h"
#include "quelm/certificate_form.h"
#include "printing/common/line_breaks.h"
#include "quelm/standalone_certificate_form.h"

namespace quelm::printing {
namespace {

TEST(LineBreaks, EachBreakCharacterBecomesABlankInPlace) {
    testing_fixture::certificateDatabase();
    auto form = ui::makeForm<host::TF_CertificadoInspecao>();
    auto standalone = ui::makeForm<host::TF_CertificadoInspecaoAvulsa>();
    const struct {
        std::string text, expected;
    } cases[] = {
        {"ab\r\ncd", "ab  cd"},
        {"OBS\n", "OBS "},
        {"\rX\r", " X "},
        {"  já\n\n  ", "  já    "},
        {"", ""},
        {"sem quebra", "sem quebra"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemoveQuebrasLinha(*form, c.text), c.expected) << c.text;
        EXPECT_EQ(RemoveQuebrasLinha(*standalone, c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace quelm::printing
