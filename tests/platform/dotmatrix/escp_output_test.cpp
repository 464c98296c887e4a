#include "platform/dotmatrix/escp_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/dotmatrix/text_report.h"

namespace quelm::dotmatrix {
namespace {

using namespace std::string_literals;

const std::string JobStart = "\x1B@"s + "\x1B(t\x03\x00\x01\x03\x00"s + "\x1Bt\x01"s + "\x1B" "6"s;

int count(const std::string& haystack, const std::string& needle) {
    int n = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + needle.size())) ++n;
    return n;
}

ReportPage page(int lines, int columns, LinesPerInch lpi, Pitch pitch) {
    ReportPage p;
    p.settings = PageSettings{lines, columns, lpi, pitch};
    return p;
}

TEST(EscPOutputTest, AJobIsItsPagesLineByLineWithPositionsPitchesAndText) {
    ReportPage first = page(3, 20, LinesPerInch::Seis, Pitch::S10cpp);
    first.texts = {{2, 11, "Ção", StyleBold | StyleSize17cpi, TextReport::DefaultColor},
                   {1, 1, "AB", 0, TextReport::DefaultColor}};
    const std::string expected = JobStart +
                                 "\x1B" "2" "\x1B" "C\x03" "\x12\x1BP"s +           // 6 lpi, 3 lines, 10 cpi
                                 "\x1B$\x00\x00"s + "\x12\x1BP" "AB" "\r\n"s +       // line 1, column 1
                                 "\x1B$\x3C\x00"s + "\x1BP\x0F" "\x1B" "E" "\x80\xC6o" "\x1B" "F" "\r\n"s +
                                 "\f"s;
    EXPECT_EQ(renderEscP({first}), expected);
}

TEST(EscPOutputTest, PagesSelectTheirLineSpacingLengthAndDefaultPitch) {
    struct Case {
        LinesPerInch lpi;
        Pitch pitch;
        int lines;
        std::string preamble;
    };
    const Case cases[] = {
        {LinesPerInch::Seis, Pitch::S10cpp, 50, "\x1B" "2" "\x1B" "C\x32" "\x12\x1BP"s},
        {LinesPerInch::Seis, Pitch::S12cpp, 44, "\x1B" "2" "\x1B" "C\x2C" "\x12\x1BM"s},
        {LinesPerInch::Seis, Pitch::S15cpp, 44, "\x1B" "2" "\x1B" "C\x2C" "\x12\x1Bg"s},
        {LinesPerInch::Seis, Pitch::S17cpp, 44, "\x1B" "2" "\x1B" "C\x2C" "\x1BP\x0F"s},
        {LinesPerInch::Oito, Pitch::S20cpp, 57, "\x1B" "0" "\x1B" "C\x39" "\x1BM\x0F"s},
        {LinesPerInch::Oito, Pitch::S17cpp, 200, "\x1B" "0" "\x1BP\x0F"s},  // too long for ESC C: left to the printer
    };
    for (const Case& c : cases) {
        const std::string job = renderEscP({page(c.lines, 136, c.lpi, c.pitch)});
        EXPECT_EQ(job, JobStart + c.preamble + "\f") << c.lines;
    }
}

TEST(EscPOutputTest, StyleValuesSelectPitchAndAttributesAroundTheirText) {
    struct Case {
        int style;
        std::string before, after;
    };
    const Case cases[] = {
        {0, "\x1BP\x0F", ""},  // the page's default pitch (17 cpi)
        {16, "\x12\x1BP", ""},
        {32, "\x12\x1BM", ""},
        {64, "\x1BP\x0F", ""},
        {128, "\x1BM\x0F", ""},
        {256, "\x12\x1Bg", ""},
        {StyleBold | 16, "\x12\x1BP\x1B" "E", "\x1B" "F"},
        {StyleItalic, "\x1BP\x0F\x1B" "4", "\x1B" "5"},
        {StyleUnderline, "\x1BP\x0F\x1B-\x01"s, "\x1B-\x00"s},
        {StyleExpanded, "\x1BP\x0F\x1BW\x01"s, "\x1BW\x00"s},
    };
    for (const Case& c : cases) {
        ReportPage p = page(44, 136, LinesPerInch::Seis, Pitch::S17cpp);
        p.texts = {{1, 5, "TEXTO", c.style, TextReport::DefaultColor}};
        // Column 5 at 17 cpi: 4 x 7/120 inch = 14/60 inch.
        const std::string text = "\x1B$\x0E\x00"s + c.before + "TEXTO" + c.after + "\r\n";
        EXPECT_NE(renderEscP({p}).find(text), std::string::npos) << c.style;
    }
}

TEST(EscPOutputTest, LinesRunDownToTheLowestTextAndEveryPageEndsWithAFormFeed) {
    TextReport report(nullptr, "RDprint1");
    report.TamanhoQteLinhas = 44;
    report.TamanhoQteColunas = 136;
    report.FonteTamanhoPadrao = Pitch::S17cpp;
    report.NumerodeCopias = 2;
    report.open();
    report.ImpF(51, 100, "ROCAMBA", 64);  // below the 44 lines of the form
    report.ImpF(25, 124, "CONTINUA...", 64);
    report.NovaPagina();
    report.ImpF(15, 4, "ITEM", 64);
    report.close();

    const std::string job = renderEscP(report);
    EXPECT_EQ(count(job, "\x1B@"), 2);  // two copies
    EXPECT_EQ(count(job, "\f"), 4);
    const size_t firstFeed = job.find('\f');
    const std::string firstPage = job.substr(0, firstFeed);
    EXPECT_EQ(count(firstPage, "\r\n"), 51);
    EXPECT_LT(firstPage.find("CONTINUA..."), firstPage.find("ROCAMBA"));
    // Column 124 at 17 cpi: 123 x 7/120 inch = 430.5/60, rounded to 431 = 0x01AF.
    EXPECT_NE(firstPage.find("\x1B$\xAF\x01"s + "\x1BP\x0F" "CONTINUA..."), std::string::npos);
    const std::string secondPage = job.substr(firstFeed + 1, job.find('\f', firstFeed + 1) - firstFeed - 1);
    EXPECT_EQ(count(secondPage, "\r\n"), 15);
}

TEST(EscPOutputTest, TextCannotSendPrinterCommandsAndAccentsUseCodePage850) {
    EXPECT_EQ(encodeCodePage850("A\x1B@B\fC\x0F"), "A @B C ");
    EXPECT_EQ(encodeCodePage850("POSIÇÃO Março é õ º €"), "POSI\x80\xC7O Mar\x87o \x82 \xE4 \xA7 ?");

    ReportPage p = page(5, 80, LinesPerInch::Seis, Pitch::S10cpp);
    p.texts = {{1, 1, "\x1B@\x0C\x1B" "C\x01", 0, TextReport::DefaultColor}};
    const std::string job = renderEscP({p});
    EXPECT_EQ(count(job, "\x1B@"), 1);
    EXPECT_EQ(count(job, "\f"), 1);
    EXPECT_NE(job.find(" @  C \r\n"), std::string::npos);
}

}  // namespace
}  // namespace quelm::dotmatrix
