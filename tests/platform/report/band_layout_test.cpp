// Layout of bands and items on the generated pages: followers that collapse
// when hidden, heights changed by before-print handlers, stretching texts
// split between pages, sub-reports, check boxes, running counts, errors.
#include <gtest/gtest.h>

#include "platform/core/format_settings.h"
#include "platform/report/memory_row_source.h"
#include "platform/report/report.h"
#include "platform/report/report_engine.h"
#include "platform/report/text_layout.h"

namespace quelm::report {
namespace {

// Builds small reports in code, lays them out with generateDocument and checks the resulting page
// elements, without rendering them. A MemoryRowSource feeds the detail band row by row, and the
// beforePrint handlers read its current row to change items before that row is laid out. Reports
// measure in millimetres unless a test sets inches, while page elements are in points, 72 to the
// inch, so expected distances are multiplied by this factor or by 72. Most checks compare two
// positions with each other, which keeps page margins out of the sums.
constexpr double kPointsPerMm = 72.0 / 25.4;

// Every text element of the document with its page, in order.
struct FoundText {
    // Index into document.pages, counted from 0.
    int page;
    TextElement element;
};

std::vector<FoundText> textsOf(const Document& document) {
    std::vector<FoundText> found;
    for (int p = 0; p < document.pageCount(); ++p) {
        for (const PageElement& e : document.pages[static_cast<size_t>(p)].elements) {
            if (const auto* t = std::get_if<TextElement>(&e)) found.push_back({p, *t});
        }
    }
    return found;
}

// The n-th (0-based) text element with exactly this text.
TextElement textNamed(const Document& document, const std::string& text, int occurrence = 0) {
    // The counter goes down only on a matching text, because && stops at the first false operand.
    // With occurrence 1 the first match compares 1 with 0 and leaves 0, and the second match is
    // returned.
    for (const FoundText& found : textsOf(document)) {
        if (found.element.text == text && occurrence-- == 0) return found.element;
    }
    // ADD_FAILURE does not stop the test: the caller goes on with an empty element, so position
    // checks that fail after this message are usually a consequence of it.
    ADD_FAILURE() << "no text '" << text << "'";
    return {};
}

Label& addLabel(ItemContainer& container, const std::string& name, const std::string& text,
                double top, double height) {
    auto& label = container.add<Label>(name);
    label.text = text;
    label.top = top;
    label.width = 60;
    label.height = height;
    return label;
}

class LayoutTest : public ::testing::Test {
protected:
    // A member, so that the settings hold for the whole test body and end with the fixture.
    ScopedFormatSettings brazilian;
};

TEST_F(LayoutTest, FollowersTakeTheRoomOfHiddenSections) {
    MemoryRowSource rows({{"SHOW_B", FieldType::Integer}});
    rows.addRow({1});
    rows.addRow({0});
    Report report;
    report.rowSource = &rows;
    Band& detail = report.detail();
    detail.heightMode = HeightMode::Fit;
    auto& a = detail.add<Region>("A");
    a.height = 20;
    a.width = 100;
    addLabel(a, "LabelA", "A", 0, 5);
    auto& b = detail.add<Region>("B");
    b.height = 30;
    b.width = 100;
    // The chain A, B, C is what lets a change in one region move those below it; the tops of B and
    // C are left unset.
    b.follows = &a;
    b.followGap = 5;
    addLabel(b, "LabelB", "B", 0, 5);
    auto& c = detail.add<Region>("C");
    c.height = 10;
    c.width = 100;
    c.follows = &b;
    c.followGap = 5;
    addLabel(c, "LabelC", "C", 0, 5);
    // Assigned for both outcomes, because the same Region object serves every row: a handler that
    // only hid it would leave it hidden for later rows.
    detail.beforePrint = [&] { b.visible = rows.value("SHOW_B").toInt() == 1; };

    const Document document = generateDocument(report);
    const double a1 = textNamed(document, "A", 0).box.y;
    const double c1 = textNamed(document, "C", 0).box.y;
    const double a2 = textNamed(document, "A", 1).box.y;
    const double c2 = textNamed(document, "C", 1).box.y;
    // A fills 0 to 20 mm, B 25 to 55, so C starts at 60 mm, about 170.1 points below A. The labels
    // sit at top 0 of their regions and so show where the regions begin.
    EXPECT_NEAR(c1 - a1, (20 + 5 + 30 + 5) * kPointsPerMm, 0.01);
    EXPECT_NEAR(a2 - a1, (20 + 5 + 30 + 5 + 10) * kPointsPerMm, 0.01);  // Fit band
    // The gap of C is dropped along with the hidden B: 25 mm, not 25 + 5 = 30.
    EXPECT_NEAR(c2 - a2, (20 + 5) * kPointsPerMm, 0.01);  // B hidden: C starts where B would
    EXPECT_EQ(textsOf(document).size(), 5u);  // A B C A C
}

TEST_F(LayoutTest, HandlersSetHeightsAndTopsInInches) {
    // The pattern of a descriptive section: a frame around a text whose
    // height the handler works out, the photos following the frame.
    MemoryRowSource rows({{"DESCRITIVO", FieldType::String}});
    rows.addRow({"Linha um\nLinha dois\nLinha tres"});
    rows.addRow({""});
    Report report;
    report.unit = Unit::Inch;
    report.rowSource = &rows;
    Band& detail = report.detail();
    detail.heightMode = HeightMode::Fit;
    auto& frame = detail.add<Shape>("Frame");
    frame.top = 0.1;
    frame.width = 7;
    frame.height = 0.3;
    auto& memo = detail.add<FieldText>("Memo");
    memo.field = "DESCRITIVO";
    memo.wordWrap = true;
    memo.top = 0.1;
    memo.width = 7;
    memo.height = 0.1667;
    // The top given here is a placeholder value; the handler sets it anew for each row in both
    // branches.
    auto& photos = addLabel(detail, "Fotos", "FOTOS", 2.0, 0.2);
    detail.beforePrint = [&] {
        const std::string text = rows.value("DESCRITIVO").toString();
        const bool empty = text.empty();
        // Both items are switched on again for a row with text, since visibility set for one row
        // stays on the item for the next.
        memo.visible = frame.visible = !empty;
        if (empty) {
            photos.top = frame.top;
        } else {
            // Room for the three lines of the first row at 0.1667 inch each. The empty branch
            // leaves the heights as they are, which does no harm there because both items are
            // hidden.
            memo.height = 3 * 0.1667;
            frame.height = memo.height + 0.0937;
            // Depends on the frame height set just above: 0.1 + (0.5001 + 0.0937) + 0.15 = 0.8438
            // inch from the top of the band.
            photos.top = frame.top + frame.height + 0.15;
        }
    };

    const Document document = generateDocument(report);
    const double first = textNamed(document, "Linha um").box.y;
    const double photos1 = textNamed(document, "FOTOS", 0).box.y;
    // Text and frame share the top 0.1, which cancels out: 0.8438 - 0.1 = 0.7438 inch, about 53.55
    // points.
    EXPECT_NEAR(photos1 - first, (3 * 0.1667 + 0.0937 + 0.15) * 72, 0.01);
    EXPECT_LE(textNamed(document, "Linha tres").box.bottom(), first + 3 * 0.1667 * 72 + 0.01)
        << "the handler's height holds three lines";
    // Second row: no frame, no text; the photos sit at the frame's top.
    const double photos2 = textNamed(document, "FOTOS", 1).box.y;
    const double rowTop2 = photos1 + 0.2 * 72;  // Fit band ends at the photos' bottom
    EXPECT_NEAR(photos2, rowTop2 + 0.1 * 72, 0.01);
    int frames = 0;
    // The true or false of the type test is added as 1 or 0. Two rows but one frame shows that the
    // hidden frame of the second row draws nothing.
    for (const PageElement& e : document.pages[0].elements) frames += std::holds_alternative<RectElement>(e);
    EXPECT_EQ(frames, 1);
}

TEST_F(LayoutTest, ALongTextContinuesOnTheNextPagesBetweenLines) {
    std::string text;
    // Numbered lines make a lost, doubled or swapped line visible in the check below.
    for (int i = 1; i <= 200; ++i) text += "Linha " + std::to_string(i) + "\n";
    MemoryRowSource rows({{"TEXTO", FieldType::Memo}});
    rows.addRow({text});
    Report report;
    report.rowSource = &rows;
    auto& header = addLabel(report.pageHeader(), "Cabecalho", "Cabeçalho", 0, 6);
    (void)header;
    // Header and footer take 8 mm each from the body, so the stretched text has to stop above the
    // footer and resume below the header.
    report.pageHeader().height = 8;
    report.pageFooter().height = 8;
    auto& page = report.pageFooter().add<SystemVariable>("Pagina");
    page.kind = SystemVariableKind::PageNofM;
    page.width = 60;
    page.height = 6;
    auto& memo = report.detail().add<FieldText>("Texto");
    memo.field = "TEXTO";
    // Stretching lets the item grow past its 5 mm height to hold the whole text.
    memo.wordWrap = memo.stretch = true;
    memo.width = 150;
    memo.height = 5;

    const Document document = generateDocument(report);
    ASSERT_GE(document.pageCount(), 3);
    // 10 mm of page margin plus the 8 mm header put the body at 18 mm; on a 297 mm page it ends at
    // 297 - 10 - 8 = 279 mm.
    const double bodyTop = (10 + 8) * kPointsPerMm;
    const double bodyBottom = (297 - 10 - 8) * kPointsPerMm;
    int lines = 0;
    int lastLine = 0;
    for (const FoundText& found : textsOf(document)) {
        // rfind from position 0 can match only at the start, so this skips header and footer
        // texts.
        if (found.element.text.rfind("Linha ", 0) != 0) continue;
        ++lines;
        // The number begins after the six characters of "Linha ".
        const int number = std::stoi(found.element.text.substr(6));
        EXPECT_EQ(number, lastLine + 1);  // in order, none lost
        lastLine = number;
        EXPECT_GE(found.element.box.y, bodyTop - 0.01);
        // A line may touch the edge of the body but not cross it, so a page break must fall
        // between two lines.
        EXPECT_LE(found.element.box.bottom(), bodyBottom + 0.01);
    }
    EXPECT_EQ(lines, 200);
    const int count = document.pageCount();
    for (int p = 0; p < count; ++p) {
        const std::string pageText = document.pageText(p);
        // Header and footer are repeated on the continuation pages, and the total in "of m" must
        // be right even on the first one.
        EXPECT_NE(pageText.find("Cabeçalho"), std::string::npos);
        EXPECT_NE(pageText.find("Page " + std::to_string(p + 1) + " of " + std::to_string(count)),
                  std::string::npos);
    }
}

TEST_F(LayoutTest, SubReportsPrintTheirRowsUnderEachParentRowAndCollapseWhenEmpty) {
    MemoryRowSource items({{"ITEM", FieldType::String}});
    items.addRow({"Item 1"});
    items.addRow({"Item 2"});
    MemoryRowSource requisitions({{"REQ", FieldType::String}});

    Report report;
    report.rowSource = &items;
    Band& detail = report.detail();
    detail.heightMode = HeightMode::Fit;
    auto& item = detail.add<FieldText>("Item");
    item.field = "ITEM";
    item.width = 50;
    item.height = 5;
    auto& sub = detail.add<SubReport>("Requisicoes");
    sub.left = 10;
    sub.width = 150;
    // The sub-report starts at the foot of the item, and with no gap set it adds only its own
    // height.
    sub.follows = &item;
    Report& child = sub.report();
    child.rowSource = &requisitions;
    // Without this the title band could still appear for an item that has no rows.
    child.printWhenEmpty = false;
    child.titleBand().height = 5;
    addLabel(child.titleBand(), "TituloReq", "Requisições", 0, 5);
    child.detail().height = 5;
    auto& req = child.detail().add<FieldText>("Req");
    req.field = "REQ";
    req.width = 50;
    req.height = 5;
    auto& end = addLabel(detail, "Fim", "Fim do item", 0, 5);
    end.follows = &sub;
    end.followGap = 1;
    detail.beforePrint = [&] {
        // The child's row source is shared by all parent rows and refilled for each one before the
        // sub-report is laid out. Without the clear, Item 2 would print the two rows of Item 1.
        requisitions.clear();
        if (items.value("ITEM").toString() == "Item 1") {
            requisitions.addRow({"Req 1-a"});
            requisitions.addRow({"Req 1-b"});
        }
    };

    const Document document = generateDocument(report);
    std::vector<std::string> order;
    for (const FoundText& found : textsOf(document)) order.push_back(found.element.text);
    // Item 2 is followed directly by its end line: neither the title nor old rows of the
    // sub-report come between.
    const std::vector<std::string> expected{"Item 1", "Requisições", "Req 1-a", "Req 1-b",
                                            "Fim do item", "Item 2", "Fim do item"};
    EXPECT_EQ(order, expected);
    const TextElement req1 = textNamed(document, "Req 1-a");
    // The child's items are placed from the left edge of the sub-report, 10 mm in, and not from
    // that of the page.
    EXPECT_NEAR(req1.box.x - textNamed(document, "Item 1").box.x, 10 * kPointsPerMm, 0.01);
    // Item 2 has no requisitions: the sub-report prints nothing and takes no
    // height; its end line keeps only its own gap.
    EXPECT_NEAR(textNamed(document, "Fim do item", 1).box.y - textNamed(document, "Item 2").box.y,
                (5 + 1) * kPointsPerMm, 0.01);
    // The sub-report is 5 mm of title plus two rows of 5, so 15 mm; with the item's 5 and the gap
    // of 1 the end line sits 21 mm down, against 6 mm for Item 2.
    EXPECT_NEAR(textNamed(document, "Fim do item", 0).box.y - textNamed(document, "Item 1").box.y,
                (5 + 15 + 1) * kPointsPerMm, 0.01);
}

TEST_F(LayoutTest, CheckBoxesRunningCountsAndAutoSizedLabels) {
    MemoryRowSource rows({{"ORDEM", FieldType::String}, {"PAPEL_IMUNE", FieldType::String}});
    rows.addRow({"1/2024", "1"});
    rows.addRow({"1/2024", "0"});
    // A null field must leave the box unticked, just as "0" does.
    rows.addRow({"2/2024", Variant::null()});
    Report report;
    report.rowSource = &rows;
    Group& order = report.addGroup("Ordem", "ORDEM");
    report.detail().height = 6;
    auto& box = report.detail().add<CheckBox>("PapelImune");
    box.field = "PAPEL_IMUNE";
    box.width = 4;
    box.height = 4;
    auto& seq = report.detail().add<CalcField>("Seq");
    seq.function = CalcFunction::Count;
    // Restarts the count with each new ORDEM, which turns 1, 2, 3 into 1, 2, 1.
    seq.resetGroup = &order;
    seq.left = 10;
    seq.width = 10;
    seq.height = 5;
    auto& label = report.detail().add<Label>("Auto");
    label.text = "Direita";
    label.autoSize = true;
    label.alignment = TextAlignment::Right;
    label.left = 100;
    label.width = 50;
    label.height = 5;

    const Document document = generateDocument(report);
    std::vector<bool> ticks;
    for (const PageElement& e : document.pages[0].elements) {
        if (const auto* c = std::get_if<CheckBoxElement>(&e)) ticks.push_back(c->checked);
    }
    EXPECT_EQ(ticks, (std::vector<bool>{true, false, false}));
    std::vector<std::string> counts;
    for (const FoundText& found : textsOf(document)) {
        // The running counts are the texts left over once the fixed label is set aside.
        if (found.element.text != "Direita") counts.push_back(found.element.text);
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "1"}));
    const TextElement autoSized = textNamed(document, "Direita");
    // Auto-sizing a right-aligned label keeps its right edge at left + width = 150 mm plus the 10
    // mm margin, and moves the left edge in to fit the text.
    EXPECT_NEAR(autoSized.box.right(), (10 + 150) * kPointsPerMm, 0.01);
    EXPECT_NEAR(autoSized.box.width, textWidth(label.font, "Direita"), 0.01);
}

