// The layout-table engine the plants' layouts run on.
#include <gtest/gtest.h>

#include "platform/dotmatrix/text_grid.h"
#include "printing/common/layout_table.h"

namespace quelm::printing {
namespace {

// The data handed to the rows: each row's text is a function of it, and edible decides whether the
// row with a condition prints.
struct Footer {
    std::string notes;
    bool edible = false;
};

TEST(LayoutTable, RowsPrintInOrderAtTheirResolvedPositions) {
    dotmatrix::TextReport report(nullptr, "RDprint1");
    // A small page of 10 lines by 40 columns, so that column 41 is the first one outside it.
    report.TamanhoQteLinhas = 10;
    report.TamanhoQteColunas = 40;
    std::vector<std::string> errors;
    report.OnError = [&](dotmatrix::TextReport&, const std::string& text) { errors.push_back(text); };
    report.open();

    // Seven rows give five texts: "comestivel" is dropped by its condition because edible is
    // false, and "FORA" is refused for its column.
    const LayoutTable<Footer> table = {
        {atLine(1), atColumn(1), 64, [](const Footer&) { return "ABSOLUTA"; }},
        {fromL(1), fromC(2), 64, [](const Footer& f) { return f.notes; }},
        {fromF(0), fromCS(3), 16, [](const Footer&) { return "CS"; }},
        {fromF(1), fromD(4), kDefaultStyle, [](const Footer&) { return "D"; }},
        {atLine(2), atColumn(5), 64, [](const Footer&) { return "comestivel"; },
         [](const Footer& f) { return f.edible; }},
        {atLine(2), atColumn(41), 64, [](const Footer&) { return "FORA"; }},
        {atLine(1), atColumn(3), 64, [](const Footer&) { return "xx"; }},
    };
    // Offsets are added to these bases: fromL(1) is 4 + 1 = 5, fromC(2) is 10 + 2 = 12 and
    // fromD(4) is 20 + 4 = 24. fromCS adds both C and S, so fromCS(3) is 10 - 4 + 3 = 9.
    LayoutPosition position;
    position.L = 4;
    position.F = 7;
    position.C = 10;
    position.S = -4;
    position.D = 20;
    printLayout(report, table, Footer{"NF 5001", false}, position);

    const auto& texts = report.pages().at(0).texts;
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1].line, 5);
    EXPECT_EQ(texts[1].column, 12);
    EXPECT_EQ(texts[2].line, 7);
    EXPECT_EQ(texts[2].column, 9);
    EXPECT_EQ(texts[2].style, 16);
    EXPECT_EQ(texts[3].line, 8);
    EXPECT_EQ(texts[3].column, 24);
    EXPECT_EQ(texts[3].style, report.FonteEstiloPadrao) << "Imp prints in the default style";
    // Exactly one error: the row left out by its condition reports nothing, and the refused row
    // does not stop the one after it.
    EXPECT_EQ(errors, (std::vector<std::string>{"Erro #09 - (POSIÇÃO INVÁLIDA) Linha 2, Coluna 41"}));
    // The later row overwrites the cells of the earlier one.
    EXPECT_EQ(dotmatrix::renderTextGrid(report.pages()[0]).substr(0, 8), "ABxxLUTA");
}

}  // namespace
}  // namespace quelm::printing
