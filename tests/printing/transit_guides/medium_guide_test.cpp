// The medium transit guides on RDprint2: whole pages of each plant, the page
// breaks with the totals of each page, the observation under "OBS:", the
// document date (the billing date among them) and Memo1 given back.
#include "foundation/fixed_width_text.h"
#include "guide_fixture.h"
#include "printing/transit_guides/memo_lines.h"

namespace quelm::printing {
namespace {

using namespace testing_guides;

class MediumGuideTest : public testing::Test {
protected:
    void SetUp() override {
        certificateDatabase();
        SetClockForTesting(EncodeDate(2026, 5, 14) + 0.5);
    }
    void TearDown() override {
        ClearClockForTesting();
        setBillingDate(std::nullopt);
    }

    static void setBillingDate(std::optional<TDateTime> date) {
        if (date) execute("UPDATE QUELM_VEN.PARAMETROS SET DATA_FATURAMENTO = :D WHERE CODIGO_EMPRESA = 1",
                          {{"D", Variant::date(*date)}});
        else execute("UPDATE QUELM_VEN.PARAMETROS SET DATA_FATURAMENTO = NULL WHERE CODIGO_EMPRESA = 1");
    }

    // Two items, the first row's order observation "MANTER CONGELADO".
    static std::vector<GuideItem> twoItems() {
        return {{.description = "PICANHA BOVINA", .weight = 1234.5, .quantity = 50, .observation = "MANTER CONGELADO",
                 .volumes = 5, .packaging = "EMB 10KG"},
                {.description = "ALCATRA BOVINA", .weight = 20.25, .quantity = 2, .volumes = 1}};
    }
    // "MANTER CONGELADO" justified to width (the blanks go before the last word).
    static std::string justifiedNote(int width) { return "MANTER" + std::string(width - 15, ' ') + "CONGELADO"; }

    static void ostrevoItem(ExpectedPage& page, int line, const std::string& description, const std::string& weight,
                            const std::string& quantity) {
        itemLine(page, line, {6, 70, 90, 110}, description, weight, quantity);
    }
    static void ostrevoFooter(ExpectedPage& page, const std::string& weight, const std::string& quantity,
                              const std::string& notes = "5001", const std::string& consignee = "MERCADO SOL LTDA",
                              const std::string& destination = "SAO PAULO - SP", const std::string& day = "02",
                              const std::string& month = "Março", const std::string& year = "26") {
        page.at(25, 22, notes)
            .at(25, 52, "0")
            .at(25, 70, right(weight, 15))
            .at(25, 90, right(quantity, 9))
            .at(25, 110, "Temp.: 0 GRAUS")
            .at(35, 54, "CAMPO GRANDE - MS")
            .at(27, 90, "1234 - FRIGORIFICO ALFA LTDA")
            .at(28, 25, "ALFA - S.I.F.: 1234")
            .at(28, 90, consignee)
            .at(29, 35, "SIF 1234 - ALFA")
            .at(29, 90, "1234 - FRIGORIFICO ALFA SA")
            .at(30, 50, "ABC1D23")
            .at(30, 90, destination)
            .at(31, 35, "06:30:00")
            .at(31, 90, "LC-700 / S.I.F 1234")
            .at(35, 91, day)
            .at(35, 103, month)
            .at(35, 132, year);
    }
};

TEST_F(MediumGuideTest, OstrevoOnePage) {
    GuideRun run = runGuide("ex_impressao_guia_transito_ostrevo", twoItems(), printRequest());
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.pages.size(), 1u);
    ExpectedPage page(50, 136);
    ostrevoItem(page, 15, "PICANHA BOVINA", "1.234,500", "50,00");
    ostrevoItem(page, 16, "ALCATRA BOVINA", "20,250", "2,00");
    page.at(17, 6, std::string(74, '*'));
    page.at(18, 6, "OBS:").at(18, 12, " " + justifiedNote(72));
    ostrevoFooter(page, "1.254,750", "52,00");
    EXPECT_EQ(run.pages[0], page.text());
    EXPECT_EQ(run.form().Memo1.text(), "") << "Memo1 given back";
    EXPECT_TRUE(run.form().DiversosVerificado);
}

TEST_F(MediumGuideTest, OstrevoNorviaOnePage) {
    GuideRun run = runGuide("ex_impressao_guia_transito_ostrevo_norvia", twoItems(),
                            printRequest({{"Memo1", "  CARGA PALETIZADA  "}, {"edit_data_emissao", "09/04/2026"}}));
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.pages.size(), 1u);
    ExpectedPage page(50, 136);
    for (auto [line, description, weight, quantity] :
         {std::tuple{15, "PICANHA BOVINA", "1.234,500", "50,00"}, std::tuple{16, "ALCATRA BOVINA", "20,250", "2,00"}})
        itemLine(page, line, {4, 66, 85, 108}, description, weight, quantity);
    page.at(17, 4, std::string(74, '*'));
    // The memo, trimmed, and the order's observation make one line, widened to 72.
    page.at(18, 4, "OBS:").at(18, 10, " " + foundation::Justifica("CARGA PALETIZADA MANTER CONGELADO", 72));
    page.at(30, 23, "5001")
        .at(30, 53, "0")
        .at(30, 66, right("1.254,750", 15))
        .at(30, 85, right("52,00", 10))
        .at(30, 108, "Temp.: 0 GRAUS")
        .at(32, 88, "1234 - FRIGORIFICO ALFA LTDA")
        .at(33, 88, "MERCADO SOL LTDA")
        .at(34, 90, "1234 - FRIGORIFICO ALFA SA")
        .at(35, 50, "ABC1D23")
        .at(35, 88, "SAO PAULO - SP")
        .at(36, 35, "06:30:00")
        .at(36, 88, "LC-700 / S.I.F 1234")
        .at(40, 75, "09")
        .at(40, 98, "Abril")
        .at(40, 125, "2026");
    EXPECT_EQ(run.pages[0], page.text());
    EXPECT_EQ(run.form().Memo1.text(), "CARGA PALETIZADA") << "given back trimmed";
}

