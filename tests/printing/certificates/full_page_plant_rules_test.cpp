// The full-page certificates: the rules of the page flow that the plant
// table does not show (observations that do not fit their block, mixed
// orders) and the few rules that are one plant's own.
#include "full_page_fixture.h"

namespace quelm::printing {
namespace {

using namespace testing_full_page;

constexpr const char* kCalvoro = "ex_impressao_certificado_sanitario_calvoro";
constexpr const char* kTurvelo = "ex_impressao_certificado_sanitario_calvoro_turvelo";
constexpr const char* kCelvina = "ex_impressao_certificado_sanitario_celvina";
constexpr const char* kNuvilo = "ex_impressao_certificado_sanitario_nuvilo";

class FullPagePlantRulesTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        writeInedibleOrder();
    }
    void TearDown() override {
        PrintTest::TearDown();
        setPrintsCompanyData(1);
    }
    static void setPrintsCompanyData(int value) {
        execute("UPDATE QUELM_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = :V WHERE CODIGO_EMPRESA = 1",
                {{"V", value}});
    }
    static host::PrintRequest with(std::vector<std::pair<std::string, std::string>> values,
                                   std::vector<int64_t> orders = {801}) {
        host::PrintRequest r = fullPageRequest(std::move(orders));
        for (auto& value : values) r.values.push_back(std::move(value));
        return r;
    }
};

// The first row has no observation (no block: N = 0) and the last row has
// one: the body of the last page is crossed out to its end, and the print
// ends with the observation on a page of its own, totals 0.
TEST_F(FullPagePlantRulesTest, AnObservationWithoutABlockEndsOnANewPage) {
    std::vector<Row> rows = numberedRows(3);
    rows[2].observation = "CONSERVAR CONGELADO";
    CompactRun run = runFullPage(kCalvoro, rows);
    ASSERT_FALSE(run.aborted);
    ASSERT_EQ(run.pages.size(), 2u);
    for (int line = 19; line <= 33; ++line) EXPECT_EQ(textAt(run.pages[0], line, 8, 120), std::string(120, 'x'));
    EXPECT_EQ(textAt(run.pages[0], 35, 80, 15), right("306,000", 15));
    for (int line = 16; line <= 32; ++line) EXPECT_EQ(textAt(run.pages[1], line, 8, 120), std::string(120, 'x'));
    EXPECT_EQ(textAt(run.pages[1], 33, 8, 19), "CONSERVAR CONGELADO");
    EXPECT_EQ(textAt(run.pages[1], 35, 80, 15), right("0,000", 15));
    EXPECT_EQ(textAt(run.pages[1], 35, 103, 10), right("0,00", 10));
}

// A rebuilt observation longer than the block takes as many lines as it
// needs on the page after the break.
TEST_F(FullPagePlantRulesTest, ALongerLastObservationGrowsItsBlockOnTheNextPage) {
    std::vector<Row> rows = numberedRows(3);
    rows[0].observation = "A";
    rows[2].observation = std::string(240, 'B') + "CD";  // three lines
    CompactRun run = runFullPage(kCalvoro, rows);
    ASSERT_EQ(run.pages.size(), 2u);
    // First page: fillers down to U = 32, then the first 120 characters.
    EXPECT_EQ(textAt(run.pages[0], 32, 8, 120), std::string(120, 'x'));
    EXPECT_EQ(textAt(run.pages[0], 33, 8, 120), std::string(120, 'B'));
    // Next page: the rest in a block of two lines.
    EXPECT_EQ(textAt(run.pages[1], 31, 8, 120), std::string(120, 'x'));
    EXPECT_EQ(textAt(run.pages[1], 32, 8, 120), std::string(120, 'B'));
    EXPECT_EQ(textAt(run.pages[1], 33, 8, 3), "CD ");
}

// An observation beyond eight lines has no block: it is printed under the
// last item and continues as far as it goes, nothing cut.
TEST_F(FullPagePlantRulesTest, AnObservationBeyondEightLinesIsPrintedWhole) {
    const std::string memo = std::string(1000, 'M');
    CompactRun run = runFullPage(kCalvoro, numberedRows(3), with({{"Memo1", memo}}));
    ASSERT_EQ(run.pages.size(), 1u);
    EXPECT_EQ(textAt(run.pages[0], 18, 8, 10), "PRODUTO 03");
    std::string printed;
    for (int line = 19; line <= 33; ++line) printed += Trim(textAt(run.pages[0], line, 8, 120));
    EXPECT_EQ(printed, memo);
}

