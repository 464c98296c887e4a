// The order print dialog with the products' technical sheets: the order
// report followed by the export layout of every product of the order, from
// the preview and from the print button, an item's own sheet previewed from
// its dialog after them, and an order without products.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "export_order/order_item_dialog.h"
#include "export_shipment/order_print_dialog.h"
#include "export_shipment/technical_sheet_print_form.h"
#include "foundation/print/report_preview_form.h"
#include "order_report_support.h"
#include "platform/core/exceptions.h"
#include "platform/ui/screen.h"
#include "support/file_content.h"
#include "support/pdf_tools.h"
#include "support/print_to_file.h"
#include "support/technical_sheet_rows.h"

namespace quelm::export_order::testing_support {
namespace {

using quelm::testing_support::PrintToFile;

// The product codes of the sheet's groups, in print order, from page texts.
std::vector<std::string> SheetGroups(const std::vector<std::string>& pages) {
    // Marks the first page of a group, since the page count starts again with each product. A
    // product on two pages shows "1 de 2" and "2 de 2" and is counted once.
    const std::regex start("PÁGINAS\\s+1 de [0-9]+");
    const std::regex code("Código Produto:\\s+([0-9]+)");
    std::vector<std::string> groups;
    for (const std::string& text : pages) {
        std::smatch match;
        // Both patterns must be on the page, so pages of the order report, which lack them, are
        // passed over. The match points into the page's text, and push_back stores a copy of the
        // code.
        if (std::regex_search(text, start) && std::regex_search(text, match, code)) groups.push_back(match[1]);
    }
    return groups;
}

// Prepares an order with three products and a stale selection, and offers two helpers: one reads
// the selection left in the database, the other drives the print dialog and collects what its
// previews show.
class OrderPrintSheetsTest : public OrderReportTest {
protected:
    void SetUp() override {
        // The base class goes first: the rows below are added to the database it prepares.
        OrderReportTest::SetUp();
        sql::Session& s = database().session();
        s.startTransaction();
        quelm::testing_support::InsertSheetRows(s);
        // The China order gets a third product, PICANHA (1003).
        host::demo::insertRow(s, "QUELM_VEN.ORDEM_VENDA_ITEM",
                              {{"ID_ORDEM_VENDA_ITEM", 3}, {"ID_ORDEM_VENDA", kChinaOrder}, {"SEQUENCIAL_PRODUTO", 3},
                               {"QUANTIDADE", 200.0}, {"VALOR_UNITARIO", 9.0}});
        // The key is emptied and then given the number 4, which is none of the order's products. A
        // run that failed to clear the old selection would show a 4 beside 1, 2 and 3.
        s.execute("DELETE FROM QUELM.CLAUSULA_IN WHERE CHAVE = 1");
        // Something another command left under key 1.
        s.execute("INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 4)");
        s.commit();
    }

    // Sorted by number, so the comparison does not depend on the order in which the products were
    // put in. The numbers are product keys such as 1, not product codes such as 1001.
    std::vector<int64_t> selection() {
        std::vector<int64_t> keys;
        auto st = database().session().prepare("SELECT NUMERO FROM QUELM.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO");
        st->execute();
        while (st->next()) keys.push_back(st->value(0).toInt64());
        return keys;
    }

