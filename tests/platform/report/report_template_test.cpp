// Stored report templates: the documented example loads and prints, texts
// round-trip through save and load, and bad texts name their line.
#include "platform/report/report_template.h"

#include <gtest/gtest.h>

#include "platform/core/datetime.h"
#include "platform/core/format_settings.h"
#include "platform/report/memory_row_source.h"
#include "platform/report/report_engine.h"
#include "support/file_content.h"
#include "support/pdf_tools.h"
#include "support/scratch_folder.h"

namespace quelm::report {
namespace {

// The template shown in docs/report-templates.md, so the page and the code
// cannot drift apart.
std::string documentedExample() {
    // A failed opening search leaves start at npos, and the unsigned sum below then wraps to 11,
    // so the second search still runs from a valid offset. Both results are tested before substr
    // uses them, and a page without the block gives an empty text.
    const std::string doc = testing_support::readFile(std::string(QUELM_SOURCE_DIR) + "/docs/report-templates.md");
    const std::string open = "```template\n";
    const size_t start = doc.find(open);
    const size_t end = doc.find("\n```", start + open.size());
    if (start == std::string::npos || end == std::string::npos) return "";
    // The closing fence is searched together with the line break before it, so the returned text
    // ends with the last template line and has no trailing newline.
    return doc.substr(start + open.size(), end - start - open.size());
}

// Holds two in-memory row sources and the table of names under which templates refer to them. The
// table stores pointers to the members, so a loaded report may be used only while the fixture
// lives. No container rows are added here; followItems supplies them while the report prints.
class InvoiceTemplate : public ::testing::Test {
protected:
    InvoiceTemplate()
        : items({{"NUMERO_INVOICE", FieldType::String},
                 {"DESCRICAO", FieldType::String},
                 {"QUANTIDADE", FieldType::Float},
                 {"VALOR_TOTAL", FieldType::Float}}),
          containers({{"NUMERO_CONTAINER", FieldType::String}, {"INSPECIONADO", FieldType::String}}) {
        // A fixed clock makes the printed date predictable: 2 May 2024 at 10:00 has to come out as
        // 02/05/2024 10:00.
        SetClockForTesting(EncodeDate(2024, 5, 2) + EncodeTime(10, 0, 0));
        // Two rows share INV-001 and one has INV-002, so grouping by invoice gives one group with
        // several items and one with a single item. The totals are 54000 + 2500.5 = 56500.5 and
        // 18000.
        items.addRow({"INV-001", "Beef cuts, frozen", 12000.0, 54000.0});
        items.addRow({"INV-001", "Beef tongue", 500.0, 2500.5});
        items.addRow({"INV-002", "Tallow", 20000.0, 18000.0});
        sources = {{"items", &items}, {"CONTAINERS", &containers}};
    }
    // The test clock is set outside the fixture object, so it has to be cleared here or later
    // tests would keep the fixed time.
    ~InvoiceTemplate() override { ClearClockForTesting(); }

    // The containers of the current item (what a master-detail link does).
    void followItems(Report& report) {
        // The handler runs before each detail band prints, in time for the sub-report inside it to
        // read the new rows. Clearing first matters: without it the containers of the first item
        // would print again under the tongue and the tallow.
        report.detail().beforePrint = [this] {
            containers.clear();
            if (items.value("DESCRICAO").toString() == "Beef cuts, frozen") {
                containers.addRow({"MSKU 123456-7", "1"});
                containers.addRow({"MSKU 765432-1", "0"});
            }
        };
    }