TEST_F(LayoutTest, ErrorsNameWhatIsWrong) {
    MemoryRowSource rows({{"A", FieldType::String}});
    rows.addRow({"x"});
    Report report;
    report.rowSource = &rows;
    auto& bad = report.detail().add<FieldText>("Bad");
    bad.field = "NO_SUCH_FIELD";
    try {
        generateDocument(report);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("NO_SUCH_FIELD"), std::string::npos);
    }
    // The bad item has to go first, or its missing field would raise the errors expected below and
    // hide what they test.
    report.detail().remove(bad);

    auto& other = addLabel(report.summary(), "Other", "x", 0, 5);
    auto& follower = addLabel(report.detail(), "Follower", "y", 0, 5);
    // An item may not follow one in another band.
    follower.follows = &other;
    EXPECT_THROW(generateDocument(report), Exception);

    auto& loop = addLabel(report.detail(), "Loop", "z", 0, 5);
    // Replaces the link into the summary, so the circle of two items is the one error left.
    follower.follows = &loop;
    loop.follows = &follower;
    EXPECT_THROW(generateDocument(report), Exception);

    Report unbound;
    // The field name is not at fault here: the report has no row source to read it from.
    unbound.detail().add<FieldText>("NoSource").field = "A";
    EXPECT_THROW(generateDocument(unbound), Exception);
}

TEST_F(LayoutTest, ItemsAreFoundByNameAndKind) {
    Report report;
    auto& region = report.detail().add<Region>("Secao");
    addLabel(region, "Dentro", "x", 0, 5);
    auto& sub = report.summary().add<SubReport>("Sub");
    sub.report().detail().add<CheckBox>("Marcado");
    // The lookup ignores case and reaches into the region; it must give the same object as the
    // region's own find.
    EXPECT_EQ(&report.item<Label>("dentro"), region.find("Dentro"));
    // The search also goes down into the report held by a sub-report.
    EXPECT_NO_THROW(report.item<CheckBox>("Marcado"));
    // The name exists but belongs to a check box, so asking for a label is an error like an
    // unknown name.
    EXPECT_THROW(report.item<Label>("Marcado"), Exception);
    EXPECT_THROW(report.item<Label>("Ausente"), Exception);
    EXPECT_EQ(report.findBand("Detail"), &report.detail());
}

}  // namespace
}  // namespace quelm::report
