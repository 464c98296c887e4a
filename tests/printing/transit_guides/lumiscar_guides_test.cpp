// The transit guides of the lumiscar group on RDprint2: whole pages compared
// with golden pages (golden/lumiscar*_page_N.txt, trevoralbeef*_page_N.txt),
// the observation blocks and the memo as each guide leaves it, and the form
// given back when a print fails.
#include <fstream>

#include "foundation/fixed_width_text.h"
#include "guide_fixture.h"
#include "platform/core/text.h"
#include "support/golden_page.h"

namespace quelm::printing {
namespace {

using namespace testing_guides;

constexpr const char* kLumiscarnorte = "ex_impressao_guia_transito_lumiscarnorte";

// Expects the run's pages to be the golden pages name_page_1.txt ...
void expectGuidePages(const GuideRun& run, const std::string& name, size_t pages) {
    ASSERT_EQ(run.error, "") << name;
    ASSERT_EQ(run.pages.size(), pages) << name;
    for (size_t i = 0; i < pages; ++i) {
        const std::string file = "printing/transit_guides/golden/" + name + "_page_" + std::to_string(i + 1) + ".txt";
        if (std::getenv("QUELM_WRITE_GOLDEN")) {
            std::ofstream(testing_support::goldenPath(file)) << testing_support::withoutTrailingBlanks(run.pages[i]);
            continue;
        }
        EXPECT_EQ(testing_support::pageColumns(run.pages[i]), 136) << file;
        testing_support::expectGoldenPage(run.pages[i], file);
    }
}

// The items as the host opened them, without the column SIF (read by every
// footer).
std::string itemsWithoutSif(const std::vector<GuideItem>& items) {
    std::string text = guideItemsText(items);
    for (size_t at = text.find(" SIF,"); at != std::string::npos; at = text.find(" SIF,")) text.replace(at, 5, " SEM_SIF,");
    return text;
}

class LumiscarGuidesTest : public PrintTest {};

TEST_F(LumiscarGuidesTest, LumiscarnorteWholePages) {
    const struct {
        const char* name;
        int items;
        std::string memo;
        size_t pages;
    } cases[] = {
        // Page 1: twelve items, its footer with the origin at column 24;
        // page 2: the thirteenth, the asterisk line, the memo under "OBS:"
        // and the closing footer with the origin at column 30.
        {"lumiscarnorte_thirteen_items", 13, "  CARGA VISTORIADA PELO SIF  ", 2},
        // The band is full: no asterisk line; the footer and a new page come
        // before the observation, "OBS:" on line 11 of page 2.
        {"lumiscarnorte_twelve_items_empty_memo", 12, "", 2},
        // No item: no asterisk line, the observation from line 11, empty
        // NOTAS and totals of zero.
        {"lumiscarnorte_no_items", 0, "LINHA UM\r\nLINHA DOIS", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GuideRun run = runGuide(kLumiscarnorte, numberedGuideItems(c.items),
                                printRequest({{"Memo1", c.memo}, {"edVias", "0"}}));
        expectGuidePages(run, c.name, c.pages);
    }
}

// The memo keeps its trimmed text and the " X" filler, cut to the eight
// lines it shows; "OBS:" stands again on line 11 when the block goes on over
// a new page.
TEST_F(LumiscarGuidesTest, LumiscarnorteMemoFilledAndCut) {
    GuideRun run = runGuide(kLumiscarnorte, numberedGuideItems(8), printRequest({{"Memo1", "  CARGA  "}}));
    ASSERT_EQ(run.error, "");
    ui::Memo& memo = run.form().Memo1;
    EXPECT_EQ(memo.displayLineCount(), 8);
    EXPECT_EQ(memo.text().substr(0, 11), "CARGA X X X");
    const std::vector<std::string> lines = memo.displayLines();
    ASSERT_EQ(run.pages.size(), 2u);
    // Items 11-18, asterisks 19, three observation rows 20-22, then page 2.
    EXPECT_EQ(pageLine(run.pages[0], 19), std::string(8, ' ') + stars(74));
    EXPECT_EQ(pageLine(run.pages[0], 20), "    OBS: " + TrimRight(foundation::Justifica(lines[0], 74)));
    EXPECT_EQ(pageLine(run.pages[0], 22), std::string(8, ' ') + " " + TrimRight(foundation::Justifica(lines[2], 74)));
    EXPECT_EQ(pageLine(run.pages[1], 11), "    OBS: " + TrimRight(foundation::Justifica(lines[3], 74)));
    EXPECT_EQ(pageLine(run.pages[1], 15), std::string(8, ' ') + " " + TrimRight(foundation::Justifica(lines[7], 74)));
    EXPECT_EQ(pageLine(run.pages[1], 16), "");
}

// A print that fails after the memo was filled (in its closing footer) gives
// the memo back as it was.
TEST_F(LumiscarGuidesTest, LumiscarnorteFailureGivesTheMemoBack) {
    GuideRun run = runGuideSql(kLumiscarnorte, itemsWithoutSif(numberedGuideItems(2)),
                               printRequest({{"Memo1", " CARGA\r\nVISTORIADA "}}));
    EXPECT_NE(run.error.find("SIF"), std::string::npos) << run.error;
    EXPECT_EQ(run.form().Memo1.text(), " CARGA\r\nVISTORIADA ");
}

}  // namespace
}  // namespace quelm::printing
