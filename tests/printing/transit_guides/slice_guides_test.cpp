// The rocamba, kestrova and zfy guides: whole pages of one page and of a page
// break, the observation in slices, the typed names and the issue date.
#include "compact_guide_fixture.h"
#include "platform/core/format.h"

namespace quelm::printing {
namespace {

using namespace testing_compact_guides;

// What a page of one of these guides shows besides its items and observation.
struct FooterTexts {
    // Both arrive already formatted but unpadded, and each footer sets them to widths 15 and 9
    // itself. The tests fill the struct by position, so weight and quantity must stay the first
    // two members.
    std::string weight, quantity;
    std::string consignee = "MERCADO SOL LTDA";
    // The issue date's parts.
    std::string day = "14", month = "Maio", year2 = "26", year4 = "2026";
};

// One printed layout as data: the tests loop over these rows and build the expected page from
// them, so a new layout needs a row and a footer function but no new test.
struct SliceGuide {
    const char* name;
    const char* exportName;
    std::vector<std::pair<std::string, std::string>> values;  // the layout's choice
    // columns leaves out the line break, so a line takes columns + 1 characters in the page text.
    int lines, columns;                                         // page
    // Lines count from 1, and the area ends on firstLine + linesPerPage - 1: rocamba has 15 + 22 -
    // 1 = 36.
    int firstLine, linesPerPage;
    ItemPlaces item;
    // An observation slice starts in the same column as the item's first place and is filled with
    // stars up to sliceWidth.
    int sliceColumn, sliceWidth;
    bool formObservations;  // edObsGeral + Memo1 + DBMemo1; else Memo1 only
    // Where "CONTINUA..." goes when the items fill the area exactly; a validity line that spills
    // below the area moves it, as the rocamba test shows.
    int markerLine, markerColumn;
    void (*footer)(ExpectedPage&, const FooterTexts&);
};

// Unlike the other footers this one has no total quantity, prints the year with four digits and
// puts no comma after the city.
void rocambaFooter(ExpectedPage& p, const FooterTexts& t) {
    p.at(38, 20, "5001")
        .at(38, 78, "0")
        .at(38, 93, right(t.weight, 15))
        .at(38, 130, "0 GRAUS")
        .at(41, 29, "CAMPO GRANDE - MS")
        .at(41, 96, "FRIGORIFICO ALFA LTDA")
        .at(42, 28, "ALFA")
        .at(42, 98, t.consignee)
        .at(43, 35, "SIF 1234 - ALFA")
        .at(43, 95, "FRIGORIFICO ALFA SA")
        .at(44, 28, "RODOVIARIO PLACA ABC1D23")
        .at(44, 93, "SAO PAULO - SP")
        .at(45, 43, "06:30:00")
        .at(46, 25, "LC-700")
        .at(47, 94, "03")
        .at(51, 67, right("CAMPO GRANDE", 24))
        .at(51, 115, t.day)
        .at(51, 124, t.month)
        .at(51, 152, t.year4);
}

// The only footer with the carrier's name beside the transport (column 55); it shows no plate, and
// the year has two digits.
void kestrovaFooter(ExpectedPage& p, const FooterTexts& t) {
    p.at(25, 25, "5001")
        .at(25, 57, "0")
        .at(25, 70, right(t.weight, 15))
        .at(25, 90, right(t.quantity, 9))
        .at(25, 110, "0 GRAUS")
        .at(27, 32, "CAMPO GRANDE - MS")
        .at(27, 92, "FRIGORIFICO ALFA LTDA")
        .at(28, 30, "ALFA")
        .at(28, 97, t.consignee)
        .at(29, 37, "SIF 1234 - ALFA")
        .at(29, 95, "FRIGORIFICO ALFA SA")
        .at(30, 30, "RODOVIARIO")
        .at(30, 55, "FRIGORIFICO ALFA SA")
        .at(30, 90, "SAO PAULO - SP")
        .at(31, 39, "06:30:00")
        .at(31, 92, "LC-700")
        .at(33, 78, "03")
        .at(35, 50, right("CAMPO GRANDE,", 24))
        .at(35, 95, t.day)
        .at(35, 108, t.month)
        .at(35, 134, t.year2);
}

// Nearly the same texts as kestrovaFooter, spread over more lines, but the plate follows the
// transport and the carrier's name is left out.
void kestrovaAlternativeFooter(ExpectedPage& p, const FooterTexts& t) {
    p.at(29, 32, "5001")
        .at(29, 63, "0")
        .at(29, 70, right(t.weight, 15))
        .at(29, 90, right(t.quantity, 9))
        .at(29, 114, "0 GRAUS")
        .at(31, 27, "CAMPO GRANDE - MS")
        .at(31, 98, "FRIGORIFICO ALFA LTDA")
        .at(33, 26, "ALFA")
        .at(33, 103, t.consignee)
        .at(35, 35, "SIF 1234 - ALFA")
        .at(35, 102, "FRIGORIFICO ALFA SA")
        .at(37, 28, "RODOVIARIO - ABC1D23")
        .at(37, 97, "SAO PAULO - SP")
        .at(39, 36, "06:30:00")
        .at(39, 100, "LC-700")
        .at(41, 75, "03")
        .at(49, 50, right("CAMPO GRANDE,", 24))
        .at(49, 92, t.day)
        .at(49, 103, t.month)
        .at(49, 134, t.year2);
}

// Both zfy layouts share this footer. The consignee is cut to 34 characters, so the 16 of the
// default name print whole, while a longer name loses its end.
void zfyFooter(ExpectedPage& p, const FooterTexts& t) {
    p.at(24, 33, "5001")
        .at(24, 64, "0")
        .at(24, 75, right(t.weight, 15))
        .at(24, 95, right(t.quantity, 9))
        .at(24, 119, "0 GRAUS")
        .at(25, 36, "CAMPO GRANDE - MS")
        .at(25, 100, "FRIGORIFICO ALFA LTDA")
        .at(26, 34, "ALFA")
        .at(26, 104, t.consignee.substr(0, 34))
        .at(27, 44, "SIF 1234 - ALFA")
        .at(27, 102, "FRIGORIFICO ALFA SA")
        .at(28, 36, "RODOVIARIO - ABC1D23")
        .at(28, 97, "SAO PAULO - SP")
        .at(29, 45, "06:30:00")
        .at(29, 101, "LC-700")
        .at(30, 87, "03")
        .at(33, 38, right("CAMPO GRANDE,", 24))
        .at(33, 84, t.day)
        .at(33, 95, t.month)
        .at(33, 132, t.year2);
}

// The list is built once and lives until the program ends, so references to its rows stay valid.
// The rocamba tests take guides()[0], so that row must stay first.
const std::vector<SliceGuide>& guides() {
    static const std::vector<SliceGuide> list = {
        {"rocamba", "ex_impressao_guia_transito_rocamba", {}, 57, 155, 15, 22, {7, 93, 113, 130}, 7, 150, false,
         37, 135, rocambaFooter},
        {"kestrova", "ex_impressao_guia_transito_kestrova", {}, 57, 136, 15, 9, {8, 70, 90, 110}, 8, 128, true, 26,
         125, kestrovaFooter},
        {"kestrova alternative", "ex_impressao_guia_transito_kestrova", {{"LayoutAlternativo", "1"}}, 57, 136, 16,
         12, {8, 70, 90, 114}, 8, 128, true, 30, 125, kestrovaAlternativeFooter},
        {"zfy", "ex_impressao_guia_transito_zfy_alimentos", {}, 44, 136, 12, 12, {13, 75, 95, 119}, 13, 125, true, 24,
         125, zfyFooter},
        {"zfy alternative", "ex_impressao_guia_transito_zfy_alimentos", {{"LayoutAlternativo", "1"}}, 44, 136, 12,
         12, {13, 75, 95, 119}, 13, 125, true, 24, 125, zfyFooter},
    };
    return list;
}

// The observation slices and the filler lines from line to the end of the area.
void observationAndFillers(ExpectedPage& page, const SliceGuide& g, int line, const std::string& observation) {
    // Works on a copy that shrinks by one slice per line. An empty observation, as rocamba has by
    // default, skips the loop and leaves only fillers.
    std::string text = observation;
    while (!text.empty()) {
        const std::string slice = text.substr(0, g.sliceWidth);
        text.erase(0, slice.size());
        // The last slice is filled up with stars: "OBS: MANTER CONGELADO" has 21 characters, so
        // kestrova's width of 128 takes 107 stars after it.
        page.at(line++, g.sliceColumn, slice + stars(g.sliceWidth - static_cast<int>(slice.size())));
    }
    for (; line < g.firstLine + g.linesPerPage; ++line) page.at(line, g.sliceColumn, stars(g.sliceWidth));
}

// Guides that read only Memo1 get an empty note because these requests leave Memo1 unset.
std::string noteOf(const SliceGuide& g) { return g.formObservations ? "OBS: MANTER CONGELADO" : ""; }

class SliceGuidesTest : public GuideTest {};

TEST_F(SliceGuidesTest, OnePage) {
    for (const SliceGuide& g : guides()) {
        CompactRun run = runCompact(g.exportName, {{"PICANHA BOVINA", 1234.5, 50}, {"ALCATRA BOVINA", 20.25, 2}},
                                    printRequest(g.values));
        ASSERT_EQ(run.pages.size(), 1u) << g.name;
        ExpectedPage page(g.lines, g.columns);
        itemLine(page, g.firstLine, g.item, "PICANHA BOVINA", "1.234,500", "50,00");
        itemLine(page, g.firstLine + 1, g.item, "ALCATRA BOVINA", "20,250", "2,00");
        observationAndFillers(page, g, g.firstLine + 2, noteOf(g));
        // Consignee and date keep their defaults. The totals are 1234.5 + 20.25 = 1254.75 and 50 +
        // 2 = 52, and the total quantity has three decimals where the item lines have two.
        g.footer(page, {"1.254,750", "52,000"});
        EXPECT_EQ(run.pages[0], page.text()) << g.name;
        EXPECT_DOUBLE_EQ(run.form().TotalPeso, 1254.75) << g.name;
        EXPECT_EQ(run.form().ConsignatarioPrimeiro, "MERCADO SOL LTDA") << g.name;
    }
}

// One item more than the area holds: the footer of page 1 with its totals and
// "CONTINUA...", the last item on the first line of page 2.
TEST_F(SliceGuidesTest, OneItemMoreThanThePageHolds) {
    for (const SliceGuide& g : guides()) {
        const int n = g.linesPerPage;
        CompactRun run = runCompact(g.exportName, numberedItems(n + 1), printRequest(g.values));
        ASSERT_EQ(run.pages.size(), 2u) << g.name;
        double weight = 0, quantity = 0;
        // Item i weighs 100 + i and has quantity i. For kestrova's nine items this gives 900 + 45
        // = 945 and 45.
        for (int i = 1; i <= n; ++i) weight += 100 + i, quantity += i;
        ExpectedPage first(g.lines, g.columns);
        numberedLines(first, g.firstLine, g.item, 1, n);
        g.footer(first, {FormatFloat(",0.000", weight), FormatFloat(",0.000", quantity)});
        // The first page gets no observation and no fillers, because its items use up the whole
        // area.
        first.at(g.markerLine, g.markerColumn, "CONTINUA...");
        EXPECT_EQ(run.pages[0], first.text()) << g.name;

        ExpectedPage second(g.lines, g.columns);
        numberedLines(second, g.firstLine, g.item, n + 1, n + 1);
        observationAndFillers(second, g, g.firstLine + 1, noteOf(g));
        g.footer(second, {weightOf(n + 1), FormatFloat(",0.000", n + 1)});
        EXPECT_EQ(run.pages[1], second.text()) << g.name;
        // The form's totals start again on each page: after the run they hold only the last item,
        // 110 and 10 for kestrova, not the sum of both pages.
        EXPECT_DOUBLE_EQ(run.form().TotalPeso, 100 + n + 1) << g.name;
        EXPECT_DOUBLE_EQ(run.form().TotalQuantidade, n + 1) << g.name;
    }
}

// The typed consignee (zfy prints 34 characters of it) and issue date reach
// the footer and the form's first consignee.
TEST_F(SliceGuidesTest, TypedConsigneeAndIssueDate) {
    const std::string typed = "CONSIGNATARIO DIGITADO COM NOME MUITO LONGO";
    for (const SliceGuide& g : guides()) {
        // A copy, because the typed values are added to the layout's own choice and must not carry
        // over to other tests.
        auto values = g.values;
        values.push_back({"edit_consignatario", typed});
        values.push_back({"edit_data_emissao", "10/04/2026"});
        CompactRun run = runCompact(g.exportName, {{"PICANHA BOVINA", 40, 2}}, printRequest(values));
        ASSERT_EQ(run.pages.size(), 1u) << g.name;
        ExpectedPage page(g.lines, g.columns);
        itemLine(page, g.firstLine, g.item, "PICANHA BOVINA", "40,000", "2,00");
        observationAndFillers(page, g, g.firstLine + 1, noteOf(g));
        // Given in member order, with the date read day first: 10/04/2026 is 10 Abril. Both year
        // forms are filled because the footers differ in which one they print.
        FooterTexts texts{"40,000", "2,000", typed, "10", "Abril", "26", "2026"};
        g.footer(page, texts);
        EXPECT_EQ(run.pages[0], page.text()) << g.name;
        // The form keeps all 43 characters, even for zfy, whose footer shows just the first 34.
        EXPECT_EQ(run.form().ConsignatarioPrimeiro, typed) << g.name;
    }
}

// rocamba: with "Imprime Data de Validade" an item takes a second line; an
// item on the area's last line whose validity line falls below it still ends
// the page there.
TEST_F(SliceGuidesTest, RocambaValidityLinesEndThePage) {
    const SliceGuide& g = guides()[0];
    std::vector<Item> items = numberedItems(23);
    items[21].productionAndExpiry = " PROD 20/02/2026 VAL 20/02/2027 ";
    CompactRun run = runCompact(g.exportName, items, printRequest({{"Memo1", "TRANSPORTAR CONGELADO"}}));
    ASSERT_EQ(run.pages.size(), 2u);
    ExpectedPage first(g.lines, g.columns);
    numberedLines(first, 15, g.item, 1, 22);
    // The trimmed text has 30 characters, and 120 stars fill it up to the slice width of 150.
    first.at(37, 7, "PROD 20/02/2026 VAL 20/02/2027" + stars(150 - 30));
    double weight = 0;
    for (int i = 1; i <= 22; ++i) weight += 100 + i;
    rocambaFooter(first, {FormatFloat(",0.000", weight), ""});
    // One line lower than the table's 37, on the footer's first line. Column 135 falls inside "0
    // GRAUS" (130 to 136), so the order of the footer and this call matters.
    first.at(38, 135, "CONTINUA...");
    EXPECT_EQ(run.pages[0], first.text());

    ExpectedPage second(g.lines, g.columns);
    numberedLines(second, 15, g.item, 23, 23);
    // The text typed in Memo1 is printed with "OBS: " before it, on the line after item 23.
    observationAndFillers(second, g, 16, "OBS: TRANSPORTAR CONGELADO");
    rocambaFooter(second, {weightOf(23), ""});
    EXPECT_EQ(run.pages[1], second.text());
}

// rocamba under "METODO_C" prints no origin unless the transfer edits are on.
TEST_F(SliceGuidesTest, RocambaOriginFollowsTheBillingMethod) {
    setBillingMethod("METODO_C");
    const SliceGuide& g = guides()[0];
    CompactRun plain = runCompact(g.exportName, {{"PICANHA BOVINA", 40, 2}}, printRequest());
    EXPECT_EQ(plain.pages[0].substr((g.columns + 1) * 42 + 34, 15), std::string(15, ' '));
    // With CheckBox2 on, the typed establishment is printed in the same place although the billing
    // method is unchanged.
    CompactRun transfer = runCompact(g.exportName, {{"PICANHA BOVINA", 40, 2}},
                                     printRequest({{"CheckBox2", "1"}, {"edtEstabelecimentoOrigem", "ORIGEM DIGITADA"}}));
    EXPECT_EQ(transfer.pages[0].substr((g.columns + 1) * 42 + 34, 15), "ORIGEM DIGITADA");
}

}  // namespace
}  // namespace quelm::printing