TEST_F(MediumGuideTest, DunqueraOnePageOnTheBillingDate) {
    setBillingDate(EncodeDate(2026, 4, 10));
    host::PrintRequest request = printRequest({{"edit_data_emissao", "09/04/2026"},
                                               {"CheckBox2", "1"},
                                               {"edtRemetente", "REMETENTE TRANSFERIDO"},
                                               {"edtMarca", ""}});
    GuideRun run = runGuide("ex_impressao_guia_transito_dunquera", twoItems(), request);
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.pages.size(), 1u);
    ExpectedPage page(50, 136);
    ostrevoItem(page, 14, "PICANHA BOVINA", "1.234,500", "50,00");
    ostrevoItem(page, 15, "ALCATRA BOVINA", "20,250", "2,00");
    page.at(16, 6, std::string(74, '*'));
    // Cut to 72 characters, not widened.
    page.at(17, 6, "OBS:").at(17, 12, " MANTER CONGELADO");
    page.at(24, 25, "5001")
        .at(24, 52, "0")
        .at(24, 70, right("1.254,750", 15))
        .at(24, 90, right("52,00", 9))
        .at(24, 110, "Temp.: 0 GRAUS")
        .at(27, 31, "CAMPO GRANDE - MS")
        .at(27, 90, "REMETENTE TRANSFERIDO")  // ticked and filled
        .at(28, 25, "DUNQUERA - S.I.F.: 2517")  // ticked, but the brand edit is empty
        .at(28, 90, "MERCADO SOL LTDA")
        .at(29, 35, "SIF 1234 - ALFA")
        .at(29, 90, "FRIGORIFICO ALFA SA")
        .at(30, 50, "ABC1D23")
        .at(30, 90, "SAO PAULO - SP")
        .at(31, 39, "06:30:00")
        .at(31, 90, "LC-700 / S.I.F 1234")
        .at(32, 80, "3")
        .at(35, 33, right("CAMPO GRANDE - MS", 30))
        // The billing date, whatever date was typed.
        .at(35, 88, "10")
        .at(35, 99, "Abril")
        .at(35, 126, "26");
    EXPECT_EQ(run.pages[0], page.text());
}

