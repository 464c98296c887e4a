// The previewer model: page navigation, zoom, scroll box, page images and
// printing through a print command or to a PDF file.
#include "platform/report/previewer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/format_settings.h"
#include "platform/report/memory_row_source.h"
#include "support/file_content.h"
#include "support/pdf_tools.h"
#include "support/scratch_folder.h"

namespace quelm::report {
namespace {

using testing_support::ScratchFolder;

// A report of three pages: 30 rows, ten to a page.
class PreviewerTest : public ::testing::Test {
protected:
    PreviewerTest() : rows({{"N", FieldType::Integer}}) {
        for (int i = 1; i <= 30; ++i) rows.addRow({i});
        report.rowSource = &rows;
        report.page.marginTopMm = report.page.marginBottomMm = 10;
        report.detail().height = 27.7;  // 277 mm of body: ten rows a page
        auto& n = report.detail().add<FieldText>("N");
        n.field = "N";
        n.displayFormat = "Linha 00";
        n.width = 50;
        n.height = 6;
        report.detail().afterPrint = [this] { ++detailPrints; };
        previewer.onPageChange = [this] { ++pageChanges; };
        previewer.onStatusChange = [this] { ++statusChanges; };
    }

    ScopedFormatSettings brazilian;
    MemoryRowSource rows;
    Report report;
    Previewer previewer;
    int detailPrints = 0;
    int pageChanges = 0;
    int statusChanges = 0;
};

TEST_F(PreviewerTest, NavigatesThePagesWithinTheirBounds) {
    previewer.setReport(&report);
    ASSERT_EQ(previewer.pageCount(), 3);
    EXPECT_EQ(previewer.absolutePageNo(), 1);
    EXPECT_EQ(previewer.status(), "Página 1 de 3");
    EXPECT_NE(previewer.document().pageText(2).find("Linha 30"), std::string::npos);
    const int changesAfterOpening = pageChanges;

    const struct {
        void (Previewer::*move)();
        int expected;
    } steps[] = {
        {&Previewer::nextPage, 2},  {&Previewer::nextPage, 3},  {&Previewer::nextPage, 3},
        {&Previewer::priorPage, 2}, {&Previewer::firstPage, 1}, {&Previewer::priorPage, 1},
        {&Previewer::lastPage, 3},
    };
    for (const auto& step : steps) {
        (previewer.*step.move)();
        EXPECT_EQ(previewer.absolutePageNo(), step.expected);
    }
    EXPECT_EQ(pageChanges - changesAfterOpening, 5);  // moves that stayed put fire nothing
    EXPECT_EQ(previewer.status(), "Página 3 de 3");

    previewer.gotoPage(2);
    EXPECT_EQ(previewer.absolutePageNo(), 2);
    previewer.gotoPage(0);
    EXPECT_EQ(previewer.absolutePageNo(), 1);
    previewer.gotoPage(99);
    EXPECT_EQ(previewer.absolutePageNo(), 3);
}

TEST_F(PreviewerTest, GeneratesOnOpeningAndAgainOnlyWhenAsked) {
    previewer.setReport(&report);
    EXPECT_EQ(previewer.generationCount(), 1);
    EXPECT_EQ(detailPrints, 30);
    previewer.gotoPage(3);
    previewer.regenerate();
    EXPECT_EQ(previewer.generationCount(), 2);
    EXPECT_EQ(detailPrints, 60);
    EXPECT_EQ(previewer.absolutePageNo(), 3);

    rows.clear();
    previewer.regenerate();  // fewer pages now: the last one is shown
    EXPECT_EQ(previewer.pageCount(), 1);
    EXPECT_EQ(previewer.absolutePageNo(), 1);
}

TEST_F(PreviewerTest, AFailingReportLeavesThePreviewerEmpty) {
    report.detail().add<FieldText>("Missing").field = "NO_SUCH_FIELD";
    EXPECT_THROW(previewer.setReport(&report), Exception);
    EXPECT_EQ(previewer.pageCount(), 0);
    EXPECT_EQ(previewer.absolutePageNo(), 0);
    EXPECT_EQ(previewer.status(), "");
    EXPECT_THROW(previewer.currentPageImage(), Exception);
}

TEST_F(PreviewerTest, ZoomSettingsAndTheScrollBox) {
    previewer.setReport(&report);
    const double pageWidthPixels = 595.28 * 96 / 72;
    EXPECT_NEAR(previewer.zoom(), (979 - 60) / pageWidthPixels, 1e-3);  // page width
    previewer.setZoomSetting(ZoomSetting::WholePage);
    EXPECT_NEAR(previewer.zoom(), (600 - 60) / (841.89 * 96 / 72), 1e-3);
    previewer.setZoomPercentage(100);
    EXPECT_EQ(previewer.zoomSetting(), ZoomSetting::Percentage);
    EXPECT_DOUBLE_EQ(previewer.zoom(), 1.0);
    EXPECT_THROW(previewer.setZoomPercentage(0), Exception);

    const int range = previewer.verticalRange();
    EXPECT_EQ(range, 1123 + 60);
    previewer.setVerticalPosition(100000);
    EXPECT_EQ(previewer.verticalPosition(), range - previewer.clientHeight());
    previewer.setVerticalPosition(-5);
    EXPECT_EQ(previewer.verticalPosition(), 0);
    previewer.setVerticalPosition(200);
    previewer.nextPage();
    EXPECT_EQ(previewer.verticalPosition(), 0);  // a new page shows from its top
}

TEST_F(PreviewerTest, PageImagesFollowTheZoomAndThePage) {
    previewer.setReport(&report);
    previewer.setZoomPercentage(50);
    const PageImage first = previewer.currentPageImage();
    EXPECT_EQ(first.width, 397);
    EXPECT_EQ(first.height, 561);
    previewer.nextPage();
    const PageImage second = previewer.currentPageImage();
    EXPECT_NE(first.pixels, second.pixels);
    int dark = 0;
    for (uint32_t pixel : first.pixels) dark += (pixel & 0xFF) < 128;
    EXPECT_GT(dark, 20);  // the text is drawn
}

TEST_F(PreviewerTest, PrintsThroughTheCommandWithoutAShell) {
    ScratchFolder folder;
    previewer.setReport(&report);
    const std::string copied = folder.file("printed copy.pdf");
    PrintSettings settings;
    settings.command = {"cp", "{file}", copied};
    previewer.print(settings);
    EXPECT_EQ(testing_support::pdfPageCount(copied), 3);

    // Without {file} the file comes last; a name with shell characters is
    // just a name.
    const std::string odd = folder.file("x; touch hacked");
    std::filesystem::create_directory(odd);
    settings.command = {"cp", "-t", odd};
    previewer.print(settings);
    EXPECT_FALSE(std::filesystem::exists(folder.file("hacked")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(odd), {}), 1);

    settings.command = {"false"};
    EXPECT_THROW(previewer.print(settings), EInOutError);
    settings.command = {"no-such-print-program-here"};
    EXPECT_THROW(previewer.print(settings), EInOutError);

    settings.command.clear();
    settings.pdfFile = folder.file("to-file.pdf");
    previewer.print(settings);
    EXPECT_EQ(testing_support::pdfPageCount(settings.pdfFile), 3);

    EXPECT_THROW(previewer.print(PrintSettings{}), EInOutError);
    EXPECT_THROW(printReport(report, PrintSettings{}), EInOutError);
}

}  // namespace
}  // namespace quelm::report
