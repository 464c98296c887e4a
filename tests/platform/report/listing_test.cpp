// The run-time listing: columns laid out from a grid, exported to a real
// workbook read back from its XML parts, and printed to PDF.
#include "platform/report/listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "platform/core/datetime.h"
#include "platform/core/format_settings.h"
#include "platform/report/memory_row_source.h"
#include "platform/report/xlsx_export.h"
#include "support/file_content.h"
#include "support/pdf_tools.h"
#include "support/scratch_folder.h"
#include "support/xlsx_reader.h"

namespace quelm::report {
namespace {

using testing_support::ScratchFolder;
using testing_support::XlsxReader;

class ListingTest : public ::testing::Test {
protected:
    ListingTest()
        : products({{"CODIGO", FieldType::Integer, "Código"},
                    {"DESCRICAO", FieldType::String, "Descrição"},
                    {"PESO", FieldType::Float, "Peso"},
                    {"EMBARQUE", FieldType::Date, "Embarque"},
                    {"EMITIDO", FieldType::DateTime, "Emitido"},
                    {"LOTE", FieldType::String, "Lote"}}) {
        SetClockForTesting(EncodeDate(2024, 3, 15) + EncodeTime(9, 5, 0));
        products.addRow({101, "Picanha resfriada", 1234.5, Variant::date(EncodeDate(2024, 3, 15)),
                         Variant::date(EncodeDate(2024, 3, 15) + EncodeTime(18, 30, 0)), "1234,5"});
        products.addRow({102, "Cupim", Variant::null(), Variant::null(), Variant::null(), "00123"});
    }
    ~ListingTest() override { ClearClockForTesting(); }

    std::vector<GridColumn> gridColumns() const {
        return {{"Código", "CODIGO", 50}, {"Descrição", "DESCRICAO", 160}, {"Peso", "PESO", 70},
                {"Embarque", "EMBARQUE", 80}, {"Emitido", "EMITIDO", 130}, {"Lote", "LOTE", 70}};
    }