    // Declared first, so the number and date formats are in force before the constructor body runs
    // and until the other members are gone.
    ScopedFormatSettings brazilian;
    MemoryRowSource items;
    MemoryRowSource containers;
    DataSources sources;
};

TEST_F(InvoiceTemplate, TheDocumentedExampleLoadsAndPrints) {
    const std::string text = documentedExample();
    ASSERT_FALSE(text.empty());
    std::unique_ptr<Report> report = loadReportTemplate(text, sources);
    EXPECT_EQ(report->title, "Commercial invoice");
    // Data names in the text resolve to the caller's own objects, so the addresses are compared
    // and not the rows.
    EXPECT_EQ(report->rowSource, &items);
    EXPECT_EQ(report->page.marginTopMm, 12);
    EXPECT_EQ(report->item<SubReport>("Containers").report().rowSource, &containers);
    EXPECT_EQ(report->item<CalcField>("InvoiceTotal").resetGroup, report->findGroup("Invoice"));
    EXPECT_EQ(report->item<Label>("Title").font.size, 14);
    EXPECT_TRUE(report->item<Label>("Title").font.bold);
    followItems(*report);

    const Document document = generateDocument(*report);
    ASSERT_EQ(document.pageCount(), 2);  // one page set per invoice
    const std::string first = document.pageText(0);
    const std::string second = document.pageText(1);
    EXPECT_NE(first.find("COMMERCIAL INVOICE"), std::string::npos);
    // The page count restarts with each invoice: the document has two pages, yet the first one
    // says 1 of 1.
    EXPECT_NE(first.find("Page 1 of 1"), std::string::npos);
    EXPECT_NE(first.find("INV-001"), std::string::npos);
    EXPECT_NE(first.find("12.000,000"), std::string::npos);
    // One unbroken search string checks order as well as content: the item, its two containers,
    // then the next item with no container between them. Quantity prints with three decimals and
    // value with two.
    EXPECT_NE(first.find("Beef cuts, frozen\n12.000,000\n54.000,00\nMSKU 123456-7\nMSKU 765432-1\nBeef tongue"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("Total US$ 56.500,50"), std::string::npos);
    EXPECT_NE(first.find("02/05/2024 10:00"), std::string::npos);
    EXPECT_NE(second.find("INV-002"), std::string::npos);
    // Had the sum not been reset at the new invoice, it would read 74.500,50 here.
    EXPECT_NE(second.find("Total US$ 18.000,00"), std::string::npos);
    EXPECT_EQ(second.find("MSKU"), std::string::npos);

    // Check boxes are drawn elements and leave no mark in the page text, so they are collected
    // from the page itself. The values "1" and "0" of the two containers give true and false.
    std::vector<bool> ticks;
    for (const PageElement& e : document.pages[0].elements) {
        if (const auto* box = std::get_if<CheckBoxElement>(&e)) ticks.push_back(box->checked);
    }
    EXPECT_EQ(ticks, (std::vector<bool>{true, false}));
}

TEST_F(InvoiceTemplate, SavedTextLoadsToTheSameReport) {
    std::unique_ptr<Report> loaded = loadReportTemplate(documentedExample(), sources);
    const std::string saved = saveReportTemplate(*loaded, sources);
    std::unique_ptr<Report> reloaded = loadReportTemplate(saved, sources);
    // The saved text is compared with a second save and not with the documented text, whose
    // comments or spacing need not survive. One load and save must reach a form that no longer
    // changes.
    EXPECT_EQ(saveReportTemplate(*reloaded, sources), saved);

    // The beforePrint handler is code and no part of the template text, so each report needs it
    // attached again before printing.
    followItems(*loaded);
    followItems(*reloaded);
    const Document a = generateDocument(*loaded);
    const Document b = generateDocument(*reloaded);
    // The page counts must agree before the loop, which uses the same index on both documents.
    ASSERT_EQ(a.pageCount(), b.pageCount());
    for (int p = 0; p < a.pageCount(); ++p) EXPECT_EQ(a.pageText(p), b.pageText(p));
}

TEST_F(InvoiceTemplate, EveryPropertySurvivesTheRoundTrip) {
    Report report("Todas");
    // Quotes, a line break and accented letters in one value check that the writer escapes what
    // would otherwise end the text early.
    report.title = "Título \"citado\"\nsegunda linha";
    report.unit = Unit::Inch;
    report.page.paper = PaperSize::Custom;
    // Page measures are in millimetres whatever the report's unit: 241.3 by 279.4 is 9.5 by 11
    // inches.
    report.page.customWidthMm = 241.3;
    report.page.customHeightMm = 279.4;
    report.page.orientation = Orientation::Landscape;
    report.page.marginLeftMm = 6.35;
    report.rowSource = &items;
    report.printWhenEmpty = false;
    report.pageHeader().printOnFirstPage = false;
    report.pageFooter().printOnLastPage = false;
    report.summary().visible = false;
    Group& group = report.addGroup("Ordem", "NUMERO_INVOICE");
    group.source = &items;
    group.startNewPage = true;
    group.header().setName("ppGroupHeaderBand1");
    group.header().height = 0.5;
    Band& detail = report.detail();
    detail.heightMode = HeightMode::Fixed;
    detail.height = 0.25;
    auto& label = detail.add<Label>("Rotulo");
    label.text = "Código:";
    label.font = Font{"Arial", 8.5, true, true, true, Colour{0x123456}};
    label.alignment = TextAlignment::Center;
    label.wordWrap = label.stretch = label.autoSize = true;
    label.transparent = false;
    label.background = Colour{0xEEEEEE};
    label.left = 0.1;
    label.top = 0.0937;
    label.width = 1.5;
    label.height = 0.1667;
    auto& field = detail.add<FieldText>("Campo");
    field.field = "QUANTIDADE";
    field.source = &items;
    field.displayFormat = "#,0.00;-#,0.00";
    // This link is a pointer in memory and a name in the text. The target must be in the same band
    // or region, or loading refuses the text.
    field.follows = &label;
    field.followGap = 0.15;
    field.visible = false;
    auto& variable = detail.add<SystemVariable>("Pagina");
    variable.kind = SystemVariableKind::PageSetNofM;
    variable.displayFormat = "%n/%m";
    auto& calc = group.footer().add<CalcField>("Soma");
    calc.function = CalcFunction::Average;
    calc.field = "VALOR_TOTAL";
    calc.resetGroup = &group;
    auto& line = detail.add<Line>("Linha");
    line.position = LinePosition::Right;
    line.penWidth = 1.5;
    line.colour = Colour{0xFF0000};
    auto& shape = detail.add<Shape>("Moldura");
    shape.penWidth = 0;
    shape.pen = Colour{0x00FF00};
    shape.filled = true;
    shape.fill = Colour{0x0000FF};
    auto& image = detail.add<Image>("Logo");
    // The explicit length of 11 is needed because the data holds a zero byte, where a plain
    // literal would stop. The bytes begin like a PNG while the type says Gif, so the type must
    // come back from the text and not from a look at the data.
    image.loadPicture(std::string("\x89PNG\r\n\x1a\n\0\1\2", 11), ImageType::Gif);
    image.stretch = image.center = true;
    image.keepAspect = false;
    auto& photo = detail.add<Image>("Foto");
    photo.field = "ARQUIVO";
    photo.typeField = "NOME_ARQUIVO";
    photo.source = &items;
    auto& box = detail.add<CheckBox>("Marca");
    box.field = "INSPECIONADO";
    box.source = &containers;
    box.checkedValue = "S";
    box.checked = true;
    box.colour = Colour{0x333333};
    auto& region = detail.add<Region>("Secao");
    region.heightMode = HeightMode::Fit;
    region.border = true;
    region.penWidth = 2;
    auto& inner = region.add<Label>("Dentro");
    inner.text = "x";
    // Inside a region the names to follow are those of the region's own items, so this link tests
    // a different scope from the one in the band.
    region.add<Label>("Depois").follows = &inner;
    auto& sub = detail.add<SubReport>("Sub");
    sub.report().rowSource = &containers;
    sub.report().detail().add<FieldText>("Conteiner").field = "NUMERO_CONTAINER";

    const std::string saved = saveReportTemplate(report, sources);
    std::unique_ptr<Report> loaded = loadReportTemplate(saved, sources);
    // Equal texts alone would not show a property that saving leaves out, so the checks after this
    // compare a sample with the values set above.
    EXPECT_EQ(saveReportTemplate(*loaded, sources), saved) << saved;
    EXPECT_EQ(loaded->title, report.title);
    EXPECT_EQ(loaded->item<Label>("Rotulo").font, label.font);
    // The link must lead to the loaded report's own label; a pointer into the original report
    // would be wrong even with equal content.
    EXPECT_EQ(loaded->item<FieldText>("Campo").follows, &loaded->item<Label>("Rotulo"));
    EXPECT_EQ(*loaded->item<Image>("Logo").picture(), *image.picture());
    EXPECT_EQ(loaded->item<Image>("Logo").pictureType, ImageType::Gif);
    EXPECT_EQ(loaded->item<CheckBox>("Marca").source, &containers);
    // The group was added as "Ordem", so this lookup also relies on names matching without regard
    // to case.
    EXPECT_EQ(loaded->item<CalcField>("Soma").resetGroup, loaded->findGroup("ordem"));
    EXPECT_NE(loaded->findBand("ppGroupHeaderBand1"), nullptr);
    EXPECT_EQ(loaded->page.customWidthMm, 241.3);

    Report unnamed;
    // This source is not in the table, so there is no name to write for it, and saving must throw
    // instead of dropping the link.
    MemoryRowSource stranger({{"A", FieldType::String}});
    unnamed.rowSource = &stranger;
    EXPECT_THROW(saveReportTemplate(unnamed, sources), Exception);
}

TEST_F(InvoiceTemplate, BadTextsAreRefusedNamingTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"report \"r\" {\n  colour = #FF0000\n}", "line 2: unknown property 'colour' of a report"},
        {"report \"r\" {\n  data = \"NOPE\"\n}", "line 2: unknown data source 'NOPE'"},
        {"report \"r\" {\n band detail {\n  label \"a\" {\n   follows = \"b\"\n  }\n }\n}",
         "line 4: 'a' follows 'b', which is not in the same band or region"},
        {"report \"r\" {\n band detail {\n  calcField \"t\" { resetGroup = \"g\" }\n }\n}",
         "line 3: no group named 'g'"},
        {"report \"r\" {\n band detail {\n  height = 1,5\n }\n}", "line 3: unexpected character ','"},
        {"report \"r\" {\n  title = \"open\n}", "line 2: text without closing quote"},
        {"report \"r\" {\n band detail {\n  barcode \"b\" { }\n }\n}", "line 3: unknown item kind 'barcode'"},
        {"report \"r\" {\n  unit = furlong\n}", "line 2: 'furlong' is not one of mm, inch, point, pixel"},
        {"report \"r\" {\n band middle { }\n}", "line 2: unknown band 'middle'"},
        {"report \"r\" { }\nreport \"s\" { }", "line 2: text after the report's end"},
        {"report \"r\" {\n band detail {\n  height = 1 2\n }\n}", "line 3: 'height' takes a number"},
        {"report \"r\" {\n band detail {\n  image \"i\" { picture = \"***\" }\n }\n}",
         "line 3: the picture is not valid base64"},
        {"", "line 1: expected 'report' at the end of the text"},
    };
    for (const auto& c : cases) {
        try {
            loadReportTemplate(c.text, sources);
            // Reached only when the load returns normally, so a text that is wrongly accepted
            // fails the test and the loop goes on to the next case.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Report template, ") + c.message);
        }
    }
}

}  // namespace
}  // namespace quelm::report
