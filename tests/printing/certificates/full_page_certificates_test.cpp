// The full-page certificates, plant by plant: whole pages of the edible and
// the non-edible plan, a page break with the observation block, the refusal
// of an order without products, and the documents recorded in the entry
// batches of the printed rows. The plants differ only in the data of their
// case below (positions and the few texts that are their own).
#include <functional>

#include "full_page_fixture.h"
#include "platform/core/format.h"

namespace quelm::printing {
namespace {

using namespace testing_full_page;

// Runs one set of tests over each plant, with the plant's positions and own texts held as data. A
// PlantCase supplies the export name, two plans and the footer texts that move; the fixture's
// print runs that export, while itemLine, fillers and footer turn the same plan into the expected
// page. Whole pages are compared, so a text off by one column fails. SetUp prepares the database
// and fixes the clock before each test, since some plants print the current day.
struct Cell {
    int line;
    int column;
};

// A page plan as the plant's stationery has it, with absolute columns.
struct Plan {
    int firstLine;
    int bodyLines;
    int column;  // description, observation and filler column
    int weight, quantity, packing;
    // The plans below are filled by position, so reordering these cells changes the meaning of
    // every plan without a compile error.
    Cell notes, series, weightTotal, quantityTotal, degrees, boarding, sender, brand, consignee, origin, shipper,
        vehicle, destination, sealTime, sealNumber, copies;
    // The city column is the left edge of a 30-column field in which the text is right-aligned;
    // day, month and year start at their columns.
    int dateLine, city, day, month, year;
};

// Tells a footer written because the items go on to another page from the one that closes the
// print.
enum class Place { ItemBreak, End };
enum class Moved { Consignee, Destination, SealNumber };
// A text moves only in column, and only when both the plan and the place match; its line stays
// that of the plan.
struct Move {
    bool edible;
    Place place;
    Moved text;
    int column;
};

struct PlantCase {
    const char* name;
    const char* exportName;
    Plan edible;
    Plan nonEdible;
    bool datedToday;  // the issue date falls back to today (not DATA_EMISSAO)
    int yearDigits;
    const char* sender;
    const char* vehicle;
    std::vector<Move> moves;  // footer texts that move by plan and place
};

const Plan kCalvoroEdible = {16, 18, 8, 80, 103, 122,
                             {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37},
                             {39, 106}, {41, 49}, {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99},
                             50, 64, 101, 115, 150};
const Plan kCalvoroNonEdible = {19, 14, 8, 78, 100, 119,
                                {34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37},
                                {38, 106}, {40, 49}, {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95},
                                49, 62, 101, 115, 150};
// Edible and non-edible goods share this plan except for the column of the city, 64 or 62.
Plan olmeira(int city) {
    return {17, 12, 8, 85, 106, 130,
            {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37},
            {35, 106}, {37, 40}, {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85},
            47, city, 101, 117, 150};
}
Plan turvelo(int degrees, int city) {
    return {20, 16, 8, 77, 100, 130,
            {38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, degrees}, {40, 37}, {40, 110}, {42, 37},
            {42, 112}, {44, 40}, {44, 112}, {46, 34}, {46, 112}, {48, 49}, {48, 112}, {50, 90},
            53, city, 101, 117, 150};
}
// The calvoro plans 4 columns to the right, body from line 18.
const Plan kCelvinaEdible = {18, 16, 12, 84, 107, 126,
                             {35, 34}, {35, 64}, {35, 84}, {35, 107}, {35, 126}, {37, 41}, {37, 110}, {39, 41},
                             {39, 110}, {41, 53}, {41, 110}, {43, 40}, {43, 110}, {45, 53}, {45, 110}, {47, 103},
                             49, 57, 96, 112, 146};
// The date line is moved by 4 columns as well here, for instance the city from 62 to 66, while the
// edible plan has date columns of its own.
const Plan kCelvinaNonEdible = {18, 14, 12, 82, 104, 123,
                                {34, 34}, {34, 64}, {34, 82}, {34, 104}, {34, 124}, {36, 41}, {36, 110}, {38, 41},
                                {38, 110}, {40, 53}, {40, 110}, {42, 40}, {42, 110}, {45, 53}, {45, 110}, {47, 99},
                                49, 66, 105, 119, 154};
const Plan kNuviloEdible = {20, 16, 8, 80, 103, 122,
                            {37, 30}, {37, 60}, {37, 80}, {37, 103}, {37, 122}, {40, 37}, {40, 106}, {41, 37},
                            {41, 110}, {43, 49}, {43, 110}, {44, 36}, {44, 106}, {44, 49}, {45, 106}, {47, 88},
                            53, 64, 101, 115, 150};
const Plan kNuviloNonEdible = {24, 11, 8, 78, 100, 119,
                               {36, 30}, {36, 60}, {36, 78}, {36, 100}, {39, 120}, {39, 37}, {39, 106}, {41, 37},
                               {41, 106}, {43, 49}, {43, 106}, {45, 36}, {45, 106}, {45, 49}, {47, 110}, {50, 88},
                               53, 52, 86, 105, 140};

// GoogleTest finds this overload by argument type and uses it to show the plant's name instead of
// the raw bytes of the struct.
void PrintTo(const PlantCase& plant, std::ostream* out) { *out << plant.name; }

// The varzel case takes the edible plan for both kinds of goods. The moves of turvelo name the
// cases in which a text goes to column 115 instead of its usual 112.
const std::vector<PlantCase>& plants() {
    static const std::vector<PlantCase> cases = {
        {"calvoro", "ex_impressao_certificado_sanitario_calvoro", kCalvoroEdible, kCalvoroNonEdible, false, 4,
         "FRIGORIFICO ALFA LTDA", "ROD: ABC1D23/ABC1D24", {}},
        {"varzel", "ex_ImpressaoCertificadoSanitarioCalvoroVarzel", kCalvoroEdible, kCalvoroEdible, true, 4,
         "FRIGORIFICO ALFA LTDA", "ROD: ABC1D23/ABC1D24", {}},
        {"olmeira", "ex_impressao_certificado_sanitario_calvoro_olmeira", olmeira(64), olmeira(62), true, 4,
         "FRIGORIFICO ALFA LTDA", "ROD: ABC1D23", {}},
        {"turvelo", "ex_impressao_certificado_sanitario_calvoro_turvelo", turvelo(132, 64), turvelo(130, 62), true, 2,
         "FRIGORIFICO ALFA LTDA", "ROD: ABC1D23/ABC1D24",
         {{true, Place::End, Moved::Destination, 115},
          {true, Place::End, Moved::SealNumber, 115},
          {false, Place::ItemBreak, Moved::SealNumber, 115},
          {false, Place::End, Moved::Consignee, 115}}},
        {"celvina", "ex_impressao_certificado_sanitario_celvina", kCelvinaEdible, kCelvinaNonEdible, false, 4,
         "FRIGORIFICO ALFA LTDA", "ROD: ABC1D23/ABC1D24", {}},
        {"nuvilo", "ex_impressao_certificado_sanitario_nuvilo", kNuviloEdible, kNuviloNonEdible, false, 4,
         "FRIGORIFICO NUVILO LTDA", "ROD: ABC1D23", {}},
    };
    return cases;
}

// The day of printing in the tests, and the items' issue date.
const TDateTime kToday = EncodeDate(2026, 5, 14);

class FullPageCertificatesTest : public testing::TestWithParam<PlantCase> {
protected:
    // Clearing the documents lets a batch check tell a fresh record from a left one. The clock
    // stands at noon, as the fraction 0.5 of a TDateTime is half a day.
    void SetUp() override {
        certificateDatabase();
        writeInedibleOrder();
        clearDocuments();
        SetClockForTesting(kToday + 0.5);
    }
    // Without this the fixed day would stay in force for later tests of the same program.
    void TearDown() override { ClearClockForTesting(); }

