// The run-time listing of a grid: the browse form's print command lists its
// grid over the real dataset in the previewer, portrait or landscape, and
// the listing follows the columns of table views and banded views.
#include "platform/data_controls/linked_data_source.h"
#include "foundation/print/listing5.h"
#include "foundation/print/print_hooks.h"
#include "platform/report/page_image.h"
#include "platform/report/report_engine.h"
#include "platform/ui/table_view.h"
#include "print_fixture.h"

namespace quelm::foundation {
namespace {

using testing_support::pdfInfo;
using testing_support::pdfPageText;
using testing_support::TF_SampleSales;
using testing_support::SalesColumn;

// Installs the real print hooks for each test and puts the earlier ones back afterwards. It also
// owns the browse form a test may open.
class ListingTest : public testing_support::PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        // Both hooks are process-wide and handed out by reference, so they are copied before
        // InstallPrintHooks replaces them.
        savedListing_ = TF_EntryGrid5::listingPreview();
        savedPreviewer_ = TCF_PreviewXE::previewerHook();
        InstallPrintHooks();
    }
    void TearDown() override {
        // The form is freed while the print hooks and the base fixture are still in place. Tests
        // that never call showList have none to free.
        if (list_) {
            list_->destroying();
            application().free(*list_);
        }
        TF_EntryGrid5::listingPreview() = savedListing_;
        TCF_PreviewXE::previewerHook() = savedPreviewer_;
        PrintTest::TearDown();
    }

    // Call this once per test: a second call would overwrite list_, and TearDown would free only
    // the later form.
    TF_SampleSales& showList(const std::vector<SalesColumn>& columns) {
        list_ = &ui::createForm<TF_SampleSales>(application(), columns);
        list_->show();
        return *list_;
    }

private:
    TF_SampleSales* list_ = nullptr;
    TF_EntryGrid5::ListingPreview savedListing_;
    TCF_PreviewXE::PreviewerHook savedPreviewer_;
};

TEST_F(ListingTest, ThePrintCommandListsTheGridInThePreviewerAndKeepsTheCurrentRow) {
    TF_SampleSales& list = showList({{"ID", "Código", 50},
                                     {"CLIENTE", "Cliente", 150},
                                     {"PRODUTO", "Produto", 120},
                                     {"QTD", "Qtd", 50},
                                     {"VALOR", "Valor", 80},
                                     {"DATA", "Data", 80}});
    // The script moves to row 5 before printing, so that a listing that leaves the dataset
    // somewhere else can be noticed. It prints from the previewer with B_Imprime and then closes
    // it.
    runScript(R"(
form F_TesteVendas
row DBGrid1 5
key DBGrid1 Ctrl+P
expect F_Preview.Caption Visualização
expect ppViewer1.ZoomSetting WholePage
expect ppViewer1.PageCount 2
expect L_Status.Caption "Página 1 de 2"
click B_Imprime
click B_Sair
)");
    // Listing walks the dataset the grid is showing, so the row must be put back to 5 afterwards.
    EXPECT_EQ(list.MainTable.recNo(), 5);

    const std::string printed = database().printFile();
    const auto info = pdfInfo(printed);
    EXPECT_EQ(info.pages, 2);
    EXPECT_LT(info.width, info.height);  // portrait
    const std::string page1 = pdfPageText(printed, 1);
    // The blank after "Produto 1 " keeps it from matching "Produto 10" and the like.
    for (const char* text : {"Listagem Vendas", "Código", "Cliente", "Produto", "Valor", "Casa Norte",
                             "Produto 1 ", "Emissão:", "Página:"}) {
        EXPECT_NE(page1.find(text), std::string::npos) << text;
    }
    const std::string page2 = pdfPageText(printed, 2);
    // These texts show that the listing goes on to the later rows instead of repeating or stopping
    // at the first page.
    EXPECT_NE(page2.find("Mercado Leste"), std::string::npos);
    EXPECT_NE(page2.find("Produto 93"), std::string::npos);
}

TEST_F(ListingTest, AGridWiderThanThePageTurnsItToLandscapeAndLeavesOutWhatStillDoesNotFit) {
    // Four columns of 300 make 1200 in total, too wide even for landscape. The first ones are kept
    // in order and the last, Valor, is dropped.
    showList({{"ID", "Código", 300}, {"CLIENTE", "Cliente", 300}, {"PRODUTO", "Produto", 300},
              {"VALOR", "Valor", 300}});
    // This run uses the form's print button, where the test above uses Ctrl+P.
    runScript(R"(
form F_TesteVendas
click B_Print
click B_Imprime
click B_Sair
)");
    const std::string printed = database().printFile();
    const auto info = pdfInfo(printed);
    EXPECT_GT(info.width, info.height);  // landscape
    const std::string page1 = pdfPageText(printed, 1);
    EXPECT_NE(page1.find("Produto"), std::string::npos);
    EXPECT_NE(page1.find("Casa Norte"), std::string::npos);
    EXPECT_EQ(page1.find("Valor"), std::string::npos);
}