    ScopedFormatSettings brazilian;
    MemoryRowSource products;
    ScratchFolder folder;
};

TEST_F(ListingTest, ExportsTypedCellsToARealWorkbook) {
    Listing listing;
    listing.build(&products, GridKind::DataGrid, gridColumns());
    const std::string path = folder.file("listagem.xlsx");
    listing.exportToXlsx(path);

    XlsxReader book(path);
    EXPECT_EQ(book.firstSheetName(), "Relatório");
    const struct {
        const char* ref;
        char kind;
        const char* value;
        bool date;
    } cells[] = {
        {"A1", 's', "Código", false},       {"B1", 's', "Descrição", false},
        {"F1", 's', "Lote", false},         {"A2", 'n', "101", false},
        {"B2", 's', "Picanha resfriada", false},
        {"C2", 'n', "1234.5", false},       {"D2", 'n', "45366", true},
        {"E2", 'n', "45366.77083333333", true},
        {"F2", 's', "1234,5", false},      {"A3", 'n', "102", false},
        {"F3", 's', "00123", false},
    };
    for (const auto& expected : cells) {
        SCOPED_TRACE(expected.ref);
        const auto& cell = book.cell(expected.ref);
        EXPECT_EQ(cell.kind, expected.kind);
        EXPECT_EQ(cell.dateFormat, expected.date);
        if (expected.kind == 'n' && expected.date) {
            EXPECT_NEAR(std::stod(cell.value), std::stod(expected.value), 1e-6);
        } else {
            EXPECT_EQ(cell.value, expected.value);
        }
    }
    EXPECT_EQ(book.cell("D2").numberFormat, "dd/mm/yyyy");
    EXPECT_EQ(book.cell("E2").numberFormat, "dd/mm/yyyy hh:mm:ss");
    // Null values leave their cells empty.
    EXPECT_FALSE(book.has("C3"));
    EXPECT_FALSE(book.has("D3"));
    // Grid widths (pixels) become character widths.
    EXPECT_NEAR(book.columnWidth(2), 160.0 / 7, 1.0);  // the file stores whole pixels
}

TEST_F(ListingTest, TypingByTextReadsNumbersAndDatesFromTheText) {
    products.addRow({103, "Fraldinha", 2.0, Variant::null(), Variant::null(), "1e999"});
    const std::string path = folder.file("sniffed.xlsx");
    XlsxExportOptions options;
    options.typing = CellTyping::ByText;
    options.fitColumnWidths = true;
    options.headerOnlyWithRows = true;
    exportRowsToXlsx(products, path, options);

    XlsxReader book(path);
    EXPECT_EQ(book.cell("F2").kind, 'n');  // "1234,5" reads as a number here
    EXPECT_EQ(book.cell("F2").value, "1234.5");
    EXPECT_EQ(book.cell("F3").value, "123");
    EXPECT_TRUE(book.cell("D2").dateFormat);  // "15/03/2024" reads as a date
    EXPECT_EQ(book.cell("B2").kind, 's');
    EXPECT_EQ(book.cell("F4").kind, 's');  // too large for a number: kept as written
    EXPECT_EQ(book.cell("F4").value, "1e999");
    // Caption "Descrição" (9) widens to 12, then "Picanha resfriada" (17) to 27.
    EXPECT_NEAR(book.columnWidth(2), 27, 1.0);
    // "Código" (6) fits the default width; "101" too.
    EXPECT_DOUBLE_EQ(book.columnWidth(1), 0);
}

TEST_F(ListingTest, AnEmptySourceGivesAWorkbookWithoutHeaderWhenAsked) {
    products.clear();
    XlsxExportOptions options;
    options.headerOnlyWithRows = true;
    const std::string bare = folder.file("bare.xlsx");
    exportRowsToXlsx(products, bare, options);
    EXPECT_TRUE(XlsxReader(bare).cells.empty());

    options.headerOnlyWithRows = false;
    options.maxColumns = 2;
    const std::string headed = folder.file("headed.xlsx");
    exportRowsToXlsx(products, headed, options);
    XlsxReader book(headed);
    EXPECT_EQ(book.cell("B1").value, "Descrição");
    EXPECT_FALSE(book.has("C1"));
}

TEST_F(ListingTest, BadExportsFailBeforeReplacingAnything) {
    const std::string path = folder.file("kept.xlsx");
    testing_support::writeFile(path, "previous workbook");

    XlsxExportOptions unknown;
    unknown.columns = {{"NO_SUCH_FIELD", "", 0}};
    EXPECT_THROW(exportRowsToXlsx(products, path, unknown), Exception);
    EXPECT_EQ(testing_support::readFile(path), "previous workbook");

    MemoryRowSource memo({{"TEXTO", FieldType::Memo}});
    memo.addRow({std::string(40000, 'a')});
    EXPECT_THROW(exportRowsToXlsx(memo, path, {}), Exception);
    EXPECT_EQ(testing_support::readFile(path), "previous workbook");

    MemoryRowSource infinite({{"VALOR", FieldType::Float}});
    infinite.addRow({std::numeric_limits<double>::infinity()});
    EXPECT_THROW(exportRowsToXlsx(infinite, path, {}), Exception);
    EXPECT_EQ(testing_support::readFile(path), "previous workbook");

    // Nothing is left behind in the folder but the kept file.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(ListingAlignment, FollowsTheFieldKindAndTheGrid) {
    const struct {
        GridKind kind;
        FieldType type;
        bool right;
    } cases[] = {
        {GridKind::DataGrid, FieldType::Integer, true},
        {GridKind::DataGrid, FieldType::LargeInt, true},
        {GridKind::DataGrid, FieldType::Currency, true},
        {GridKind::DataGrid, FieldType::BCD, true},
        {GridKind::DataGrid, FieldType::String, false},
        {GridKind::DataGrid, FieldType::DateTime, false},
        {GridKind::DataGrid, FieldType::Date, false},
        {GridKind::TableView, FieldType::String, true},
        {GridKind::TableView, FieldType::DateTime, true},
        {GridKind::TableView, FieldType::Date, false},
        {GridKind::BandedTableView, FieldType::Memo, false},
        {GridKind::BandedTableView, FieldType::Float, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listingRightAligned(c.kind, c.type), c.right)
            << static_cast<int>(c.kind) << " " << static_cast<int>(c.type);
    }
}

TEST_F(ListingTest, ColumnsSitTenPixelsApartAndAlignByKind) {
    Listing listing;
    listing.build(&products, GridKind::DataGrid, gridColumns());
    Report& report = listing.report();
    ASSERT_EQ(report.columnHeader().items().size(), 6u);
    const auto& titles = report.columnHeader().items();
    const auto& texts = report.detail().items();
    double expectedLeft = 1;
    for (size_t i = 0; i < titles.size(); ++i) {
        EXPECT_DOUBLE_EQ(titles[i]->left, expectedLeft);
        EXPECT_DOUBLE_EQ(texts[i]->left, expectedLeft);
        EXPECT_DOUBLE_EQ(texts[i]->width, titles[i]->width);
        EXPECT_TRUE(dynamic_cast<Label&>(*titles[i]).font.bold);
        expectedLeft = titles[i]->left + titles[i]->width + 10;
    }
    EXPECT_EQ(dynamic_cast<FieldText&>(*texts[0]).alignment, TextAlignment::Right);  // integer
    EXPECT_EQ(dynamic_cast<FieldText&>(*texts[1]).alignment, TextAlignment::Left);   // string
    EXPECT_EQ(report.page.orientation, Orientation::Portrait);
}

TEST_F(ListingTest, AWideGridTurnsLandscapeOnceAndLeavesOutWhatStillDoesNotFit) {
    std::vector<GridColumn> columns{{"Código", "CODIGO", 400},
                                    {"Descrição", "DESCRICAO", 400},  // passes portrait
                                    {"Peso", "PESO", 400},            // passes landscape too
                                    {"Lote", "LOTE", 100}};           // fits where Peso was
    Listing listing;
    const double footerLeft = listing.report().item<Label>("QRLabel5").left;
    listing.build(&products, GridKind::DataGrid, columns);
    Report& report = listing.report();

    EXPECT_EQ(report.page.orientation, Orientation::Landscape);
    EXPECT_DOUBLE_EQ(report.item<Label>("QRLabel5").left, footerLeft + 328);
    EXPECT_DOUBLE_EQ(report.item<SystemVariable>("QRSysData2").left, 655 + 328);
    ASSERT_EQ(listing.droppedColumns(), std::vector<std::string>{"Peso"});
    ASSERT_EQ(listing.placedColumns().size(), 3u);
    EXPECT_EQ(listing.placedColumns()[2].field, "LOTE");
    EXPECT_DOUBLE_EQ(report.columnHeader().items()[2]->left, 1 + 400 + 10 + 400 + 10);

    const std::string path = folder.file("larga.pdf");
    listing.exportToPdf(path);
    const std::string info = testing_support::runProgram({"pdfinfo", path});
    EXPECT_NE(info.find("841.89 x 595.2"), std::string::npos) << info;
    const std::string text = testing_support::pdfPageText(path, 1);
    EXPECT_NE(text.find("Lote"), std::string::npos);
    EXPECT_EQ(text.find("Peso"), std::string::npos);
}

TEST_F(ListingTest, BandedViewsListOnlyVisibleColumns) {
    auto columns = gridColumns();
    columns[1].visible = false;
    Listing banded;
    banded.build(&products, GridKind::BandedTableView, columns);
    EXPECT_EQ(banded.placedColumns().size(), 5u);
    Listing plain;
    plain.build(&products, GridKind::TableView, columns);
    EXPECT_EQ(plain.placedColumns().size(), 6u);
    Listing none;
    none.build(nullptr, GridKind::DataGrid, columns);
    EXPECT_TRUE(none.report().detail().items().empty());
}

TEST_F(ListingTest, PrintsToPdfWithTitleFooterAndRows) {
    Listing listing;
    listing.report().item<Label>("QRLabel1").text = "Produtos";
    listing.build(&products, GridKind::DataGrid, gridColumns());
    const std::string path = folder.file("listagem.pdf");
    listing.exportToPdf(path);

    EXPECT_EQ(testing_support::pdfPageCount(path), 1);
    const std::string text = testing_support::pdfPageText(path, 1);
    for (const char* expected : {"Produtos", "Código", "Descrição", "Picanha resfriada", "1234,5",
                                 "15/03/2024", "Emissão:", "15/03/2024 09:05:00", "Página:",
                                 "QUELM"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
}

}  // namespace
}  // namespace quelm::report
