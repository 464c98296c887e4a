// The large fixed-layout transit guides on RDprint1: whole pages of every
// plant's edible and non-edible plan, the observation block, the cancel
// lines, several pages, the refusal and the documents of the entry batches.
#include "guide_fixture.h"

namespace quelm::printing {
namespace {

using namespace testing_guides;

// A plan as the stationery gives it: the item area and the line and column
// of each footer text.
struct Plan {
    int B, N, W;
    int description, weight, quantity, kind;
    // notes, series, weight total, quantity total, degrees, boarding point,
    // sender, brand, consignee, origin, shipper, plates, destination, seal
    // time, seal number, copies, city, day, month, year.
    int at[20][2];
    // The year's column in the last footer when the company prints its data.
    int lastYearColumn;
};

enum Text { Notes, Series, WeightTotal, QuantityTotal, Degrees, Boarding, Sender, Brand, Consignee, Origin,
            Shipper, Plates, Destination, SealTime, SealNumber, Copies, City, Day, Month, Year };

const Plan kCalvoroNotEdible{17, 17, 120, 8, 80, 103, 122,
                             {{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 107}, {39, 37},
                              {39, 107}, {42, 49}, {42, 107}, {44, 36}, {44, 107}, {46, 49}, {46, 107}, {48, 104},
                              {50, 64}, {50, 101}, {50, 115}, {50, 150}},
                             150};
const Plan kCalvoroEdible{17, 18, 120, 8, 80, 103, 122,
                          {{36, 30}, {36, 60}, {36, 80}, {36, 103}, {36, 122}, {38, 37}, {38, 107}, {40, 37},
                           {40, 107}, {42, 49}, {42, 107}, {44, 37}, {44, 107}, {47, 49}, {47, 107}, {49, 104},
                           {51, 64}, {51, 101}, {51, 115}, {51, 150}},
                          148};
const Plan kOlmeiraNotEdible{17, 12, 120, 8, 85, 106, 130,
                             {{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37},
                              {35, 107}, {37, 40}, {37, 107}, {39, 37}, {39, 107}, {41, 49}, {41, 107}, {43, 85},
                              {47, 64}, {47, 101}, {47, 117}, {47, 150}},
                             150};
const Plan kOlmeiraEdible{17, 12, 120, 8, 85, 106, 130,
                          {{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37},
                           {35, 107}, {37, 40}, {37, 107}, {39, 34}, {39, 107}, {41, 49}, {41, 107}, {43, 85},
                           {47, 64}, {47, 101}, {47, 117}, {47, 150}},
                          148};
constexpr int kVarzelAt[20][2] = {{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106},
                                  {39, 37}, {39, 106}, {41, 49}, {41, 106}, {43, 36}, {43, 106}, {45, 49},
                                  {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}};
constexpr int kGravessaAt[20][2] = {{33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83},
                                    {38, 22}, {38, 83}, {40, 32}, {40, 83}, {42, 25}, {42, 83}, {44, 42},
                                    {44, 83}, {46, 81}, {49, 33}, {49, 73}, {49, 83}, {49, 123}};

Plan withPositions(Plan plan, const int (&at)[20][2]) {
    for (int i = 0; i < 20; ++i) {
        plan.at[i][0] = at[i][0];
        plan.at[i][1] = at[i][1];
    }
    return plan;
}
const Plan kVarzelNotEdible = withPositions({16, 18, 120, 8, 80, 103, 122, {}, 150}, kVarzelAt);
const Plan kVarzelEdible = withPositions({16, 18, 120, 8, 80, 103, 122, {}, 148}, kVarzelAt);
const Plan kGravessa = withPositions({17, 14, 131, 1, 68, 86, 108, {}, 123}, kGravessaAt);

struct Member {
    const char* exportName;
    int lines, columns;  // of the page
    std::string plates;
    std::string day, month;  // of the date line when no date is typed
};
const Member kCalvoro{"ex_impressao_guia_transito_calvoro", 57, 155, "ABC1D23/ABC1D24", "14", "Maio"};
const Member kOlmeira{"ex_impressao_guia_transito_calvoro_olmeira", 57, 155, "ABC1D23", "14", "Maio"};
const Member kVarzel{"ex_ImpressaoGuiaTransitoCalvoroVarzel", 57, 155, "ABC1D23/ABC1D24", "14", "Maio"};
// The gravessa guide sets 48 lines of 136 columns and dates by the first invoice.
const Member kGravessaMember{"ex_impressao_guia_transito_gravessa", 48, 136, "ABC1D23/ABC1D24", "02", "Março"};

class LargeGuideTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        writeInedibleOrder();
    }