    // Runs the dialog's preview with the box as asked; returns the texts of
    // every previewed document, one entry per page, documents in order.
    std::vector<std::vector<std::string>> preview(int previews) {
        std::vector<std::vector<std::string>> shown;
        auto dialog = ui::makeForm<export_shipment::TF_OrdemVendaImpressao>();
        // EXPECT rather than ASSERT, because the fatal form returns without a value and cannot be
        // used in a function that has a result.
        EXPECT_FALSE(dialog->chkImpressaoFichaTecnica.checked());
        EXPECT_EQ(dialog->chkImpressaoFichaTecnica.caption(), "Imprimir Ficha Técnica dos Produtos");
        dialog->chkImpressaoFichaTecnica.setChecked(true);
        // One script is registered for each preview, before the click that opens them. The number
        // passed must match the previews that really open: a script left over stays pending, which
        // the callers can check.
        for (int i = 0; i < previews; ++i)
            services().modal.expect("F_Preview", [&](ui::Form& form) {
                auto& previewer = static_cast<foundation::ReportPreviewForm&>(form);
                const report::Document& document = previewer.ppViewer1.viewer().document();
                std::vector<std::string> pages;
                // The texts are copied while the preview is open, so they can be compared after it
                // has closed.
                for (int page = 0; page < document.pageCount(); ++page) pages.push_back(document.pageText(page));
                shown.push_back(pages);
                // Closing this preview lets the dialog go on to the next one.
                previewer.B_Sair.click();
            });
        // Returns after the last preview has been closed, so shown is complete in the next line.
        // If the sheets abort, the exception leaves from here and no texts are returned.
        dialog->B_Visualiza.click();
        return shown;
    }
};

TEST_F(OrderPrintSheetsTest, PreviewShowsTheOrderReportThenEveryProductsSheet) {
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe&) {
        const auto shown = preview(2);
        // Two documents, not one joined: the order report is first and the sheets are second. The
        // test stops here if either is missing, as both are indexed below.
        ASSERT_EQ(shown.size(), 2u);
        ASSERT_FALSE(shown[0].empty());
        EXPECT_NE(shown[0][0].find("Total of Advanced : "), std::string::npos);
        EXPECT_EQ(SheetGroups(shown[1]), (std::vector<std::string>{"1001", "1002", "1003"}));
        // The export layout: the languages, no type description.
        std::string sheet;
        // The pages are joined so that the two searches cover the whole document, wherever a text
        // falls.
        for (const std::string& page : shown[1]) sheet += page;
        EXPECT_NE(sheet.find("FROZEN BONELESS BEEF STRIPLOIN"), std::string::npos);
        // A text that the export layout leaves out. Its absence tells this layout from one that
        // prints the type description.
        EXPECT_EQ(sheet.find("Descrição de Tipo:"), std::string::npos);
        // The stale 4 is gone and the three product keys of the order have taken its place.
        EXPECT_EQ(selection(), (std::vector<int64_t>{1, 2, 3}));
    });
    // The form that built the sheets must not stay behind once the dialog has finished.
    EXPECT_EQ(ui::screen().findForm("F_RFichaTecnica"), nullptr);
}

// Unlike the preview, printing gives one file that holds both parts, so the page texts of that
// single file are checked for the report first and the sheets after it.
TEST_F(OrderPrintSheetsTest, PrintingPutsTheOrderReportAndTheSheetsInOneJob) {
    PrintToFile printing((std::filesystem::temp_directory_path() / "quelm-order-sheets-test.pdf").string());
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // The detail's products still open for another order: read again
        // for this one.
        detail.Q_Produto.paramByName("id_ordem_venda").setValue(Variant(2));
        // The products are now open for order 2. If the dialog used them as they stand, the sheets
        // would be those of the wrong order.
        detail.Q_Produto.open();
        auto dialog = ui::makeForm<export_shipment::TF_OrdemVendaImpressao>();
        dialog->chkImpressaoFichaTecnica.setChecked(true);
        dialog->B_Imprime.click();
    });
    const int pages = quelm::testing_support::pdfPageCount(printing.file());
    std::vector<std::string> texts;
    // PDF pages are numbered from 1 here, whereas the preview's pages above run from 0.
    for (int page = 1; page <= pages; ++page) texts.push_back(quelm::testing_support::pdfPageText(printing.file(), page));
    // At least one page for the order report and one for each of the three products.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_NE(texts[0].find("Total of Advanced :"), std::string::npos) << texts[0];
    // The first page belongs to the report alone; the sheets begin on a page of their own.
    EXPECT_EQ(texts[0].find("FICHA TÉCNICA"), std::string::npos);
    EXPECT_EQ(SheetGroups(texts), (std::vector<std::string>{"1001", "1002", "1003"}));
    EXPECT_EQ(selection(), (std::vector<int64_t>{1, 2, 3}));
}

