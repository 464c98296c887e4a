#include "platform/report/display_format.h"

#include <gtest/gtest.h>

#include "platform/core/datetime.h"
#include "platform/core/format_settings.h"

namespace quelm::report {
namespace {

TEST(DisplayFormat, FormatsEachKindOfValue) {
    ScopedFormatSettings brazilian;
    const struct {
        Variant value;
        const char* format;
        const char* expected;
    } cases[] = {
        {Variant(1234.5), "#,0.00;-#,0.00", "1.234,50"},
        {Variant(-1234.5), "#,0.00;-#,0.00", "-1.234,50"},
        {Variant(1500), "#,0.000;-#,0.000", "1.500,000"},
        {Variant::currency(7000), "#,0.00;-#,0.00", "7.000,00"},
        {Variant(12.5), "0.00 %", "12,50 %"},
        {Variant(3.25), "", "3,25"},
        {Variant::null(), "#,0.00", ""},
        {Variant(), "", ""},
        {Variant::date(EncodeDate(2024, 3, 15) + EncodeTime(8, 5, 0)), "dd/mm/yyyy hh:nn", "15/03/2024 08:05"},
        {Variant(true), "Sim;Não", "Sim"},
        {Variant(false), "Sim;Não", "Não"},
        {Variant("12345678000199"), "00.000.000/0000-00;0;_", "12.345.678/0001-99"},
        {Variant("123456789012"), "000.000.000.000;0;", "123.456.789.012"},
        {Variant("1234"), "000.000.000.000;0;", "123.4__.___.___"},
        {Variant("(11) 2222-3333"), "(99) 9999-9999;1;_", "(11) 2222-3333"},
        {Variant("abc"), ">LLL;0; ", "ABC"},
        {Variant("açaí"), ">llll;0; ", "AÇAÍ"},
        {Variant("free text"), "texto", "free text"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatDisplayValue(c.value, c.format), c.expected) << c.format;
    }
}

}  // namespace
}  // namespace quelm::report