    static void item(ExpectedPage& page, const Plan& plan, int line, const std::string& description,
                     const std::string& weight, const std::string& quantity) {
        page.at(line, plan.description, description)
            .at(line, plan.weight, right(weight, 15))
            .at(line, plan.quantity, right(quantity, 10))
            .at(line, plan.kind, "CAIXA");
    }
    static void cancelLines(ExpectedPage& page, const Plan& plan, int from, int to) {
        for (int line = from; line <= to; ++line) page.at(line, plan.description, crosses(plan.W));
    }
    static ExpectedPage& put(ExpectedPage& page, const Plan& plan, Text text, const std::string& value) {
        return page.at(plan.at[text][0], plan.at[text][1], value);
    }
    static void footer(ExpectedPage& page, const Plan& plan, const Member& member, const std::string& weight,
                       const std::string& quantity, bool lastPage, const std::string& notes = "5001") {
        put(page, plan, Notes, notes);
        put(page, plan, Series, "0");
        put(page, plan, WeightTotal, right(weight, 15));
        put(page, plan, QuantityTotal, right(quantity, 10));
        put(page, plan, Boarding, "CAMPO GRANDE - MS");
        put(page, plan, Sender, "FRIGORIFICO ALFA LTDA");
        put(page, plan, Brand, "ALFA");
        put(page, plan, Consignee, "MERCADO SOL LTDA");
        put(page, plan, Origin, "SIF 1234 - ALFA");
        put(page, plan, Shipper, "FRIGORIFICO ALFA SA");
        put(page, plan, Plates, "ROD: " + member.plates);
        put(page, plan, Destination, "SAO PAULO - SP");
        put(page, plan, SealTime, "06:30:00");
        put(page, plan, SealNumber, "LC-700");
        put(page, plan, Copies, "03");
        put(page, plan, City, right("CAMPO GRANDE - MS", 30));
        put(page, plan, Day, member.day);
        put(page, plan, Month, member.month);
        page.at(plan.at[Year][0], lastPage ? plan.lastYearColumn : plan.at[Year][1], "2026");
    }
    // Two rows of one order, its observation "MANTER CONGELADO".
    static std::vector<GuideItem> twoItems(int order) {
        return {{.description = "PICANHA BOVINA", .weight = 1234.5, .quantity = 50, .observation = "MANTER CONGELADO",
                 .order = order},
                {.description = "ALCATRA BOVINA", .weight = 20.25, .quantity = 2, .observation = "MANTER CONGELADO",
                 .order = order}};
    }
};

