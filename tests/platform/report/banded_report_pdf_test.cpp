// A grouped report with "page n of m" rendered to PDF and read back with the
// PDF tools: page count, texts on the right pages.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/core/datetime.h"
#include "platform/core/format_settings.h"
#include "platform/report/memory_row_source.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/print_settings.h"
#include "platform/report/report.h"
#include "platform/report/report_engine.h"
#include "support/file_content.h"
#include "support/own_mount_namespace.h"
#include "support/pdf_tools.h"
#include "support/scratch_folder.h"

namespace quelm::report {
namespace {

using testing_support::pdfPageCount;
using testing_support::pdfPageText;
using testing_support::ScratchFolder;

// Prepares a grouped order report over fixed rows and a fixed clock, so that page texts, totals
// and print time can be compared literally. Tests adjust the report, run generateDocument, then
// read the pages directly or through the PDF that writePdf makes. Page indexes count from 0 in
// Document and from 1 in the PDF tools. The report points at the rows and is declared after them,
// so it is destroyed first. The later tests need no fixture and check how the PDF file is named,
// replaced and protected when writing fails.
class OrdersReport : public ::testing::Test {
protected:
    OrdersReport()
        : items({{"REFERENCE", FieldType::String},
                  {"PRODUTO", FieldType::String},
                  {"QUANTIDADE", FieldType::Float},
                  {"VALOR", FieldType::Float}}) {
        // The clock is shared outside the fixture, so the destructor has to clear it or later
        // tests would run at this time.
        SetClockForTesting(EncodeDate(2024, 3, 15) + EncodeTime(14, 30, 0));
        // Fifty detail rows of 6 mm need 300 mm, more than a 297 mm page is high, so the first
        // group has to run on to a second page.
        for (int i = 1; i <= 50; ++i) {
            items.addRow({"REF-A", "Picanha " + std::to_string(i), 1.5, 10.5});
        }
        items.addRow({"REF-B", "Alcatra", 1000.0, 1000.0});
        items.addRow({"REF-B", "Fraldinha", 20.0, 234.5});
        items.addRow({"REF-B", "Cupim", 0.5, 0.25});
        // Three decimals in the value, so that both totals show rounding: 1234567.891 prints as
        // 1.234.567,89.
        items.addRow({"REF-C", "Contrafilé", 12345.678, 1234567.891});
        build();
    }
    ~OrdersReport() override { ClearClockForTesting(); }

    void build() {
        report.title = "Pedidos";
        report.rowSource = &items;

        Band& header = report.pageHeader();
        header.height = 12;
        auto& title = header.add<Label>("Titulo");
        title.text = "Relatório de Pedidos";
        title.font.size = 14;
        title.width = 120;
        title.height = 8;
        auto& pages = header.add<SystemVariable>("Paginas");
        // Counts within a page set, which restarts where a group resets the page number; without a
        // reset the whole report is one set.
        pages.kind = SystemVariableKind::PageSetNofM;
        pages.displayFormat = "Página %n de %m";
        pages.left = 140;
        pages.width = 50;
        pages.height = 6;
        pages.alignment = TextAlignment::Right;

        // Rows with the same REFERENCE stand together in the source, which gives three groups.
        Group& order = report.addGroup("Pedido", "REFERENCE");
        order.header().height = 8;
        auto& caption = order.header().add<Label>("PedidoCaption");
        caption.text = "Pedido:";
        caption.width = 20;
        caption.height = 6;
        auto& reference = order.header().add<FieldText>("PedidoReference");
        reference.field = "REFERENCE";
        reference.left = 22;
        reference.width = 40;
        reference.height = 6;

        Band& detail = report.detail();
        detail.height = 6;
        auto& product = detail.add<FieldText>("Produto");
        product.field = "PRODUTO";
        product.width = 80;
        product.height = 5;
        auto& quantity = detail.add<FieldText>("Quantidade");
        quantity.field = "QUANTIDADE";
        // The mask writes comma for thousands and point for decimals whatever the settings; the
        // output takes the configured signs, so 12345.678 becomes 12.345,678. The part after the
        // semicolon is for negative numbers.
        quantity.displayFormat = "#,0.000;-#,0.000";
        quantity.alignment = TextAlignment::Right;
        quantity.left = 85;
        quantity.width = 40;
        quantity.height = 5;
        auto& value = detail.add<FieldText>("Valor");
        value.field = "VALOR";
        value.displayFormat = "#,0.00;-#,0.00";
        value.alignment = TextAlignment::Right;
        value.left = 130;
        value.width = 50;
        value.height = 5;

        order.footer().height = 8;
        auto& end = order.footer().add<FieldText>("FimPedido");
        // Printing the group field in the footer shows which row the footer sees: it must still be
        // the last one of its own group.
        end.field = "REFERENCE";
        end.width = 60;
        end.height = 6;
        auto& orderTotal = order.footer().add<CalcField>("TotalPedido");
        // With no function set the field is summed, starting again for each group: 50 times 10.5
        // gives 525,00.
        orderTotal.field = "VALOR";
        orderTotal.resetGroup = &order;
        // The caption is part of the mask and comes out as plain text before the number.
        orderTotal.displayFormat = "Total do pedido: #,0.00";
        orderTotal.alignment = TextAlignment::Right;
        orderTotal.left = 100;
        orderTotal.width = 80;
        orderTotal.height = 6;

        report.summary().height = 8;
        // No reset group, so this sum runs over the whole report.
        auto& grand = report.summary().add<CalcField>("TotalGeral");
        grand.field = "VALOR";
        grand.displayFormat = "Total geral: #,0.00";
        grand.alignment = TextAlignment::Right;
        grand.left = 100;
        grand.width = 80;
        grand.height = 6;

        Band& footer = report.pageFooter();
        footer.height = 8;
        auto& printed = footer.add<SystemVariable>("Emissao");
        printed.kind = SystemVariableKind::PrintDateTime;
        // In this mask mm is the month and nn the minutes.
        printed.displayFormat = "dd/mm/yyyy hh:nn";
        printed.width = 60;
        printed.height = 6;
    }