TEST_F(ListingTest, TableViewsListEveryColumnAndBandedViewsOnlyTheVisibleOnes) {
    db::Query query(nullptr, "Q_Vendas");
    query.setDatabaseName("Data_Base");
    query.sql().setText(testing_support::kSalesSql);
    data_controls::LinkedDataSource source(nullptr, "DS_Vendas");
    source.setDataset(&query);
    query.open();

    // Declared before the views so that it outlives them.
    Component owner;
    ui::TableView view(&owner, "tvVendas");
    ui::BandedTableView banded(&owner, "bvVendas");
    // Both views get the same three columns, with Qtd hidden, so any difference in the listings
    // comes from the kind of view.
    for (ui::TableView* target : std::initializer_list<ui::TableView*>{&view, &banded}) {
        target->setDataSource(&source);
        // The view's name is put in front of the column's, which keeps the names distinct under
        // their shared owner.
        target->addColumn(owner, target->name() + "CLIENTE", "CLIENTE", "Cliente", 150);
        target->addColumn(owner, target->name() + "QTD", "QTD", "Qtd", 50).setVisible(false);
        target->addColumn(owner, target->name() + "VALOR", "VALOR", "Valor", 80);
    }

    TF_Listagem5 plain;
    plain.CriaRelatorio(view);
    ASSERT_EQ(plain.placedColumns().size(), 3u);
    // Index 1 tells the two rules apart: the table view still lists the hidden Qtd there, while in
    // the banded view Valor moves up into its place.
    EXPECT_EQ(plain.placedColumns()[1].caption, "Qtd");
    TF_Listagem5 bands;
    bands.CriaRelatorio(banded);
    ASSERT_EQ(bands.placedColumns().size(), 2u);
    EXPECT_EQ(bands.placedColumns()[1].caption, "Valor");

    // The views' numeric and text columns are right-aligned; the logo is
    // loaded once, when the report starts.
    const auto& client = plain.DetailBand1.items().at(0);
    // The cast is to a reference, so an item of another type throws and fails the test instead of
    // giving a null pointer.
    EXPECT_EQ(dynamic_cast<report::FieldText&>(*client).alignment, report::TextAlignment::Right);
    const report::Document document = report::generateDocument(plain.QuickRep());
    // The tag goes from 0 to 1 when the report start has dealt with the logo, and it guards
    // against doing so again.
    EXPECT_EQ(plain.QRImage1Tag, 1);
    EXPECT_NE(document.pageText(0).find("Casa Norte"), std::string::npos);
    EXPECT_NE(document.pageText(document.pageCount() - 1).find("Mercado Leste"), std::string::npos);

    TF_Listagem5 empty;
    ui::TableView unbound(&owner, "tvSemDados");
    // A view without a data source gives a listing with no columns, not an error.
    empty.CriaRelatorio(unbound);
    EXPECT_TRUE(empty.placedColumns().empty());
}

TEST_F(ListingTest, TheCompanyLogoIsPrintedInThePageHeaderUnlessSwitchedOff) {
    report::PageImage pixel;
    pixel.width = pixel.height = 4;
    // One entry per pixel: 4 times 4 makes 16.
    pixel.pixels.assign(16, 0xFFCC0000);
    pixel.savePng(scratch().file("logo.png"));
    sql::Session& session = database().session();
    // Cleared first so that the row inserted next is the only company the logo can come from.
    session.execute("DELETE FROM QUELM_FIS.EMPRESA");
    session.execute("INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO) VALUES (1, 'Frigorífico', :L)",
                    {{"L", Variant::ansiString(testing_support::readFile(scratch().file("logo.png")))}});

    TF_Listagem5 listing;
    report::generateDocument(listing.QuickRep());
    ASSERT_TRUE(listing.QRImage1.picture());
    // The type is worked out from the stored bytes, as nothing in the inserted row names a format.
    EXPECT_EQ(listing.QRImage1.pictureType, report::ImageType::Png);
    // Clearing the picture by hand makes a second load visible: if the next run fetched the logo
    // again, the picture would be back.
    listing.QRImage1.clearPicture();
    report::generateDocument(listing.QuickRep());
    EXPECT_FALSE(listing.QRImage1.picture());  // loaded once only

    TF_Listagem5 withoutLogo;
    // Must be set before the document is generated, because the logo is loaded when the report
    // starts.
    withoutLogo.QRImage1Enabled = false;
    report::generateDocument(withoutLogo.QuickRep());
    EXPECT_FALSE(withoutLogo.QRImage1.picture());
    // With the image switched off the load is skipped altogether, so the tag stays at 0.
    EXPECT_EQ(withoutLogo.QRImage1Tag, 0);
    // Removes the company again so that later tests do not find this logo.
    session.execute("DELETE FROM QUELM_FIS.EMPRESA");
}

}  // namespace
}  // namespace quelm::foundation
