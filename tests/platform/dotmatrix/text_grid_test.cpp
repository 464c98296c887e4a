#include "platform/dotmatrix/text_grid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/dotmatrix/report_files.h"
#include "platform/dotmatrix/text_report.h"

namespace quelm::dotmatrix {
namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A small form: 6 lines of 24 columns.
struct SmallForm : ::testing::Test {
    SmallForm() {
        report.TamanhoQteLinhas = 6;
        report.TamanhoQteColunas = 24;
        report.open();
    }
    TextReport report{nullptr, "RDprint1"};
};

TEST_F(SmallForm, APageIsItsLinesAndColumnsWithEveryTextInPlace) {
    report.ImpF(2, 3, "CARNE BOVINA", 64);
    report.ImpF(2, 17, "1.234,500", 64);
    report.ImpF(4, 1, std::string(24, '*'), 64);
    report.ImpF(6, 10, "Março", 16);
    report.close();
    EXPECT_EQ(renderTextGrid(report.pages()[0]),
              "                        \n"
              "  CARNE BOVINA  1.234,50\n"  // cut at the grid edge
              "                        \n"
              "************************\n"
              "                        \n"
              "         Março          \n");
}

TEST_F(SmallForm, LaterTextsOverwriteAndTextsBelowTheLastLineLengthenThePage) {
    report.ImpF(1, 1, "OBSERVACAO LONGA", 64);
    report.ImpF(1, 5, "ÇÃO", 64);                // overprints cells 5 to 7
    report.ImpF(2, 1, "A\r\nB\x1B" "C", 64);     // control characters show as blanks
    report.ImpF(9, 20, "FIM", 16);               // below the form's 6 lines: kept
    report.ImpF(3, 25, "X", 64);                 // refused: beyond 24 columns
    report.close();
    EXPECT_EQ(renderTextGrid(report.pages()[0]),
              "OBSEÇÃOCAO LONGA        \n"
              "A  B C                  \n"
              "                        \n"
              "                        \n"
              "                        \n"
              "                        \n"
              "                        \n"
              "                        \n"
              "                   FIM  \n");
}

TEST_F(SmallForm, TextPagesAreWrittenOneFilePerPage) {
    report.ImpF(1, 1, "PAGINA 1", 64);
    report.NovaPagina();
    report.TamanhoQteColunas = 10;  // the second page ends with 10 columns
    report.ImpF(1, 1, "PAGINA 2", 64);
    report.close();

    const auto folder =
        std::filesystem::path(::testing::TempDir()) / ("dotmatrix-text-pages-" + std::to_string(getpid())) / "out";
    std::filesystem::remove_all(folder.parent_path());
    const auto files = writeTextPages(report, folder);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].filename(), "RDprint1-page-001.txt");
    EXPECT_EQ(files[1].filename(), "RDprint1-page-002.txt");
    EXPECT_EQ(readFile(files[0]), renderTextGrid(report.pages()[0]));
    std::string blankLine(10, ' ');
    blankLine += '\n';
    std::string secondPage = "PAGINA 2  \n";
    for (int line = 2; line <= 6; ++line) secondPage += blankLine;
    EXPECT_EQ(readFile(files[1]), secondPage);

    // Written again with their texts: each text is what its file holds.
    const auto withTexts = writeTextPageFiles(report, folder);
    ASSERT_EQ(withTexts.size(), 2u);
    for (size_t i = 0; i < withTexts.size(); ++i) {
        EXPECT_EQ(withTexts[i].path, files[i]);
        EXPECT_EQ(withTexts[i].text, readFile(files[i]));
    }
    EXPECT_EQ(withTexts[1].text, secondPage);
    std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace quelm::dotmatrix
