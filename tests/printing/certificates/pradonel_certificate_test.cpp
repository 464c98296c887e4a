// The pradonel certificate: whole pages of small prints, edible and not.
#include "support/print_run_fixture.h"

namespace quelm::printing {
namespace {

using namespace testing_print;

class PradonelCertificateTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        writeInedibleOrder();
    }

    static CompactRun print(const std::vector<Item>& items, host::PrintRequest r = printRequest()) {
        return runCompact("ex_impressao_certificado_sanitario_pradonel", items, std::move(r));
    }

    // An edible page: C = -1, S = -4, footer from line 25.
    static ExpectedPage ediblePage() { return ExpectedPage(44, 136); }
    static void itemLine(ExpectedPage& page, int line, const std::string& description, const std::string& weight,
                         const std::string& quantity, int shift = -4) {
        testing_print::itemLine(page, line, {4, 76 + shift, 96 + shift, 113 + shift}, description, weight,
                                  quantity);
    }
    static void edibleFooter(ExpectedPage& page, const std::string& weight, const std::string& quantity,
                             const std::string& consignee = "MERCADO SOL LTDA",
                             const std::string& destination = "SAO PAULO - SP") {
        page.at(25, 22, "5001")
            .at(25, 55, "0")
            .at(25, 72, right(weight, 15))
            .at(25, 92, right(quantity, 9))
            .at(25, 109, "0 GRAUS")
            .at(27, 33, "CAMPO GRANDE - MS")
            .at(28, 33, "ALFA")
            .at(29, 33, "SIF 1234 - ALFA")
            .at(30, 33, "RODOVIARIO - ABC1D23")
            .at(31, 33, "06:30:00")
            .at(31, 89, "LC-700")
            .at(27, 89, "FRIGORIFICO ALFA LTDA")
            .at(28, 89, consignee)
            .at(29, 89, "FRIGORIFICO ALFA SA")
            .at(30, 89, destination)
            .at(33, 71, "03")
            .at(35, 62, right("CAMPO GRANDE - MS,", 30))
            .at(35, 94, "14")
            .at(35, 107, "Maio")
            .at(35, 130, "26");
    }
};

TEST_F(PradonelCertificateTest, OnePageOfEdibleGoods) {
    CompactRun run = print({{"PICANHA BOVINA", 1234.5, 50}, {"ALCATRA BOVINA", 20.25, 2}});
    ASSERT_FALSE(run.aborted);
    ASSERT_EQ(run.pages.size(), 1u);
    ExpectedPage page = ediblePage();
    itemLine(page, 15, "PICANHA BOVINA", "1.234,500", "50,00");
    itemLine(page, 16, "ALCATRA BOVINA", "20,250", "2,00");
    // The order's observation (DBMemo1) after "OBS: ", padded with "*".
    observationArea(page, 17, 24, 4, 132, "OBS: MANTER CONGELADO");
    edibleFooter(page, "1.254,750", "52,000");
    EXPECT_EQ(run.pages[0], page.text());

    host::TF_CertificadoInspecao& form = run.form();
    EXPECT_EQ(form.ConsignatarioPrimeiro, "MERCADO SOL LTDA");
    EXPECT_EQ(form.DestinoPrimeiro, "SAO PAULO - SP");
    EXPECT_DOUBLE_EQ(form.TotalPeso, 1254.75);
    EXPECT_DOUBLE_EQ(form.TotalQuantidade, 52);
    EXPECT_TRUE(form.DiversosVerificado);
    EXPECT_FALSE(form.Diversos);
    // The certificate (the form's own choice) marks the order's batches of its plant.
    EXPECT_EQ(batchDocument(851), std::make_pair(std::string("C"), 1));
    EXPECT_EQ(batchDocument(852), std::make_pair(std::string("C"), 1));
    EXPECT_EQ(batchDocument(854), std::make_pair(std::string(""), 0)) << "not selected";
}

TEST_F(PradonelCertificateTest, ElevenItemsBreakThePageWithItsOwnTotals) {
    host::PrintRequest r = printRequest();
    r.documentKind = 0;
    r.certificateNumber = 77;
    CompactRun run = print(numberedItems(11), r);
    ASSERT_EQ(run.pages.size(), 2u);
    ExpectedPage first = ediblePage();
    for (int i = 1; i <= 10; ++i)
        itemLine(first, 14 + i, productName(i),
                 weightOf(i), quantityOf(i));
    edibleFooter(first, "1.055,000", "55,000");
    first.at(25, 124, "CONTINUA...");
    EXPECT_EQ(run.pages[0], first.text());

    ExpectedPage second = ediblePage();
    itemLine(second, 15, "PRODUTO 11", "111,000", "11,00");
    observationArea(second, 16, 24, 4, 132, "OBS: MANTER CONGELADO");
    edibleFooter(second, "111,000", "11,000");
    EXPECT_EQ(run.pages[1], second.text());

    EXPECT_DOUBLE_EQ(run.form().TotalPeso, 111);
    EXPECT_EQ(batchDocument(851), std::make_pair(std::string("G"), 77));
    EXPECT_EQ(batchDocument(852), std::make_pair(std::string("G"), 77));
}