// Every plan with two items and a one-line observation: the items, cancel
// lines down to the block, the observation at the foot of the item area and
// the footer. The year of the last footer moves to 148 on the calvoro
// guides' edible plans, as the company prints its data on certificates.
// Order 801 is edible, 804 not; 805 lists an inedible product before an
// edible one and takes the edible plan.
TEST_F(LargeGuideTest, EveryPlanOnAWholePage) {
    writeMixedOrder();
    struct Case {
        const Member& member;
        int order;
        const Plan& plan;
    } cases[] = {
        {kCalvoro, 801, kCalvoroEdible},   {kCalvoro, 804, kCalvoroNotEdible},
        {kOlmeira, 801, kOlmeiraEdible},   {kOlmeira, 804, kOlmeiraNotEdible},
        {kVarzel, 801, kVarzelEdible},     {kVarzel, 804, kVarzelNotEdible},
        {kGravessaMember, 801, kGravessa}, {kGravessaMember, 804, kGravessa},
        {kCalvoro, 805, kCalvoroEdible},   {kVarzel, 805, kVarzelEdible},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member.exportName) + " order " + std::to_string(c.order));
        const int order = c.order;
        host::PrintRequest request = printRequest();
        request.orders = {order};
        GuideRun run = runGuide(c.member.exportName, twoItems(order), request);
        ASSERT_EQ(run.error, "");
        ASSERT_FALSE(run.aborted);
        ASSERT_EQ(run.pages.size(), 1u);
        const Plan& p = c.plan;
        ExpectedPage page(c.member.lines, c.member.columns);
        item(page, p, p.B, "PICANHA BOVINA", "1.234,500", "50,00");
        item(page, p, p.B + 1, "ALCATRA BOVINA", "20,250", "2,00");
        cancelLines(page, p, p.B + 2, p.B + p.N - 2);
        page.at(p.B + p.N - 1, p.description, "MANTER CONGELADO");
        footer(page, p, c.member, "1.254,750", "52,00", true);
        EXPECT_EQ(run.pages[0], page.text());
    }
}

// 18 items and a one-line observation on the calvoro edible plan: page 1
// holds items 1 to 17 and the observation; its footer has their totals and
// the row values of item 18; page 2 holds item 18, cancel lines, the
// observation again and the last footer.
TEST_F(LargeGuideTest, SeveralPagesCarryTheObservationOnTheFirstAndTheLast) {
    const std::string note = "MANTER CONGELADO A -18 GRAUS" + std::string(72, '.');  // 100 characters
    std::vector<GuideItem> items = numberedGuideItems(18);
    for (GuideItem& i : items) i.observation = note;
    items[17].notes = "5018";
    GuideRun run = runGuide(kCalvoro.exportName, items, printRequest());
    ASSERT_EQ(run.pages.size(), 2u);
    const Plan& p = kCalvoroEdible;
    ExpectedPage first(57, 155);
    for (int i = 1; i <= 17; ++i)
        item(first, p, 16 + i, items[i - 1].description, weightOf(i), quantityOf(i));
    first.at(34, 8, note);
    footer(first, p, kCalvoro, "1.853,000", "153,00", false, "5018");
    EXPECT_EQ(run.pages[0], first.text());

    ExpectedPage second(57, 155);
    item(second, p, 17, "PRODUTO 18", "118,000", "18,00");
    cancelLines(second, p, 18, 33);
    second.at(34, 8, note);
    footer(second, p, kCalvoro, "118,000", "18,00", true, "5018");
    EXPECT_EQ(run.pages[1], second.text());
}

// The block takes as many lines of W as the observation needs, up to eight;
// the cancel lines end right above it. Five items on the calvoro edible plan
// (gravessa: 131 characters a line).
TEST_F(LargeGuideTest, TheObservationBlockGrowsByLinesOfItsWidth) {
    struct Case {
        const Member& member;
        int length;
        int blockLines;
    } cases[] = {
        {kCalvoro, 0, 0},   {kCalvoro, 1, 1},         {kCalvoro, 120, 1},       {kCalvoro, 121, 2},
        {kCalvoro, 960, 8}, {kCalvoro, 2000, 8},      {kGravessaMember, 131, 1}, {kGravessaMember, 132, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member.exportName) + " " + std::to_string(c.length));
        std::vector<GuideItem> items = numberedGuideItems(5);
        for (GuideItem& i : items) i.observation = std::string(c.length, 'Q');
        GuideRun run = runGuide(c.member.exportName, items, printRequest());
        ASSERT_EQ(run.error, "");
        ASSERT_EQ(run.pages.size(), 1u);
        const bool gravessa = &c.member == &kGravessaMember;
        const int width = gravessa ? 131 : 120;
        int cancels = 0, observationLines = 0;
        for (size_t at = 0; at < run.pages[0].size(); at = run.pages[0].find('\n', at) + 1) {
            const std::string line = run.pages[0].substr(at, run.pages[0].find('\n', at) - at);
            cancels += line.find(crosses(width)) != std::string::npos;
            observationLines += line.find('Q') != std::string::npos;
        }
        const int areaEnd = gravessa ? 17 + 14 : 17 + 18;
        EXPECT_EQ(cancels, areaEnd - 22 - c.blockLines);
        EXPECT_EQ(observationLines, c.blockLines);
    }
}

