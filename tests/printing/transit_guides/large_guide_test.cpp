// The large fixed-layout transit guides on RDprint1: whole pages of every
// plant's edible and non-edible plan, the observation block, the cancel
// lines, several pages, the refusal and the documents of the entry batches.
// The expected pages are golden text files under golden/ (large_*.txt).
#include "guide_fixture.h"
#include "support/golden_page.h"

namespace quelm::printing {
namespace {

using namespace testing_guides;

struct Member {
    const char* exportName;
    int columns;  // of the page
};
const Member kCalvoro{"ex_impressao_guia_transito_calvoro", 155};
const Member kOlmeira{"ex_impressao_guia_transito_calvoro_olmeira", 155};
const Member kVarzel{"ex_ImpressaoGuiaTransitoCalvoroVarzel", 155};
// The gravessa guide sets 48 lines of 136 columns and dates by the first invoice.
const Member kGravessaMember{"ex_impressao_guia_transito_gravessa", 136};

// Expects the printed page to be the golden page of this folder's name.
void expectPage(const std::string& page, const std::string& name) {
    testing_support::expectGoldenPage(page, "printing/transit_guides/golden/" + name + ".txt");
}

class LargeGuideTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        writeInedibleOrder();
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
        const char* page;
    } cases[] = {
        {kCalvoro, 801, "large_calvoro_edible"},
        {kCalvoro, 804, "large_calvoro_not_edible"},
        {kOlmeira, 801, "large_calvoro_olmeira_edible"},
        {kOlmeira, 804, "large_calvoro_olmeira_not_edible"},
        {kVarzel, 801, "large_calvoro_varzel_edible"},
        {kVarzel, 804, "large_calvoro_varzel_not_edible"},
        {kGravessaMember, 801, "large_gravessa"},
        {kGravessaMember, 804, "large_gravessa"},
        {kCalvoro, 805, "large_calvoro_edible"},
        {kVarzel, 805, "large_calvoro_varzel_edible"},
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
        EXPECT_EQ(testing_support::pageColumns(run.pages[0]), c.member.columns);
        expectPage(run.pages[0], c.page);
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
    expectPage(run.pages[0], "large_eighteen_items_page_1");
    expectPage(run.pages[1], "large_eighteen_items_page_2");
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
    // The block: 50 'A', two blanks and 68 'B' (cut at 120 characters), then 80 'B'.
    expectPage(run.pages[0], "large_block_after_sixteen_items");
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
    expectPage(run.pages[1], "large_last_block_without_room_page_2");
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
    expectPage(run.pages[1], "large_block_never_split_page_2");
    expectPage(run.pages[2], "large_block_never_split_page_3");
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
    // The shipper's edit is ticked and empty; no seal time, no copies.
    expectPage(run.pages[0], "large_typed_footer");
}

}  // namespace
}  // namespace quelm::printing