// An order with edible and non-edible products always takes the edible plan,
// whichever of them its invoice lists first (805: the inedible one).
TEST_F(FullPagePlantRulesTest, AMixedOrderTakesTheEdiblePlan) {
    writeMixedOrder();
    for (int order : {802, 805}) {
        CompactRun run = runFullPage(kCalvoro, numberedRows(2, order, 2), fullPageRequest({order}));
        ASSERT_EQ(run.pages.size(), 1u) << order;
        EXPECT_EQ(textAt(run.pages[0], 16, 8, 10), "PRODUTO 01") << order;
        EXPECT_EQ(textAt(run.pages[0], 50, 101, 2), "02") << order;
    }
}

TEST_F(FullPagePlantRulesTest, TypedValuesAndDiversosInTheFooter) {
    std::vector<Row> rows = numberedRows(2);
    for (Row& row : rows) row.origin = "";
    CompactRun run = runFullPage(
        kCalvoro, rows,
        with({{"edit_destino", "PORTO DE SANTOS"}, {"EdtSIF", "4321"}, {"Diversos", "1"},
              {"DiversosVerificado", "1"}, {"edGrau1", "0"}, {"edVias", "0"}, {"AdrockDateTimeEdit3", "00:00"}}));
    const std::string& page = run.pages.at(0);
    EXPECT_EQ(textAt(page, 39, 106, 9), "DIVERSOS ");
    EXPECT_EQ(textAt(page, 43, 106, 16), "PORTO DE SANTOS ");
    EXPECT_EQ(textAt(page, 41, 49, 11), "SIF - 4321 ");
    EXPECT_EQ(Trim(textAt(page, 35, 122, 20)), "") << "no degrees for edGrau1 0";
    EXPECT_EQ(Trim(textAt(page, 47, 99, 2)), "") << "no copies";
    EXPECT_EQ(Trim(textAt(page, 45, 49, 8)), "") << "no seal time";
}

TEST_F(FullPagePlantRulesTest, TurveloCutsTheConsigneeAndMarksAMissingSealTime) {
    const std::string consignee = "SUPERMERCADOS REUNIDOS DO VALE DO PARAIBA LTDA ME";  // 49 characters
    std::vector<Row> rows = numberedRows(2);
    for (Row& row : rows) row.consignee = consignee;
    CompactRun run = runFullPage(kTurvelo, rows, with({{"AdrockDateTimeEdit3", "00:00"}}));
    const std::string& page = run.pages.at(0);
    EXPECT_EQ(textAt(page, 42, 112, 40), consignee.substr(0, 36) + "    ");
    EXPECT_EQ(textAt(page, 48, 49, 6), "XXXXXX");
    EXPECT_EQ(textAt(page, 53, 150, 3), "26 ");

    CompactRun typed = runFullPage(kTurvelo, rows, with({{"edit_consignatario", consignee}}));
    EXPECT_EQ(textAt(typed.pages.at(0), 42, 112, 40), consignee.substr(0, 36) + "    ");
    CompactRun several = runFullPage(kTurvelo, rows, with({{"Diversos", "1"}, {"DiversosVerificado", "1"}}));
    EXPECT_EQ(textAt(several.pages.at(0), 42, 112, 10), "DIVERSOS  ");
}

TEST_F(FullPagePlantRulesTest, CelvinaShipsForTwoCompaniesOnTheNonEdiblePlan) {
    const auto shipper = [](int company, bool edible, host::PrintRequest r = fullPageRequest({804})) {
        std::vector<Row> rows = edible ? numberedRows(1) : numberedRows(1, 804, 2);
        rows[0].company = company;
        if (edible) r.orders = {801};
        CompactRun run = runFullPage(kCelvina, rows, r);
        return Trim(textAt(run.pages.at(0), edible ? 41 : 40, 110, 40));
    };
    EXPECT_EQ(shipper(2, false), "FRIGORIFICO VELMORA S/A");
    EXPECT_EQ(shipper(6, false), "IND. COM. ALIM. TRESCALDA LTDA");
    EXPECT_EQ(shipper(3, false), "FRIGORIFICO ALFA SA");
    EXPECT_EQ(shipper(2, true), "FRIGORIFICO ALFA SA");
    EXPECT_EQ(shipper(2, false, with({{"edit_embarcador", "OUTRA FIRMA"}}, {804})), "FRIGORIFICO VELMORA S/A");
    EXPECT_EQ(shipper(2, false, with({{"CheckBox2", "1"}, {"edtEmbarcador", "TRANSFERIDOR"}}, {804})),
              "TRANSFERIDOR");
}

TEST_F(FullPagePlantRulesTest, CelvinaDatesWithTheDayOfPrintingUnlessTheCompanyPrintsItsData) {
    setPrintsCompanyData(0);
    CompactRun run = runFullPage(kCelvina, numberedRows(17));
    ASSERT_EQ(run.pages.size(), 2u);
    for (const std::string& page : run.pages) EXPECT_EQ(textAt(page, 49, 96, 20), "14              Maio");
    setPrintsCompanyData(1);
    run = runFullPage(kCelvina, numberedRows(1));
    EXPECT_EQ(textAt(run.pages.at(0), 49, 96, 21), "02              Março");
}