TEST_F(MediumGuideTest, SaltorinaOnePageOnItsTallerForm) {
    host::PrintRequest request = printRequest({{"Memo1", "PALETES"}, {"Contador", "2"}});
    request.orders = {801, 802};
    std::vector<GuideItem> items = twoItems();
    // Neither the host's reference consignee (the load list's first) nor the first row's.
    items[1].consignee = "ACOUGUE ESTRELA";
    items[1].destination = "LONDRINA - PR";
    GuideRun run = runGuide("ex_impressao_guia_transito_saltorina", items, request);
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.pages.size(), 1u);
    EXPECT_EQ(run.form().RDprint2.TamanhoQteLinhas, 68);
    EXPECT_EQ(run.form().RDprint2.TamanhoQteLPP, dotmatrix::LinesPerInch::Oito);
    ExpectedPage page(68, 136);
    page.at(19, 4, "PICANHA BOVINA").at(19, 73, right("1.234,500", 15)).at(19, 95, right("5,00", 9)).at(19, 115,
                                                                                                         "EMB 10KG");
    page.at(20, 4, "ALCATRA BOVINA").at(20, 73, right("20,250", 15)).at(20, 95, right("1,00", 9)).at(20, 115,
                                                                                                     "EMB 20KG");
    page.at(21, 2, std::string(78, '*'));
    page.at(22, 4, "OBS:").at(22, 8, " " + foundation::Justifica("PALETES MANTER CONGELADO", 74));
    page.at(39, 19, "5001")
        .at(39, 56, "0")
        .at(39, 73, right("1.254,750", 15))
        .at(39, 95, right("6,00", 10))
        .at(42, 23, "CAMPO GRANDE - MS")
        .at(42, 84, "FRIGORIFICO ALFA LTDA")
        .at(44, 23, "SALTORINA")
        .at(44, 88, "DIVERSOS")
        .at(46, 33, "S.I.F.: 3825")
        .at(46, 88, "FRIGORIFICO ALFA SA")
        .at(48, 26, "RODOVIARIO PLACA ABC1D23")
        .at(48, 84, "DIVERSOS")
        .at(50, 23, "06:30:00")
        .at(50, 84, "LC-700 / S.I.F 1234")
        .at(51, 71, "03")
        .at(54, 66, "CAMPO GRANDE")
        // No date typed: the billing date, today when the company has none.
        .at(54, 97, "14")
        .at(54, 107, "Maio")
        .at(54, 127, "2026");
    EXPECT_EQ(run.pages[0], page.text());
    // The print decided DIVERSOS and cleared the flags for the next one.
    EXPECT_FALSE(run.form().Diversos);
    EXPECT_FALSE(run.form().DiversosVerificado);
    EXPECT_EQ(run.form().Memo1.text(), "PALETES");
}

// N + 1 items: the first footer has the totals of the first N rows and the
// row values of row N + 1; the second page holds one item, the asterisk
// line, the observation and the last footer with that item's totals.
TEST_F(MediumGuideTest, OneItemMoreThanAPageBreaksWithThePageTotals) {
    std::vector<GuideItem> items = numberedGuideItems(11);
    items[0].observation = "MANTER CONGELADO";
    items[10].notes = "5009";
    items[10].destination = "CAMPINAS - SP";
    GuideRun run = runGuide("ex_impressao_guia_transito_ostrevo", items, printRequest());
    ASSERT_EQ(run.pages.size(), 2u);
    ExpectedPage first(50, 136);
    for (int i = 1; i <= 10; ++i)
        ostrevoItem(first, 14 + i, items[i - 1].description, weightOf(i), quantityOf(i));
    ostrevoFooter(first, "1.055,000", "55,00", "5009", "MERCADO SOL LTDA", "CAMPINAS - SP");
    EXPECT_EQ(run.pages[0], first.text());

    ExpectedPage second(50, 136);
    ostrevoItem(second, 15, "PRODUTO 11", "111,000", "11,00");
    second.at(16, 6, std::string(74, '*'));
    second.at(17, 6, "OBS:").at(17, 12, " " + justifiedNote(72));
    ostrevoFooter(second, "111,000", "11,00", "5009", "MERCADO SOL LTDA", "CAMPINAS - SP");
    EXPECT_EQ(run.pages[1], second.text());
}