// The observation of the first page is printed right under the item that
// reaches the block, once; a CR or LF in it prints as a blank.
TEST_F(LargeGuideTest, TheFirstPageBlockFollowsTheItemsThatFillIt) {
    const std::string note = std::string(50, 'A') + "\r\n" + std::string(148, 'B');  // 200 characters
    std::vector<GuideItem> items = numberedGuideItems(16);
    for (GuideItem& i : items) i.observation = note;
    GuideRun run = runGuide(kCalvoro.exportName, items, printRequest());
    ASSERT_EQ(run.pages.size(), 1u);
    const Plan& p = kCalvoroEdible;
    ExpectedPage page(57, 155);
    for (int i = 1; i <= 16; ++i)
        item(page, p, 16 + i, items[i - 1].description, weightOf(i), quantityOf(i));
    page.at(33, 8, std::string(50, 'A') + "  " + std::string(68, 'B'));  // cut at 120 characters
    page.at(34, 8, std::string(80, 'B'));
    footer(page, p, kCalvoro, "1.736,000", "136,00", true);
    EXPECT_EQ(run.pages[0], page.text());
}

// When the last row brings an observation the block of the last page has no
// room for under its items, the page closes and the block follows on a page
// of its own: the print ends and prints every line.
TEST_F(LargeGuideTest, ALastObservationWithoutRoomGoesToANewPage) {
    std::vector<GuideItem> items = numberedGuideItems(17);
    items[16].observation = std::string(200, 'Z');
    GuideRun run = runGuide(kCalvoro.exportName, items, printRequest());
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.pages.size(), 2u);
    const Plan& p = kCalvoroEdible;
    ExpectedPage second(57, 155);
    cancelLines(second, p, 17, 32);
    second.at(33, 8, std::string(120, 'Z')).at(34, 8, std::string(80, 'Z'));
    footer(second, p, kCalvoro, "0,000", "0,00", true);
    EXPECT_EQ(run.pages[1], second.text());
    EXPECT_EQ(run.pages[0].find('Z'), std::string::npos);
}

// A last page whose items pass the line above the block closes with its own
// totals, and the block follows whole on a page of its own: it is never split
// between two pages.
TEST_F(LargeGuideTest, TheLastBlockIsNeverSplitBetweenPages) {
    const std::string note = std::string(200, 'K');
    std::vector<GuideItem> items = numberedGuideItems(33);
    for (GuideItem& i : items) i.observation = note;
    GuideRun run = runGuide(kCalvoro.exportName, items, printRequest());
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.pages.size(), 3u);
    const Plan& p = kCalvoroEdible;
    ExpectedPage second(57, 155);
    for (int i = 17; i <= 33; ++i)
        item(second, p, i, items[i - 1].description, weightOf(i), quantityOf(i));
    footer(second, p, kCalvoro, "2.125,000", "425,00", false);
    EXPECT_EQ(run.pages[1], second.text());

    ExpectedPage third(57, 155);
    cancelLines(third, p, 17, 32);
    third.at(33, 8, std::string(120, 'K')).at(34, 8, std::string(80, 'K'));
    footer(third, p, kCalvoro, "0,000", "0,00", true);
    EXPECT_EQ(run.pages[2], third.text());
}

TEST_F(LargeGuideTest, NoInvoicedProductRefusesAndRecordsNothing) {
    host::PrintRequest request = printRequest();
    request.orders = {803};
    request.documentKind = 0;
    GuideRun run = runGuide(kCalvoro.exportName, twoItems(803), request);
    EXPECT_TRUE(run.aborted);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "Não há produtos para imprimir!");
    EXPECT_EQ(run.messages[0].buttons, ui::buttons::Ok);
    ASSERT_EQ(run.pages.size(), 1u);
    EXPECT_EQ(run.pages[0].find_first_not_of(" \n"), std::string::npos) << "nothing printed";
    EXPECT_EQ(batchDocument(855), std::make_pair(std::string(""), 0));
}