// The memo joins untrimmed: its trailing blanks and line break stay.
TEST_F(FullPagePlantRulesTest, CelvinaAndNuviloJoinTheMemoUntrimmed) {
    std::vector<Row> rows = numberedRows(1);
    rows[0].observation = "DEF";
    CompactRun celvina = runFullPage(kCelvina, rows, with({{"Memo1", "ABC  "}}));
    EXPECT_EQ(textAt(celvina.pages.at(0), 33, 12, 10), "ABC   DEF ");
    CompactRun calvoro = runFullPage(kCalvoro, rows, with({{"Memo1", "ABC  "}}));
    EXPECT_EQ(textAt(calvoro.pages.at(0), 33, 8, 8), "ABC DEF ");
    // 118 characters, a line break and one more: 122 characters, two lines.
    rows[0].observation = "Z";
    CompactRun twoLines = runFullPage(kCelvina, rows, with({{"Memo1", std::string(118, 'M') + "\r\n"}}));
    EXPECT_EQ(textAt(twoLines.pages.at(0), 31, 12, 120), std::string(120, 'x'));
    EXPECT_EQ(textAt(twoLines.pages.at(0), 32, 12, 120), std::string(118, 'M') + "  ");
    EXPECT_EQ(textAt(twoLines.pages.at(0), 33, 12, 2), "Z ");
    rows[0].observation = "DEF";
    CompactRun nuvilo = runFullPage(kNuvilo, rows, with({{"Memo1", "ABC\r\n"}}));
    EXPECT_EQ(textAt(nuvilo.pages.at(0), 35, 8, 10), "ABC   DEF ");
}

TEST_F(FullPagePlantRulesTest, NuviloSetsItsPageAndSignsAsThePlant) {
    std::vector<Row> rows = numberedRows(2);
    for (Row& row : rows) row.origin = "";
    CompactRun run = runFullPage(kNuvilo, rows, with({{"edit_remetente", "OUTRO REMETENTE"}, {"EdtSIF", "4321"}}));
    const dotmatrix::TextReport& report = run.form().RDprint1;
    EXPECT_EQ(report.TamanhoQteLinhas, 57);
    EXPECT_EQ(report.TamanhoQteColunas, 155);
    EXPECT_EQ(report.TamanhoQteLPP, dotmatrix::LinesPerInch::Oito);
    EXPECT_EQ(report.FonteTamanhoPadrao, dotmatrix::Pitch::S20cpp);
    const std::string& page = run.pages.at(0);
    EXPECT_EQ(Trim(textAt(page, 40, 106, 40)), "FRIGORIFICO NUVILO LTDA");
    EXPECT_EQ(Trim(textAt(page, 43, 49, 20)), "SIF - 1234") << "EdtSIF plays no part";
    EXPECT_EQ(textAt(page, 53, 150, 4), "2026");

    CompactRun transfer = runFullPage(kNuvilo, rows, with({{"CheckBox2", "1"}, {"edtRemetente", "TRANSFERIDOR"}}));
    EXPECT_EQ(Trim(textAt(transfer.pages.at(0), 40, 106, 40)), "TRANSFERIDOR");
}

// On the edible plan the date lines of pages closed by a break show the day
// of printing unless the company prints its data; the last one the issue date.
TEST_F(FullPagePlantRulesTest, NuviloDatesItsPageBreaksWithTheDayOfPrinting) {
    setPrintsCompanyData(0);
    CompactRun run = runFullPage(kNuvilo, numberedRows(20));
    ASSERT_EQ(run.pages.size(), 2u);
    EXPECT_EQ(textAt(run.pages[0], 53, 101, 18), "14            Maio");
    EXPECT_EQ(textAt(run.pages[1], 53, 101, 19), "02            Março");
    CompactRun inedible = runFullPage(kNuvilo, numberedRows(13, 804, 2), fullPageRequest({804}));
    ASSERT_EQ(inedible.pages.size(), 2u);
    EXPECT_EQ(textAt(inedible.pages[0], 53, 86, 2), "02");
    EXPECT_EQ(textAt(inedible.pages[0], 24, 8, 10), "PRODUTO 01");
    EXPECT_EQ(textAt(inedible.pages[1], 25, 8, 10), "PRODUTO 13");
    EXPECT_EQ(textAt(inedible.pages[1], 26, 8, 120), std::string(120, 'x'));
}

}  // namespace
}  // namespace quelm::printing