    ScopedFormatSettings brazilian;
    MemoryRowSource items;
    Report report{"Pedidos"};
    ScratchFolder folder;
};

TEST_F(OrdersReport, GroupsTotalsAndPageNofMReachThePdf) {
    const std::string path = folder.file("pedidos.pdf");
    const Document document = generateDocument(report);
    writePdf(document, path);

    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(pdfPageCount(path), 2);

    const std::string first = pdfPageText(path, 1);
    EXPECT_NE(first.find("Relatório de Pedidos"), std::string::npos);
    EXPECT_NE(first.find("Página 1 de 2"), std::string::npos);
    EXPECT_NE(first.find("Pedido:"), std::string::npos);
    EXPECT_NE(first.find("REF-A"), std::string::npos);
    // The space after the 1 keeps "Picanha 10" to "Picanha 19" from matching.
    EXPECT_NE(first.find("Picanha 1 "), std::string::npos);
    EXPECT_NE(first.find("15/03/2024 14:30"), std::string::npos);
    // The summary belongs after the last row, so it must not show on the first page.
    EXPECT_EQ(first.find("Total geral"), std::string::npos);

    const std::string second = pdfPageText(path, 2);
    EXPECT_NE(second.find("Página 2 de 2"), std::string::npos);
    EXPECT_NE(second.find("Picanha 50"), std::string::npos);
    EXPECT_NE(second.find("Total do pedido: 525,00"), std::string::npos);
    // 1000 + 234.5 + 0.25 = 1234.75, which shows that the 525 of the first group was not carried
    // over.
    EXPECT_NE(second.find("Total do pedido: 1.234,75"), std::string::npos);
    EXPECT_NE(second.find("12.345,678"), std::string::npos);
    EXPECT_NE(second.find("Total do pedido: 1.234.567,89"), std::string::npos);
    // 525 + 1234.75 + 1234567.891 = 1236327.641, rounded to two decimals.
    EXPECT_NE(second.find("Total geral: 1.236.327,64"), std::string::npos);
    EXPECT_NE(second.find("15/03/2024 14:30"), std::string::npos);
}

TEST_F(OrdersReport, GroupFootersSeeTheLastRowOfTheirGroup) {
    const Document document = generateDocument(report);
    const std::string text = document.pageText(1);
    // The footer of REF-A prints "REF-A" after its 50th row, then REF-B starts.
    const size_t lastA = text.find("Picanha 50");
    // Searched from the last row onwards, since the reference alone could also be found in a group
    // header earlier in the text.
    const size_t footerA = text.find("REF-A", lastA);
    const size_t headerB = text.find("REF-B");
    ASSERT_NE(lastA, std::string::npos);
    ASSERT_NE(footerA, std::string::npos);
    EXPECT_LT(footerA, headerB);
    EXPECT_LT(text.find("Total do pedido: 525,00"), headerB);
}

TEST_F(OrdersReport, EachGroupOnItsOwnPageSetCountsItsOwnPages) {
    // Each group now starts on a new page with its own count: two pages for REF-A and one each for
    // REF-B and REF-C, four in all.
    report.group(0).resetPageNumber = true;
    const std::string path = folder.file("pedidos-por-grupo.pdf");
    const Document document = generateDocument(report);
    writePdf(document, path);

    ASSERT_EQ(document.pageCount(), 4);
    EXPECT_EQ(pdfPageCount(path), 4);
    const char* expected[] = {"Página 1 de 2", "Página 2 de 2", "Página 1 de 1", "Página 1 de 1"};
    for (int page = 1; page <= 4; ++page) {
        const std::string text = pdfPageText(path, page);
        EXPECT_NE(text.find(expected[page - 1]), std::string::npos) << "page " << page << "\n" << text;
    }
    EXPECT_NE(pdfPageText(path, 3).find("REF-B"), std::string::npos);
    // The summary stays on the last group's page, without a page or a count of its own.
    EXPECT_NE(pdfPageText(path, 4).find("Total geral"), std::string::npos);
}

TEST_F(OrdersReport, AGroupHeaderCanPrintAgainOnEachPageTheGroupRunsOn) {
    report.group(0).resetPageNumber = true;
    int headers = 0;
    // Counts the runs of the handler, as distinct from the printed headers counted in the page
    // text.
    report.group(0).header().beforePrint = [&] { ++headers; };
    auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        // The capital P and the colon in "Pedido:" keep the totals ("Total do pedido:") and the
        // page title out of the count.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    // REF-A runs on two pages: its header on the first only, unless asked.
    Document document = generateDocument(report);
    ASSERT_EQ(document.pageCount(), 4);
    EXPECT_EQ(count(document.pageText(1), "Pedido:"), 0);
    EXPECT_EQ(headers, 3);

    report.group(0).reprintHeader = true;
    // The handler stays attached to the report, so the count has to start again before the second
    // run.
    headers = 0;
    document = generateDocument(report);
    ASSERT_EQ(document.pageCount(), 4);
    // Five pages' worth of headers is not expected: REF-A prints its header on both of its pages,
    // the others once, which makes one per page.
    for (int page = 0; page < 4; ++page) EXPECT_EQ(count(document.pageText(page), "Pedido:"), 1) << page;
    EXPECT_NE(document.pageText(1).find("REF-A"), std::string::npos);
    EXPECT_EQ(headers, 3) << "laid out again, not run again";
}

TEST_F(OrdersReport, HeaderAndFooterCanSkipTheFirstAndLastPages) {
    report.pageHeader().printOnFirstPage = false;
    report.pageFooter().printOnLastPage = false;
    const Document document = generateDocument(report);
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(document.pageText(0).find("Relatório de Pedidos"), std::string::npos);
    EXPECT_NE(document.pageText(0).find("15/03/2024 14:30"), std::string::npos);
    // The first page counts in the numbering although its header, which carries the number, was
    // not printed.
    EXPECT_NE(document.pageText(1).find("Página 2 de 2"), std::string::npos);
    EXPECT_EQ(document.pageText(1).find("15/03/2024 14:30"), std::string::npos);
}

TEST_F(OrdersReport, NoRowsGivesNoPagesUnlessPrintedWhenEmpty) {
    items.clear();
    report.printWhenEmpty = false;
    // No pages at all, not even one with just the page header and footer.
    EXPECT_EQ(generateDocument(report).pageCount(), 0);

    report.printWhenEmpty = true;
    const Document document = generateDocument(report);
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_NE(document.pageText(0).find("Relatório de Pedidos"), std::string::npos);
    // The page header prints on the empty page, but without rows there is no group and so no group
    // header.
    EXPECT_EQ(document.pageText(0).find("Pedido:"), std::string::npos);
}

TEST(PdfExportPath, AppendsTheExtensionOnlyWhenMissing) {
    EXPECT_EQ(pdfExportPath("/tmp/relatorio"), "/tmp/relatorio.pdf");
    // Another extension is kept and the new one added after it, and an existing .PDF in capitals
    // counts as present.
    EXPECT_EQ(pdfExportPath("/tmp/relatorio.xlsx"), "/tmp/relatorio.xlsx.pdf");
    EXPECT_EQ(pdfExportPath("/tmp/relatorio.pdf"), "/tmp/relatorio.pdf");
    EXPECT_EQ(pdfExportPath("/tmp/RELATORIO.PDF"), "/tmp/RELATORIO.PDF");
}

TEST(PdfWriter, AFailedWriteLeavesTheExistingFileAlone) {
    ScratchFolder folder;
    Document document;
    document.pageWidth = 100;
    document.pageHeight = 100;
    document.pages.resize(1);
    EXPECT_THROW(writePdf(document, folder.file("missing-folder/x.pdf")), EInOutError);

    const std::string path = folder.file("kept.pdf");
    testing_support::writeFile(path, "old content");
    // The old file itself may still be written; the folder just takes no new names. An error here
    // therefore means that writePdf does not overwrite the old file in place.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec);
    // Root passes this test whatever the permission bits say, and the write would then succeed.
    if (::access(folder.path().c_str(), W_OK) != 0) {  // not when running as root
        EXPECT_THROW(writePdf(document, path), EInOutError);
        EXPECT_EQ(testing_support::readFile(path), "old content");
    }
    // Write access has to come back for the successful write below and for the folder to be
    // cleared away.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    writePdf(document, path);
    EXPECT_EQ(pdfPageCount(path), 1);
}

mode_t modeOf(const std::string& file) {
    struct stat info {};
    // Keeps the permission bits and drops the file type. A missing file gives 0, which matches
    // none of the modes expected below.
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

Document onePage() {
    Document document;
    document.pageWidth = 100;
    document.pageHeight = 100;
    document.pages.resize(1);
    return document;
}

// The order print's PDF, written to the configured file: a new file is as
// the user's umask makes it, one it replaces keeps its mode (others of a
// shared folder, or a print server, still read it).
TEST(PdfWriter, TheOrderPrintsFileTakesTheUmaskWhenNewAndKeepsTheModeOfTheOneItReplaces) {
    ScratchFolder folder;
    PrintSettings settings;
    settings.pdfFile = folder.file("impresso.pdf");
    // The umask belongs to the whole process, so the earlier value is kept and put back at the
    // end. A mask of 022 turns the usual 0666 of a new file into 0644.
    const mode_t umask = ::umask(022);
    printDocument(onePage(), settings);
    EXPECT_EQ(modeOf(settings.pdfFile), 0644u);
    ::chmod(settings.pdfFile.c_str(), 0664);
    // A new file could not get 0664 under this umask, as the group write bit is masked out;
    // finding it afterwards proves that the mode came from the replaced file.
    printDocument(onePage(), settings);
    ::umask(umask);
    EXPECT_EQ(modeOf(settings.pdfFile), 0664u);
    EXPECT_EQ(pdfPageCount(settings.pdfFile), 1);
}

TEST(PdfWriter, AFullDiskIsReportedWithTheFileAndTheSystemsReason) {
    ScratchFolder folder;
    const std::filesystem::path disk = folder.path() / "disco";
    std::filesystem::create_directory(disk);
    const std::string file = (disk / "impresso.pdf").string();
    // The small disk is mounted inside the namespace, so the file and the folder listing are read
    // there too and come back as one string: message, newline, file content, newline, names.
    const std::string seen = testing_support::inOwnMountNamespace([&]() -> std::string {
        if (const std::string refused = testing_support::mountFileSystem({}, disk, "size=256k,mode=0755");
            !refused.empty())
            return "SKIP: " + refused;
        // Written while there is still room, so that the failed print has something to preserve.
        testing_support::writeFile(file, "the earlier print");
        if (!testing_support::fillFileSystem(disk / "enchimento"))
            return "SKIP: the small file system cannot be filled";
        PrintSettings settings;
        settings.pdfFile = file;
        std::string report;
        try {
            printDocument(onePage(), settings);
            // If the print went through, this word takes the place of the message and the
            // comparison below fails.
            report = "printed";
        } catch (const EInOutError& e) {
            report = e.what();
        }
        report += "\n" + testing_support::readFile(file) + "\n";
        for (const auto& entry : std::filesystem::directory_iterator(disk))
            report += entry.path().filename().string() + ";";
        return report;
    });
    // Mounting may not be permitted where the tests run. The reason then follows the six
    // characters of "SKIP: " and the test is skipped instead of failed.
    if (seen.rfind("SKIP: ", 0) == 0) GTEST_SKIP() << seen.substr(6);
    // The last newline separates the file content from the names, so everything up to it is
    // compared as a whole.
    EXPECT_EQ(seen.substr(0, seen.rfind('\n') + 1),
              "Cannot write the file " + file + ": No space left on device\nthe earlier print\n");
    const std::string left = seen.substr(seen.rfind('\n') + 1);
    // Directory entries come in no fixed order, so both are accepted. A partly written file left
    // beside the old one would add a third name and fail.
    EXPECT_TRUE(left == "enchimento;impresso.pdf;" || left == "impresso.pdf;enchimento;") << left;
}

}  // namespace
}  // namespace quelm::report
