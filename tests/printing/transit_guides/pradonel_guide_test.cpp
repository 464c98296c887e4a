// The pradonel guide: whole pages of small prints, the observation slices,
// the page break, the product refusal and the lots' document.
#include "compact_guide_fixture.h"

namespace quelm::printing {
namespace {

using namespace testing_compact_guides;

constexpr ItemPlaces kItem{5, 77, 97, 114};
constexpr const char* kExport = "ex_ImpressaoGuiaTransitoPradonel";

class PradonelGuideTest : public GuideTest {
protected:
    static ExpectedPage page() { return ExpectedPage(44, 136); }
    // The footer from line 26, dated with the day of printing.
    static void footer(ExpectedPage& page, const std::string& weight, const std::string& quantity) {
        page.at(26, 20, "5001")
            .at(26, 53, "0")
            .at(26, 77, right(weight, 15))
            .at(26, 97, right(quantity, 9))
            .at(26, 114, "0 GRAUS")
            .at(28, 34, "CAMPO GRANDE - MS")
            .at(28, 90, "FRIGORIFICO ALFA LTDA")
            .at(29, 34, "ALFA")
            .at(29, 90, "MERCADO SOL LTDA")
            .at(30, 34, "SIF 1234 - ALFA")
            .at(30, 90, "FRIGORIFICO ALFA SA")
            .at(31, 34, "RODOVIARIO - ABC1D23")
            .at(31, 90, "SAO PAULO - SP")
            .at(32, 34, "06:30:00")
            .at(32, 90, "LC-700")
            .at(34, 70, "03")
            .at(36, 95, "14")
            .at(36, 108, "Maio")
            .at(36, 131, "26");
    }
    static CompactRun print(const std::vector<Item>& items, host::PrintRequest r = printRequest()) {
        return runCompact(kExport, items, std::move(r));
    }
};

TEST_F(PradonelGuideTest, OnePageWithTheOrdersNoteAndFillerLines) {
    CompactRun run = print({{"PICANHA BOVINA", 1234.5, 50}, {"ALCATRA BOVINA", 20.25, 2}});
    ASSERT_FALSE(run.aborted);
    ASSERT_EQ(run.pages.size(), 1u);
    ExpectedPage expected = page();
    itemLine(expected, 15, kItem, "PICANHA BOVINA", "1.234,500", "50,00");
    itemLine(expected, 16, kItem, "ALCATRA BOVINA", "20,250", "2,00");
    // DBMemo1 holds the note of the grid's order (801).
    observationArea(expected, 17, 24, 5, 132, "OBS: MANTER CONGELADO");
    footer(expected, "1.254,750", "52,000");
    EXPECT_EQ(run.pages[0], expected.text());

    host::TF_CertificadoInspecao& form = run.form();
    EXPECT_EQ(form.ConsignatarioPrimeiro, "MERCADO SOL LTDA");
    EXPECT_EQ(form.DestinoPrimeiro, "SAO PAULO - SP");
    EXPECT_DOUBLE_EQ(form.TotalPeso, 1254.75);
    EXPECT_DOUBLE_EQ(form.TotalQuantidade, 52);
    EXPECT_TRUE(form.DiversosVerificado);
    EXPECT_FALSE(form.Diversos);
}

// Ten items fill the page: the observation's first slice breaks it.
TEST_F(PradonelGuideTest, TheObservationAfterAFullPageStartsTheNextOne) {
    host::PrintRequest r = printRequest();
    r.documentKind = 0;
    r.certificateNumber = 77;
    CompactRun run = print(numberedItems(10), r);
    ASSERT_EQ(run.pages.size(), 2u);
    ExpectedPage first = page();
    numberedLines(first, 15, kItem, 1, 10);
    footer(first, "1.055,000", "55,000");
    first.at(26, 125, "CONTINUA...");
    EXPECT_EQ(run.pages[0], first.text());

    ExpectedPage second = page();
    observationArea(second, 15, 24, 5, 132, "OBS: MANTER CONGELADO");
    footer(second, "0,000", "0,000");
    EXPECT_EQ(run.pages[1], second.text());

    EXPECT_EQ(batchDocument(851), std::make_pair(std::string("G"), 77));
    EXPECT_EQ(batchDocument(852), std::make_pair(std::string("G"), 77));
    EXPECT_EQ(batchDocument(854), std::make_pair(std::string(""), 0)) << "order not selected";
}

TEST_F(PradonelGuideTest, ElevenItemsGiveTheSecondPageItsOwnTotals) {
    CompactRun run = print(numberedItems(11));
    ASSERT_EQ(run.pages.size(), 2u);
    ExpectedPage second = page();
    numberedLines(second, 15, kItem, 11, 11);
    observationArea(second, 16, 24, 5, 132, "OBS: MANTER CONGELADO");
    footer(second, "111,000", "11,000");
    EXPECT_EQ(run.pages[1], second.text());
    EXPECT_DOUBLE_EQ(run.form().TotalPeso, 111);
    EXPECT_DOUBLE_EQ(run.form().TotalQuantidade, 11);
}

// edObsGeral, Memo1 and DBMemo1 in one text after "OBS: ", in slices of 132.
TEST_F(PradonelGuideTest, TheObservationFillsSlicesOf132) {
    const std::string note = "MANTER CONGELADO";
    const struct {
        int memoLength;
        std::vector<std::string> slices;
    } cases[] = {
        {111, {"OBS: " + std::string(111, 'M') + note}},
        {112, {"OBS: " + std::string(112, 'M') + "MANTER CONGELAD", "O" + stars(131)}},
    };
    for (const auto& c : cases) {
        CompactRun run = print({{"PICANHA BOVINA", 40, 2}}, printRequest({{"Memo1", std::string(c.memoLength, 'M')}}));
        ASSERT_EQ(run.pages.size(), 1u);
        ExpectedPage expected = page();
        itemLine(expected, 15, kItem, "PICANHA BOVINA", "40,000", "2,00");
        int line = 16;
        for (const std::string& slice : c.slices) expected.at(line++, 5, slice);
        for (; line <= 24; ++line) expected.at(line, 5, stars(132));
        footer(expected, "40,000", "2,000");
        EXPECT_EQ(run.pages[0], expected.text()) << c.memoLength;
    }
}

// The consignee printed is the first row's, the destination the current
// row's (the last one at the end); several of both over several orders print
// "DIVERSOS" (under "METODO_C", where the first row's pair is the reference).
TEST_F(PradonelGuideTest, FirstConsigneeCurrentDestinationOrDiversos) {
    const std::vector<Item> items = {{"PICANHA BOVINA", 40, 2},
                                     {"ALCATRA BOVINA", 25, 1, "CAIXA", "CASA DE CARNES LUA", "CURITIBA - PR"}};
    const struct {
        std::vector<int64_t> orders;
        const char* consignee;
        const char* destination;
    } cases[] = {
        {{801}, "MERCADO SOL LTDA", "CURITIBA - PR"},
        {{801, 802}, "DIVERSOS", "DIVERSOS"},
    };
    for (const auto& c : cases) {
        setBillingMethod(c.orders.size() > 1 ? "METODO_C" : "METODO_J");
        host::PrintRequest r = printRequest();
        r.orders = c.orders;
        CompactRun run = print(items, r);
        ASSERT_EQ(run.pages.size(), 1u);
        const std::string& page = run.pages[0];
        const auto cell = [&page](int line, int column, size_t width) {
            return page.substr((136 + 1) * (line - 1) + column - 1, width);
        };
        EXPECT_EQ(cell(29, 90, std::string(c.consignee).size()), c.consignee) << c.orders.size();
        EXPECT_EQ(cell(31, 90, std::string(c.destination).size()), c.destination) << c.orders.size();
        EXPECT_EQ(run.form().Diversos, c.orders.size() > 1);
    }
}

TEST_F(PradonelGuideTest, NoInvoicedProductRefusesAndLeavesEverythingAsItWas) {
    host::PrintRequest r = printRequest({{"Memo1", "OBSERVACAO DO USUARIO"}});
    r.orders = {803};
    CompactRun run = print(numberedItems(2), r);
    EXPECT_TRUE(run.aborted);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "Não há produtos para imprimir!");
    EXPECT_EQ(run.messages[0].buttons, ui::buttons::Ok);
    EXPECT_TRUE(run.print->report().pages()[0].texts.empty());
    EXPECT_EQ(batchDocument(855), std::make_pair(std::string(""), 0));
    EXPECT_EQ(run.form().Memo1.text(), "OBSERVACAO DO USUARIO");
    EXPECT_EQ(run.form().ConsignatarioPrimeiro, "");
    EXPECT_FALSE(run.form().DiversosVerificado);
}

}  // namespace
}  // namespace quelm::printing