// A page that holds only observation lines shows zero totals, in the footer
// and in the form's working fields.
TEST_F(PradonelCertificateTest, AnObservationPageHasNoItemTotals) {
    host::PrintRequest r = printRequest();
    r.values.push_back({"Memo1", std::string(127, 'M')});
    CompactRun run = print(numberedItems(10), r);
    ASSERT_EQ(run.pages.size(), 2u);
    EXPECT_NE(run.pages[0].find("CONTINUA..."), std::string::npos);
    ExpectedPage second = ediblePage();
    // "OBS: " + 127 characters fill one line; the order's note follows.
    second.at(15, 4, "OBS: " + std::string(127, 'M'));
    observationArea(second, 16, 24, 4, 132, "MANTER CONGELADO");
    edibleFooter(second, "0,000", "0,000");
    EXPECT_EQ(run.pages[1], second.text());
    EXPECT_DOUBLE_EQ(run.form().TotalPeso, 0);
    EXPECT_DOUBLE_EQ(run.form().TotalQuantidade, 0);
}

TEST_F(PradonelCertificateTest, GoodsThatAreNotEdibleUseTheTallerArea) {
    CompactRun run = print({{"SEBO BOVINO", 30, 1, "FARDO"}}, printRequest({}, {804}));
    ASSERT_EQ(run.pages.size(), 1u);
    ExpectedPage page(44, 136);
    page.at(12, 4, "SEBO BOVINO").at(12, 76, right("30,000", 15)).at(12, 96, right("1,00", 9)).at(12, 113, "FARDO");
    // DBMemo1 shows the note of the grid's current order (801, the first of the load list).
    observationArea(page, 13, 23, 4, 132, "OBS: MANTER CONGELADO");
    page.at(25, 22, "5001")
        .at(25, 55, "0")
        .at(25, 76, right("30,000", 15))
        .at(25, 96, right("1,000", 9))
        .at(25, 113, "0 GRAUS")
        .at(31, 33, "06:30:00")
        .at(31, 89, "LC-700")
        .at(27, 89, "FRIGORIFICO ALFA LTDA")
        .at(28, 89, "MERCADO SOL LTDA")
        .at(29, 89, "FRIGORIFICO ALFA SA")
        .at(30, 89, "SAO PAULO - SP")
        .at(35, 75, "14")
        .at(35, 103, "Maio")
        .at(35, 121, "26");
    EXPECT_EQ(run.pages[0], page.text());
}

// An order whose invoice lists a product that is not edible before an edible
// one prints on the edible area, whatever order the database returns them in.
TEST_F(PradonelCertificateTest, AMixedOrderTakesTheEdibleArea) {
    writeMixedOrder();
    CompactRun run = print({{"PICANHA BOVINA", 20, 1}}, printRequest({}, {805}));
    ASSERT_FALSE(run.aborted);
    ASSERT_EQ(run.pages.size(), 1u);
    ExpectedPage page = ediblePage();
    itemLine(page, 15, "PICANHA BOVINA", "20,000", "1,00");
    const std::string note = run.form().DBMemo1.text();
    int line = 16;
    if (!note.empty()) page.at(line++, 4, "OBS: " + note + stars(132 - 5 - Length(note)));
    for (; line <= 24; ++line) page.at(line, 4, stars(132));
    edibleFooter(page, "20,000", "1,000");
    EXPECT_EQ(run.pages[0], page.text());
}

TEST_F(PradonelCertificateTest, SeveralConsigneesAndDestinationsPrintDiversos) {
    setBillingMethod("METODO_C");
    host::PrintRequest r = printRequest({}, {801, 802});
    CompactRun run = print({{"PICANHA BOVINA", 40, 2}, {"ALCATRA BOVINA", 25, 1, "CAIXA", "CASA DE CARNES LUA",
                                                         "CURITIBA - PR"}},
                           r);
    ASSERT_EQ(run.pages.size(), 1u);
    EXPECT_TRUE(run.form().Diversos);
    ExpectedPage page = ediblePage();
    itemLine(page, 15, "PICANHA BOVINA", "40,000", "2,00");
    itemLine(page, 16, "ALCATRA BOVINA", "25,000", "1,00");
    // The observation of the current order of the host's grid.
    const std::string note = run.form().DBMemo1.text();
    int line = 17;
    if (!note.empty()) page.at(line++, 4, "OBS: " + note + stars(132 - 5 - Length(note)));
    for (; line <= 24; ++line) page.at(line, 4, stars(132));
    edibleFooter(page, "65,000", "3,000", "DIVERSOS", "DIVERSOS");
    EXPECT_EQ(run.pages[0], page.text());
}

TEST_F(PradonelCertificateTest, NoInvoicedProductRefusesAndRecordsNothing) {
    CompactRun run = print(numberedItems(2), printRequest({}, {803}));
    EXPECT_TRUE(run.aborted);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "Não há produtos para imprimir!");
    EXPECT_EQ(run.messages[0].buttons, ui::buttons::Ok);
    ASSERT_EQ(run.print->report().pageCount(), 1);
    EXPECT_TRUE(run.print->report().pages()[0].texts.empty());
    EXPECT_EQ(batchDocument(855), std::make_pair(std::string(""), 0));
    EXPECT_EQ(batchDocument(851), std::make_pair(std::string(""), 0));
}

}  // namespace
}  // namespace quelm::printing