// Exactly N items: without an observation one page and no asterisk line;
// with one, the observation opens page 2 under "OBS:", whose footer shows
// zero totals. A long memo wraps, and "OBS:" returns on every new page.
TEST_F(MediumGuideTest, AFullPageAndTheObservationThatFollowsIt) {
    {
        GuideRun run = runGuide("ex_impressao_guia_transito_ostrevo", numberedGuideItems(10), printRequest());
        ASSERT_EQ(run.pages.size(), 1u);
        EXPECT_EQ(run.pages[0].find('*'), std::string::npos);
    }
    std::string memo;
    for (int i = 1; i <= 11; ++i) memo += "LINHA" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\r\n";
    GuideRun run = runGuide("ex_impressao_guia_transito_ostrevo", numberedGuideItems(10),
                            printRequest({{"Memo1", memo}}));
    ASSERT_EQ(run.pages.size(), 3u);
    ExpectedPage second(50, 136);
    for (int i = 1; i <= 10; ++i) second.at(14 + i, 12, " LINHA" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    second.at(15, 6, "OBS:");
    ostrevoFooter(second, "0,000", "0,00");
    EXPECT_EQ(run.pages[1], second.text());
    ExpectedPage third(50, 136);
    third.at(15, 6, "OBS:").at(15, 12, " LINHA11");
    ostrevoFooter(third, "0,000", "0,00");
    EXPECT_EQ(run.pages[2], third.text());
}

// No items: no item line and no asterisk line; the observation starts at F;
// the footer shows zero totals and empty row texts; the captured values
// come from the edits.
TEST_F(MediumGuideTest, NoItemsPrintTheObservationAndTheFooter) {
    GuideRun run = runGuide("ex_impressao_guia_transito_ostrevo_norvia", {},
                            printRequest({{"Memo1", "SEM ITENS"}, {"edit_remetente", "REMETENTE DIGITADO"}}));
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.pages.size(), 1u);
    EXPECT_EQ(run.pages[0].find('*'), std::string::npos);
    EXPECT_NE(run.pages[0].find("OBS:   " + foundation::Justifica("SEM ITENS", 72)), std::string::npos);
    EXPECT_NE(run.pages[0].find(right("0,000", 15) + "    " + right("0,00", 10)), std::string::npos);
    EXPECT_NE(run.pages[0].find(" - REMETENTE DIGITADO"), std::string::npos);
}

TEST_F(MediumGuideTest, TheDocumentDateOfEachPlant) {
    setBillingDate(EncodeDate(2026, 4, 10));
    struct Case {
        const char* exportName;
        const char* typed;
        const char* dayAndMonth;
    } cases[] = {
        {"ex_impressao_guia_transito_ostrevo", "", "02 Março"},        // DATA_EMISSAO of the first row
        {"ex_impressao_guia_transito_ostrevo", "20/01/2026", "20 Janeiro"},
        {"ex_impressao_guia_transito_dunquera", "", "10 Abril"},       // the billing date
        {"ex_impressao_guia_transito_dunquera", "20/01/2026", "10 Abril"},
        {"ex_impressao_guia_transito_saltorina", "", "10 Abril"},
        {"ex_impressao_guia_transito_saltorina", "20/01/2026", "20 Janeiro"},
    };
    for (const Case& c : cases) {
        GuideRun run = runGuide(c.exportName, twoItems(), printRequest({{"edit_data_emissao", c.typed}}));
        ASSERT_EQ(run.pages.size(), 1u) << c.exportName;
        const std::string expected = c.dayAndMonth;
        const std::string day = expected.substr(0, 2), month = expected.substr(3);
        const std::string& page = run.pages[0];
        EXPECT_NE(page.find(" " + day + " "), std::string::npos) << c.exportName << " " << c.typed;
        EXPECT_NE(page.find(" " + month + " "), std::string::npos) << c.exportName << " " << c.typed;
    }
}

