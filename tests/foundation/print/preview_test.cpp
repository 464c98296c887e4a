// The previewers over the grouped sales report, driven through the print
// dialog's "&Visualiza": page navigation, the page box, the zoom list, the
// scroll keys, printing to PDF, and the two previewers' window sizes.
#include "foundation/print/preview.h"
#include "foundation/print/print_hooks.h"
#include "foundation/xe/preview_xe.h"
#include "print_fixture.h"

namespace quelm::foundation {
namespace {

using testing_support::pdfInfo;
using testing_support::pdfPageText;

class PreviewTest : public testing_support::PrintTest {};

TEST_F(PreviewTest, NavigatesThePagesOfTheGroupedReportAndPrintsThemToPdf) {
    run(R"(
click B_Visualiza
expect F_Preview.Caption Visualização
expect ppViewer1.PageCount 4
expect ppViewer1.AbsolutePageNo 1
expect L_Status.Caption "Página 1 de 4"
expect NumEdit1.Text 1
click SpeedButton5
expect ppViewer1.AbsolutePageNo 2
expect NumEdit1.Text 2
expect L_Status.Caption "Página 2 de 4"
click SpeedButton6
expect ppViewer1.AbsolutePageNo 4
click SpeedButton4
expect ppViewer1.AbsolutePageNo 3
click SpeedButton3
expect ppViewer1.AbsolutePageNo 1
expect ppViewer1.Generations 1
text NumEdit1 3
expect ppViewer1.Generations 2
key NumEdit1 Enter
expect ppViewer1.AbsolutePageNo 3
key NumEdit1 Ctrl+End
expect ppViewer1.AbsolutePageNo 4
key NumEdit1 Ctrl+Home
expect ppViewer1.AbsolutePageNo 1
text NumEdit1 99
key NumEdit1 Enter
expect ppViewer1.AbsolutePageNo 4
key F_Preview Ctrl+P
click B_Sair
)");
    EXPECT_EQ(form().previews, 1);
    EXPECT_FALSE(form().BotaoClicado);

    const std::string printed = database().printFile();
    ASSERT_EQ(pdfInfo(printed).pages, 4);
    const std::string page1 = pdfPageText(printed, 1);
    EXPECT_NE(page1.find("Relatório de Vendas"), std::string::npos);
    EXPECT_NE(page1.find("Casa Norte"), std::string::npos);
    EXPECT_NE(page1.find("Produto 1 "), std::string::npos);
    EXPECT_EQ(page1.find("Total do cliente:"), std::string::npos);
    EXPECT_NE(page1.find("Página 1 de 4"), std::string::npos);
    const std::string page2 = pdfPageText(printed, 2);
    EXPECT_NE(page2.find("Produto 70"), std::string::npos);
    EXPECT_NE(page2.find("26.092,50"), std::string::npos);  // 10,5 x (1 + ... + 70)
    EXPECT_EQ(page2.find("Frigorífico Sul"), std::string::npos);
    EXPECT_NE(page2.find("Página 2 de 4"), std::string::npos);
    const std::string page3 = pdfPageText(printed, 3);
    EXPECT_NE(page3.find("Frigorífico Sul"), std::string::npos);
    EXPECT_NE(page3.find("2.205,00"), std::string::npos);
    const std::string page4 = pdfPageText(printed, 4);
    EXPECT_NE(page4.find("Mercado Leste"), std::string::npos);
    EXPECT_NE(page4.find("63,00"), std::string::npos);
    EXPECT_NE(page4.find("Página 4 de 4"), std::string::npos);
}

TEST_F(PreviewTest, ThePageBoxGeneratesTheReportOnceAShowingAndRefusesAFractionalPage) {
    run(R"(
click B_Visualiza
click Irparapgina1
click Zoom1
click Irparapgina1
expect ppViewer1.Generations 2
text NumEdit1 2
key NumEdit1 Enter
expect ppViewer1.AbsolutePageNo 2
text NumEdit1 "3,5"
key NumEdit1 Enter
expect error "'3,5' is not a valid integer value"
expect ppViewer1.AbsolutePageNo 2
text NumEdit1 3
key NumEdit1 Enter
expect ppViewer1.AbsolutePageNo 3
click B_Sair
click B_Visualiza
expect ppViewer1.Generations 1
click Irparapgina1
expect ppViewer1.Generations 2
click B_Sair
)");
    EXPECT_EQ(form().previews, 2);
}

TEST_F(PreviewTest, TheZoomListSetsTheViewerAndTheScrollKeysMoveOverAndAcrossPages) {
    // At 100 % an A4 page is 1123 pixels high plus 30 above and below; the
    // viewer shows 623 of them, so the bottom of a page is at 560. One
    // increment is 8 pixels.
    run(R"(
click B_Visualiza
expect AdrockComboBox1.Text "Largura da Página"
expect ppViewer1.ZoomSetting PageWidth
click AdrockComboBox1 "Tamanho Normal"
expect ppViewer1.ZoomSetting Percentage
expect ppViewer1.Zoom 100
expect F_Preview.ActiveControl NumEdit1
click AdrockComboBox1 100%
expect ppViewer1.Zoom 100
click AdrockComboBox1 50%
expect ppViewer1.Zoom 50
click AdrockComboBox1 "Página Inteira"
expect ppViewer1.ZoomSetting WholePage
click AdrockComboBox1 "Tamanho Normal"
key NumEdit1 PgDn
expect ppViewer1.VerticalPosition 80
key NumEdit1 Down
expect ppViewer1.VerticalPosition 88
key NumEdit1 Up
key NumEdit1 Up
expect ppViewer1.VerticalPosition 72
key NumEdit1 End
expect ppViewer1.VerticalPosition 560
expect ppViewer1.AbsolutePageNo 1
key NumEdit1 PgDn
expect ppViewer1.AbsolutePageNo 2
expect ppViewer1.VerticalPosition 0
key NumEdit1 PgUp
expect ppViewer1.AbsolutePageNo 1
expect ppViewer1.VerticalPosition 560
key NumEdit1 PgUp
expect ppViewer1.VerticalPosition 480
key NumEdit1 Ctrl+Shift+Home
expect ppViewer1.VerticalPosition 0
expect ppViewer1.AbsolutePageNo 1
key NumEdit1 Ctrl+End
key NumEdit1 Shift+Home
expect ppViewer1.AbsolutePageNo 4
key NumEdit1 Right
expect ppViewer1.HorizontalPosition 0
click AdrockComboBox1 150%
key NumEdit1 Right
expect ppViewer1.HorizontalPosition 8
key NumEdit1 Left
expect ppViewer1.HorizontalPosition 0
key NumEdit1 Esc
)");
}

TEST_F(PreviewTest, BothPreviewersOpenMaximisedAndDifferOnlyInTheirClientSize) {
    auto older = ui::makeForm<TF_Preview>();
    EXPECT_EQ(older->name(), "F_Preview");
    EXPECT_EQ(older->clientWidth(), 979);
    EXPECT_EQ(older->clientHeight(), 692);
    EXPECT_EQ(older->windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(older->caption(), "Visualização");
    EXPECT_EQ(older->L_Status.caption(), "...");
    EXPECT_EQ(older->AdrockComboBox1.items(),
              std::vector<std::string>(std::begin(kZoomItems), std::end(kZoomItems)));
    EXPECT_EQ(older->NumEdit1.Decimals(), 0);
    EXPECT_EQ(older->Sair1.shortCut().name(), "Esc");

    // The newer previewer shows the report in a previewer of its own size.
    form().Q_Vendas.open();
    const TCF_PreviewXE::PreviewerHook saved = TCF_PreviewXE::previewerHook();
    InstallPrintHooks();
    auto newer = ui::makeForm<TCF_PreviewXE>();
    int width = 0, height = 0, pages = 0;
    bool maximised = false;
    services().modal.expect("CF_PreviewXE", [&](ui::Form& shown) {
        auto& preview = dynamic_cast<ReportPreviewForm&>(shown);
        width = preview.clientWidth();
        height = preview.clientHeight();
        maximised = preview.windowState() == ui::WindowState::Maximized;
        preview.SpeedButton6.click();
        pages = preview.ppViewer1.absolutePageNo();
        preview.Sair1.click();
    });
    newer->Execute(form().rbVendas);
    TCF_PreviewXE::previewerHook() = saved;
    EXPECT_EQ(width, 941);
    EXPECT_EQ(height, 658);
    EXPECT_TRUE(maximised);
    EXPECT_EQ(pages, 4);
}

}  // namespace
}  // namespace quelm::foundation