// The first row's order and product only: batches of the first row's order
// and product of the order company's plant get the document; the second
// row's product (batch 854) and other plants' batches (853) stay as they are.
TEST_F(LargeGuideTest, TheFirstRowsBatchesRecordTheDocument) {
    struct Case {
        int documentKind;
        std::string type;
    } cases[] = {{0, "G"}, {1, "C"}, {2, "C"}};
    for (const Case& c : cases) {
        clearDocuments();
        host::PrintRequest request = printRequest();
        request.orders = {801, 802};
        request.documentKind = c.documentKind;
        request.certificateNumber = 77 + c.documentKind;
        std::vector<GuideItem> items = twoItems(801);
        items[1].order = 802;
        items[1].product = 2;
        GuideRun run = runGuide(kVarzel.exportName, items, request);
        ASSERT_EQ(run.error, "");
        EXPECT_EQ(batchDocument(851), std::make_pair(c.type, 77 + c.documentKind)) << c.documentKind;
        EXPECT_EQ(batchDocument(852), std::make_pair(c.type, 77 + c.documentKind)) << c.documentKind;
        EXPECT_EQ(batchDocument(854), std::make_pair(std::string(""), 0)) << c.documentKind;
        EXPECT_EQ(batchDocument(853), std::make_pair(std::string(""), 0)) << c.documentKind;
    }
}

// The footer's choices: typed values over the rows, the transfer edits with
// "Com Desdobramento de Transferência", DIVERSOS, the degrees and copies
// printed only when set.
TEST_F(LargeGuideTest, TheFooterPrefersWhatTheUserTyped) {
    host::PrintRequest request = printRequest({{"edit_notas", "7001 A 7003"},
                                               {"edit_destino", "RIO DE JANEIRO - RJ"},
                                               {"edGrau1", "-18"},
                                               {"edVias", "0"},
                                               {"CheckBox2", "1"},
                                               {"edtPontoEmbarque", "DOURADOS - MS"},
                                               {"edtMarca", "BETA"},
                                               {"edtEstabelecimentoOrigem", "SIF 2345 - BETA"},
                                               {"edtRemetente", "FRIGORIFICO BETA LTDA"},
                                               {"edtEmbarcador", ""},
                                               {"AdrockDateTimeEdit3", "00:00"},
                                               {"edit_data_emissao", "09/04/2026"}});
    GuideRun run = runGuide(kCalvoro.exportName, twoItems(801), request);
    ASSERT_EQ(run.pages.size(), 1u);
    const Plan& p = kCalvoroEdible;
    ExpectedPage page(57, 155);
    item(page, p, 17, "PICANHA BOVINA", "1.234,500", "50,00");
    item(page, p, 18, "ALCATRA BOVINA", "20,250", "2,00");
    cancelLines(page, p, 19, 33);
    page.at(34, 8, "MANTER CONGELADO");
    put(page, p, Notes, "7001 A 7003");
    put(page, p, Series, "0");
    put(page, p, WeightTotal, right("1.254,750", 15));
    put(page, p, QuantityTotal, right("52,00", 10));
    put(page, p, Degrees, "-18 GRAUS");
    put(page, p, Boarding, "DOURADOS - MS");
    put(page, p, Sender, "FRIGORIFICO BETA LTDA");
    put(page, p, Brand, "BETA");
    put(page, p, Consignee, "MERCADO SOL LTDA");
    put(page, p, Origin, "SIF 2345 - BETA");
    put(page, p, Shipper, "");  // ticked with an empty edit
    put(page, p, Plates, "ROD: ABC1D23/ABC1D24");
    put(page, p, Destination, "RIO DE JANEIRO - RJ");
    put(page, p, SealNumber, "LC-700");
    put(page, p, City, right("CAMPO GRANDE - MS", 30));
    put(page, p, Day, "09");
    put(page, p, Month, "Abril");
    page.at(51, 148, "2026");
    EXPECT_EQ(run.pages[0], page.text());
}

}  // namespace
}  // namespace quelm::printing