// A billing-date query that fails for want of the company dates the guide today.
TEST_F(MediumGuideTest, AFailingBillingDateIsToday) {
    setBillingDate(EncodeDate(2026, 4, 10));
    std::string items = guideItemsText(twoItems());
    for (size_t at = items.find(", 1 CODIGO_EMPRESA"); at != std::string::npos; at = items.find(", 1 CODIGO_EMPRESA"))
        items.replace(at, 18, ", 1 CODIGO_FILIAL");
    GuideRun run = runGuideSql("ex_impressao_guia_transito_dunquera", items, printRequest());
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.pages.size(), 1u);
    ExpectedPage dateLine(50, 136);
    dateLine.at(35, 88, "14").at(35, 99, "Maio").at(35, 126, "26");
    const std::string expectedLine = dateLine.text().substr(34 * 137, 137);
    const std::string line = run.pages[0].substr(34 * 137, 137);
    EXPECT_EQ(line.substr(85), expectedLine.substr(85));
}

TEST_F(MediumGuideTest, DiversosInEveryFooter) {
    host::PrintRequest request = printRequest({{"Contador", "2"}});
    request.orders = {801, 802};
    std::vector<GuideItem> items = numberedGuideItems(11);
    for (size_t i = 1; i < items.size(); ++i) {
        items[i].consignee = "ACOUGUE ESTRELA";
        items[i].destination = "LONDRINA - PR";
    }
    GuideRun run = runGuide("ex_impressao_guia_transito_ostrevo", items, request);
    ASSERT_EQ(run.pages.size(), 2u);
    for (const std::string& page : run.pages) {
        const std::string line28 = page.substr(27 * 137, 137), line30 = page.substr(29 * 137, 137);
        EXPECT_EQ(line28.substr(89, 8), "DIVERSOS");
        EXPECT_EQ(line30.substr(89, 8), "DIVERSOS");
    }
    EXPECT_TRUE(run.form().Diversos) << "the three other plants leave the flags as they are";
}

// Memo1 is given back after a failed print too (here the items lack a column).
TEST_F(MediumGuideTest, MemoGivenBackWhenThePrintFails) {
    std::string items = guideItemsText(twoItems());
    for (size_t at = items.find(" NATUREZA_VOLUME"); at != std::string::npos; at = items.find(" NATUREZA_VOLUME"))
        items.replace(at, 16, " ESPECIE");
    for (const char* exportName : {"ex_impressao_guia_transito_ostrevo", "ex_impressao_guia_transito_dunquera"}) {
        GuideRun run = runGuideSql(exportName, items, printRequest({{"Memo1", " CARGA "}}));
        EXPECT_NE(run.error.find("NATUREZA_VOLUME"), std::string::npos) << run.error;
        EXPECT_EQ(run.form().Memo1.text(), " CARGA ") << exportName;
    }
}

TEST(MemoDisplayLines, WrapAtTheWidth) {
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 10, {}},
        {"UM\r\nDOIS\r\n", 10, {"UM", "DOIS"}},
        {"UM\r\n\r\nDOIS", 10, {"UM", "", "DOIS"}},
        {"AAAA BBBB CCCC", 9, {"AAAA BBBB", "CCCC"}},
        {"AAAA BBBB CCCC", 10, {"AAAA BBBB", "CCCC"}},
        {"AAAAAAAAAAAA BB", 5, {"AAAAA", "AAAAA", "AA BB"}},
    };
    for (const Case& c : cases) EXPECT_EQ(memoDisplayLines(c.text, c.width), c.lines) << c.text << " / " << c.width;
}

}  // namespace
}  // namespace quelm::printing