// The dialog's run and the item's link both end in a sheet, so products selected by one must not
// leak into the other. The test alternates them: all products, then item 2 alone, then all
// products again.
TEST_F(OrderPrintSheetsTest, AnItemsSheetAfterTheOrdersSheetsHoldsItsOwnProductOnly) {
    // The sheet's link is on the item dialog's short panel.
    execute("UPDATE QUELM.CONFIG_QUELM SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 1");
    execute("UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET UTILIZA_ESPECIFICACAO_PRODUTO = 1 WHERE CODIGO_EMPRESA = 1");
    const std::vector<std::string> everyProduct{"1001", "1002", "1003"};
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe& detail) {
        // at(1) is the sheets' document, and at() throws if the second preview never opened.
        EXPECT_EQ(SheetGroups(preview(2).at(1)), everyProduct);

        // ALCATRA's item dialog, "Visualizar Ficha Técnica".
        std::vector<std::string> itemSheet;
        detail.PageControl1.setActivePage(&detail.TabProdutos);
        detail.PageControl1Change(&detail.PageControl1);
        services().modal.expect("F_OrdemVendaExportacaoDetalheProduto", [&](ui::Form& shown) {
            auto& dialog = static_cast<TF_OrdemVendaExportacaoDetalheProduto&>(shown);
            EXPECT_TRUE(dialog.pnlEspecificacaoResumida.visible());
            // Registered inside the item dialog's script, because this preview opens from within
            // that dialog and must be expected before the link is clicked.
            services().modal.expect("F_Preview", [&](ui::Form& form) {
                auto& previewer = static_cast<foundation::ReportPreviewForm&>(form);
                const report::Document& document = previewer.ppViewer1.viewer().document();
                for (int page = 0; page < document.pageCount(); ++page) itemSheet.push_back(document.pageText(page));
                previewer.B_Sair.click();
            });
            dialog.lblVisualizarFichaTecnica.click();
            // The dialog may have the item in edit. Cancelling leaves nothing to be posted when
            // the dialog and the detail close.
            if (detail.Q_Produto.isEditing()) detail.Q_Produto.cancel();
            shown.setModalResult(ui::ModalResult::Cancel);
        });
        // The button works on the current item, so the dataset has to stand on ALCATRA's item
        // before the click.
        ASSERT_TRUE(detail.Q_Produto.locate("ID_ORDEM_VENDA_ITEM", Variant(2)));
        detail.SpeedButton8.click();
        // Confirms that both windows really opened. Otherwise an unused script could be taken up
        // by the preview run at the end.
        EXPECT_EQ(services().modal.pendingScripts(), 0);
        EXPECT_EQ(SheetGroups(itemSheet), (std::vector<std::string>{"1002"}));
        // SheetGroups looks only at the first page of each group. This set gathers each code on
        // each page, so a foreign product on a later page is noticed too.
        std::set<std::string> codes;
        const std::regex code("Código Produto:\\s+([0-9]+)");
        for (const std::string& page : itemSheet)
            for (std::sregex_iterator it(page.begin(), page.end(), code), end; it != end; ++it) codes.insert((*it)[1]);
        EXPECT_EQ(codes, (std::set<std::string>{"1002"}));

        // The print dialog's run again: every product of the order.
        EXPECT_EQ(SheetGroups(preview(2).at(1)), everyProduct);
    });
}

// With the sheets asked for, a failure in them must stop the whole job: the order report, which
// would come first in the file, must not be printed on its own.
TEST_F(OrderPrintSheetsTest, APrintWhoseSheetsFailPrintsNothing) {
    database().session().execute("DELETE FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 1");
    PrintToFile printing((std::filesystem::temp_directory_path() / "quelm-order-sheets-test.pdf").string());
    // A known text is put in the output file first. If it is still there at the end, nothing was
    // printed over it.
    quelm::testing_support::writeFile(printing.file(), "an earlier print");
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe&) {
        auto dialog = ui::makeForm<export_shipment::TF_OrdemVendaImpressao>();
        dialog->chkImpressaoFichaTecnica.setChecked(true);
        // Queued with the expected text, so the Ok is meant for the sheets' warning in particular.
        services().messages.queue(
            {ui::MessageButton::Ok, std::string(export_shipment::kSheetProductRequired), 0});
        EXPECT_THROW(dialog->B_Imprime.click(), EAbort);
        // The answer was used up, so the print ended with the warning and not with some other
        // abort.
        EXPECT_EQ(services().messages.pendingAnswers(), 0);
    });
    // Compared with == inside EXPECT_TRUE, so a failure shows the short note instead of the
    // contents of a whole print file.
    EXPECT_TRUE(quelm::testing_support::readFile(printing.file()) == "an earlier print") << "an order report printed";
}

// The preview differs from the print: the order report is shown first, and only then do the sheets
// end the run with their warning.
TEST_F(OrderPrintSheetsTest, AnOrderWithoutProductsEndsWithTheSheetsWarning) {
    database().session().execute("DELETE FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = 1");
    withDetail(kChinaOrderRow, [&](TF_OrdemVendaExportacaoDetalhe&) {
        services().messages.queue(
            {ui::MessageButton::Ok, std::string(export_shipment::kSheetProductRequired), 0});
        // One preview is expected, the order report's. The exception discards the collected texts,
        // so the checks below go by what was used up.
        EXPECT_THROW(preview(1), EAbort);
        EXPECT_EQ(services().messages.pendingAnswers(), 0);
        EXPECT_EQ(services().modal.pendingScripts(), 0) << "the order report was previewed first";
        // The stale 4 was cleared although the order had no product to put in its place.
        EXPECT_TRUE(selection().empty());
    });
}

}  // namespace
}  // namespace quelm::export_order::testing_support