    const PlantCase& plant() const { return GetParam(); }
    CompactRun print(const std::vector<Row>& rows, host::PrintRequest r = fullPageRequest()) const {
        return runFullPage(plant().exportName, rows, std::move(r));
    }

    // Items are numbered from 1; item i weighs 100 + i and has quantity i, so item 3 shows 103,000
    // and 3,00.
    static void itemLine(ExpectedPage& page, const Plan& plan, int line, int i) {
        page.at(line, plan.column, productName(i))
            .at(line, plan.weight, right(weightOf(i), 15))
            .at(line, plan.quantity, right(quantityOf(i), 10))
            .at(line, plan.packing, "CAIXA");
    }
    static void fillers(ExpectedPage& page, const Plan& plan, int from, int to) {
        for (int line = from; line <= to; ++line) page.at(line, plan.column, std::string(120, 'x'));
    }

    // The footer block and the date line with the page totals.
    void footer(ExpectedPage& page, bool edible, Place place, const std::string& weight,
                const std::string& quantity) const {
        // A copy, so that the moves below change this page's positions and leave the plant's data
        // alone.
        Plan plan = edible ? plant().edible : plant().nonEdible;
        Cell consigneeAt = plan.consignee;
        for (const Move& move : plant().moves) {
            // On the last edible page of turvelo, for example, the destination and the seal number
            // go from 112 to 115, while its edible footer at a page break keeps 112.
            if (move.edible != edible || move.place != place) continue;
            Cell& moved = move.text == Moved::Consignee     ? consigneeAt
                          : move.text == Moved::Destination ? plan.destination
                                                            : plan.sealNumber;
            moved.column = move.column;
        }
        const auto at = [&page](Cell cell, const std::string& text) { page.at(cell.line, cell.column, text); };
        at(plan.notes, "5001");
        at(plan.series, "0");
        at(plan.weightTotal, right(weight, 15));
        at(plan.quantityTotal, right(quantity, 10));
        at(plan.degrees, "-18 GRAUS");
        at(plan.boarding, "CAMPO GRANDE - MS");
        at(plan.sender, plant().sender);
        at(plan.brand, "ALFA");
        at(consigneeAt, "MERCADO SOL LTDA");
        at(plan.origin, "SIF 1234 - ALFA");
        at(plan.shipper, "FRIGORIFICO ALFA SA");
        at(plan.vehicle, plant().vehicle);
        at(plan.destination, "SAO PAULO - SP");
        at(plan.sealTime, "06:30:00");
        at(plan.sealNumber, "LC-700");
        at(plan.copies, "03");
        // 14 Maio is the day of the fixed clock; 02 Março is the issue date shown by the plants
        // that use DATA_EMISSAO.
        const bool today = plant().datedToday;
        page.at(plan.dateLine, plan.city, right("CAMPO GRANDE - MS", 30))
            .at(plan.dateLine, plan.day, today ? "14" : "02")
            .at(plan.dateLine, plan.month, today ? "Maio" : "Março")
            .at(plan.dateLine, plan.year, plant().yearDigits == 2 ? "26" : "2026");
    }
};

TEST_P(FullPageCertificatesTest, EdibleGoodsFillTheBodyWithFillerLines) {
    CompactRun run = print(numberedRows(3));
    ASSERT_FALSE(run.aborted);
    ASSERT_EQ(run.pages.size(), 1u);
    const Plan& plan = plant().edible;
    ExpectedPage page(57, 155);
    for (int i = 1; i <= 3; ++i) itemLine(page, plan, plan.firstLine + i - 1, i);
    fillers(page, plan, plan.firstLine + 3, plan.firstLine + plan.bodyLines - 1);
    footer(page, true, Place::End, "306,000", "6,00");
    EXPECT_EQ(run.pages[0], page.text());
}

TEST_P(FullPageCertificatesTest, GoodsThatAreNotEdibleTakeTheirOwnPlan) {
    CompactRun run = print(numberedRows(3, 804, 2), fullPageRequest({804}));
    ASSERT_FALSE(run.aborted);
    ASSERT_EQ(run.pages.size(), 1u);
    const Plan& plan = plant().nonEdible;
    ExpectedPage page(57, 155);
    for (int i = 1; i <= 3; ++i) itemLine(page, plan, plan.firstLine + i - 1, i);
    fillers(page, plan, plan.firstLine + 3, plan.firstLine + plan.bodyLines - 1);
    footer(page, false, Place::End, "306,000", "6,00");
    EXPECT_EQ(run.pages[0], page.text());
}

// An observation of 130 characters takes two lines at the foot of the body.
// With two items more than the first page holds above it, the second page
// takes them and ends with the observation again; each footer shows the
// totals of its page.
TEST_P(FullPageCertificatesTest, APageBreakRepeatsTheObservationBlock) {
    const std::string observation = std::string(120, 'O') + "BSERVACAO!";
    const Plan& plan = plant().edible;
    // The observation keeps the last two body lines. For calvoro that leaves 18 - 2 = 16 items on
    // the first page, and 18 rows in all put items 17 and 18 on the second.
    const int onFirstPage = plan.bodyLines - 2;
    std::vector<Row> rows = numberedRows(onFirstPage + 2);
    for (Row& row : rows) row.observation = observation;
    CompactRun run = print(rows);
    ASSERT_FALSE(run.aborted);
    ASSERT_EQ(run.pages.size(), 2u);

    const int lastBodyLine = plan.firstLine + plan.bodyLines - 1;
    ExpectedPage first(57, 155);
    double weight = 0;
    for (int i = 1; i <= onFirstPage; ++i) {
        itemLine(first, plan, plan.firstLine + i - 1, i);
        weight += 100 + i;
    }
    first.at(lastBodyLine - 1, plan.column, std::string(120, 'O')).at(lastBodyLine, plan.column, "BSERVACAO!");
    // Sum of 1 to n: for n = 16 this is 136, and the weight is 1600 + 136 = 1736. The quantity
    // stays below 1000 for these plans, so it needs no thousands separator.
    const int quantity = onFirstPage * (onFirstPage + 1) / 2;
    footer(first, true, Place::ItemBreak, FormatFloat(",0.000", weight), std::to_string(quantity) + ",00");
    EXPECT_EQ(run.pages[0], first.text());

    ExpectedPage second(57, 155);
    itemLine(second, plan, plan.firstLine, onFirstPage + 1);
    itemLine(second, plan, plan.firstLine + 1, onFirstPage + 2);
    fillers(second, plan, plan.firstLine + 2, lastBodyLine - 2);
    second.at(lastBodyLine - 1, plan.column, std::string(120, 'O')).at(lastBodyLine, plan.column, "BSERVACAO!");
    // The page holds items n + 1 and n + 2, so the weight is 200 + 2n + 3 and the quantity 2n + 3.
    // For n = 16 that is 235 and 35.
    footer(second, true, Place::End, FormatFloat(",0.000", 200.0 + 2 * onFirstPage + 3),
           std::to_string(2 * onFirstPage + 3) + ",00");
    EXPECT_EQ(run.pages[1], second.text());
}

TEST_P(FullPageCertificatesTest, AnOrderWithoutProductsRefusesAndTouchesNothing) {
    host::PrintRequest r = fullPageRequest({803});
    r.documentKind = 0;
    // Rows are handed in, yet the print refuses: what counts is that order 803 has no products.
    CompactRun run = print(numberedRows(2, 803, 1), r);
    EXPECT_TRUE(run.aborted);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "Não há produtos para imprimir!");
    EXPECT_EQ(run.messages[0].kind, ui::MessageKind::Error);
    EXPECT_EQ(run.messages[0].buttons, ui::buttons::Ok);
    ASSERT_EQ(run.print->report().pageCount(), 1);
    EXPECT_TRUE(run.print->report().pages()[0].texts.empty());
    EXPECT_EQ(batchDocument(855), std::make_pair(std::string(""), 0));
    // The report keeps the host's settings (a plant that sets its page does
    // so only once the order has products).
    EXPECT_EQ(run.form().RDprint1.TamanhoQteColunas, run.print->setup().report.columns);
}

// Every printed row marks the entry batches of its order and product whose
// S.I.F. is the company's: "G" for a transit guide, "C" for the certificates.
TEST_P(FullPageCertificatesTest, EachPrintedRowRecordsTheDocumentInItsBatches) {
    const std::vector<Row> rows = {{"PICANHA", 40, 2, 801, 1}, {"ALCATRA", 25, 1, 802, 3}};
    for (const auto& [kind, type] : {std::pair{0, "G"}, std::pair{2, "C"}, std::pair{1, "C"}}) {
        // Each round starts from empty batches. The number 70 + kind also differs per round, so a
        // record left by an earlier one could not pass.
        clearDocuments();
        host::PrintRequest r = fullPageRequest({801, 802});
        r.documentKind = kind;
        r.certificateNumber = 70 + kind;
        CompactRun run = print(rows, r);
        ASSERT_FALSE(run.aborted);
        const auto recorded = std::make_pair(std::string(type), 70 + kind);
        const auto none = std::make_pair(std::string(""), 0);
        EXPECT_EQ(batchDocument(851), recorded) << "kind " << kind;
        EXPECT_EQ(batchDocument(852), recorded) << "kind " << kind;
        EXPECT_EQ(batchDocument(853), none) << "another plant's S.I.F.";
        EXPECT_EQ(batchDocument(854), none) << "a product of the order that was not printed";
        EXPECT_EQ(batchDocument(855), none) << "an order that was not printed";
    }
}

// The plant's name becomes the suffix of the test name, so it has to be unique and limited to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Plants, FullPageCertificatesTest, testing::ValuesIn(plants()),
                         [](const testing::TestParamInfo<PlantCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quelm::printing
