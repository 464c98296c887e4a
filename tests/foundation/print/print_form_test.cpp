// The print dialog base: the guarded preview and print commands, the export
// dialog over the sales rows and report, and the workbook and PDF exports
// read back.
#include <cmath>

#include "foundation/print/export_dialog.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/ui/edit.h"
#include "platform/ui/memo.h"
#include "print_fixture.h"

namespace quelm::foundation {
namespace {

using testing_support::pdfInfo;
using testing_support::pdfPageText;
using testing_support::readFile;
using testing_support::writeFile;
using testing_support::XlsxReader;

class PrintFormTest : public testing_support::PrintTest {
protected:
    // The date serial of a day of March 2024.
    static std::string marchSerial(int day) {
        return std::to_string(static_cast<long>(EncodeDate(2024, 3, day)));
    }
};

TEST_F(PrintFormTest, TheBaseFormHasItsButtonsCaptionsAndHints) {
    TF_Print_Form5& base = form();
    EXPECT_EQ(base.B_Visualiza.caption(), "&Visualiza");
    EXPECT_EQ(base.B_Visualiza.hint(), "Exibir o relatório em vídeo");
    EXPECT_EQ(base.B_Imprime.hint(), "Imprimir o relatório");
    EXPECT_EQ(base.B_Sair.hint(), "Fechar a janela");
    EXPECT_FALSE(base.B_Envia.visible());
    EXPECT_TRUE(base.keyPreview());
    auto plain = ui::makeForm<TF_Print_Form5>();
    EXPECT_EQ(plain->caption(), "Relatorio");
    EXPECT_FALSE(plain->B_Exportar.visible());
    plain->B_Visualiza.click();  // nothing in the base
    EXPECT_FALSE(plain->BotaoClicado);
}

TEST_F(PrintFormTest, EnterMovesToTheNextControlExceptInAMemo) {
    auto dialog = ui::makeForm<TF_Print_Form5>();
    auto& vias = ui::create<ui::Edit>(*dialog, dialog.get(), "edVias");
    auto& observacao = ui::create<ui::Memo>(*dialog, dialog.get(), "mmObservacao");
    auto& destino = ui::create<ui::Edit>(*dialog, dialog.get(), "edDestino");
    dialog->show();
    vias.setFocus();
    dialog->pressKey(ui::KeyStroke::parse("Enter"));
    EXPECT_EQ(dialog->activeControl(), &observacao);
    dialog->pressKey(ui::KeyStroke::parse("Enter"));
    EXPECT_EQ(dialog->activeControl(), &observacao);
    destino.setFocus();
    dialog->pressKey(ui::KeyStroke::parse("Enter"));
    EXPECT_EQ(dialog->activeControl(), &vias);
    dialog->close();
}

TEST_F(PrintFormTest, ASecondClickWhileACommandRunsDoesNothingAndTheGuardIsFreedAfterAFailure) {
    form().show();
    form().duringPreview = [&] {
        EXPECT_TRUE(form().BotaoClicado);
        form().B_Visualiza.click();
        form().B_Imprime.click();
    };
    services().modal.expect("F_Preview", [](ui::Form& preview) { preview.close(); });
    form().B_Visualiza.click();
    EXPECT_EQ(form().previews, 1);
    EXPECT_EQ(form().prints, 0);
    EXPECT_FALSE(form().BotaoClicado);

    form().duringPreview = [] { throw Exception("relatório indisponível"); };
    EXPECT_THROW(form().B_Visualiza.click(), Exception);
    EXPECT_FALSE(form().BotaoClicado);
    EXPECT_EQ(form().previews, 2);

    form().duringPreview = nullptr;
    services().modal.expect("F_Preview", [](ui::Form& preview) { preview.close(); });
    form().B_Visualiza.click();
    EXPECT_EQ(form().previews, 3);
}

TEST_F(PrintFormTest, TheExportDialogWritesTheRowsToAWorkbookAndTheReportToPdf) {
    const std::string folder = scratch().path().string();
    writeFile(scratch().file("existente.pdf"), "conteúdo anterior");
    run(R"(
click B_Exportar
expect F_RelatorioExportar.Caption Exportar
expect cxComboFormaExportar.Text Excel
expect B_Localiza.Caption &Salvar
expect b_imprime.Visible False
answer OK "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"
click B_Localiza
expect F_RelatorioExportar.ActiveControl caminho
click b_arquivo
expect SaveDialog.Caption "Salvar como"
text edtNomeArquivo )" + folder + R"(/vendas
click btnSalvar
expect caminho.Text )" + folder + R"(/vendas.xlsx
answer No "Exportação concluída! \r\nDeseja visualizar a planilha?"
click B_Localiza
answer Yes "Exportação concluída! \r\nDeseja visualizar a planilha?"
answer OK "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes softwares estão instalado!"
click B_Localiza
text cxComboFormaExportar PDF
text caminho )" + folder + R"(/relatorio
answer OK "Relatório exportado com sucesso"
click B_Localiza
text caminho )" + folder + R"(/final.pdf
answer OK "Relatório exportado com sucesso"
click B_Localiza
text caminho )" + folder + R"(/existente.pdf
answer No "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"
click B_Localiza
click b_arquivo
click btnCancelar
expect caminho.Text )" + folder + R"(/existente.pdf
click B_Sair
)");
    const auto& warning = services().messages.shown().at(3);
    EXPECT_EQ(warning.caption, ".:: Advertência ::.");
    EXPECT_EQ(warning.kind, ui::MessageKind::Warning);
    EXPECT_EQ(services().messages.shown().at(1).caption, ".:: Processo Concluído ::.");

    XlsxReader book(scratch().file("vendas.xlsx"));
    EXPECT_EQ(book.firstSheetName(), "Relatório");
    const char* header[] = {"ID", "CLIENTE", "PRODUTO", "QTD", "VALOR", "DATA", "CODIGO"};
    for (int c = 0; c < 7; ++c) {
        const std::string ref = std::string(1, static_cast<char>('A' + c)) + "1";
        EXPECT_EQ(book.cell(ref).kind, 's') << ref;
        EXPECT_EQ(book.cell(ref).value, header[c]) << ref;
    }
    EXPECT_EQ(book.cell("A2").kind, 'n');
    EXPECT_EQ(book.cell("A2").value, "1");
    EXPECT_EQ(book.cell("B2").value, "Casa Norte");
    EXPECT_EQ(book.cell("D3").value, "2");
    EXPECT_EQ(book.cell("E3").kind, 'n');
    EXPECT_DOUBLE_EQ(std::stod(book.cell("E3").value), 21.0);
    EXPECT_TRUE(book.cell("F2").dateFormat);
    EXPECT_EQ(book.cell("F2").value, marchSerial(2));
    EXPECT_EQ(book.cell("G2").kind, 's');  // a text field stays text, even "1,5"
    EXPECT_EQ(book.cell("G2").value, "1,5");
    EXPECT_EQ(book.cell("B94").value, "Mercado Leste");
    EXPECT_FALSE(book.has("A95"));

    EXPECT_EQ(pdfInfo(scratch().file("relatorio.pdf")).pages, 4);
    EXPECT_NE(pdfPageText(scratch().file("relatorio.pdf"), 4).find("Página 4 de 4"), std::string::npos);
    EXPECT_EQ(pdfInfo(scratch().file("final.pdf")).pages, 4);
    EXPECT_FALSE(std::filesystem::exists(scratch().file("final.pdf.pdf")));
    EXPECT_EQ(readFile(scratch().file("existente.pdf")), "conteúdo anterior");
    EXPECT_FALSE(std::filesystem::exists(scratch().file("existente.pdf.pdf")));
}

TEST_F(PrintFormTest, TheTypedWorkbookReadsNumbersAndDatesFromTheTextsAndWidensColumns) {
    form().Q_Vendas.open();
    services().messages.queue({ui::MessageButton::Ok, kReportExportedMessage, 0});
    form().exportar_excel(form().Q_Vendas, scratch().file("tipado.xlsx"), 0);

    XlsxReader book(scratch().file("tipado.xlsx"));
    EXPECT_EQ(book.firstSheetName(), kFirstSheetName);
    EXPECT_EQ(book.cell("B1").value, "CLIENTE");
    EXPECT_EQ(book.cell("G2").kind, 'n');  // "1,5" reads as a number here
    EXPECT_DOUBLE_EQ(std::stod(book.cell("G2").value), 1.5);
    EXPECT_TRUE(book.cell("F2").dateFormat);
    EXPECT_EQ(book.cell("F2").value, marchSerial(2));
    EXPECT_EQ(book.cell("B2").kind, 's');
    // "Casa Norte" (10 characters) widens the client column to 20 (stored
    // with the cell padding as 20.71); the longer "Frigorífico Sul" no
    // longer needs more.
    EXPECT_NEAR(book.columnWidth(2), 20.71, 0.01);
    EXPECT_EQ(services().cursor.history().front(), ui::Cursor::SqlWait);
    EXPECT_EQ(services().cursor.cursor(), ui::Cursor::Default);

    // The first columns only; an existing file answered No stays as it was.
    services().messages.queue({ui::MessageButton::Yes, kFileExistsQuestion, 0});
    services().messages.queue({ui::MessageButton::Ok, kReportExportedMessage, 0});
    form().exportar_excel(form().Q_Vendas, scratch().file("tipado.xlsx"), 2);
    XlsxReader two(scratch().file("tipado.xlsx"));
    EXPECT_TRUE(two.has("B2"));
    EXPECT_FALSE(two.has("C1"));
    const std::string before = readFile(scratch().file("tipado.xlsx"));
    services().messages.queue({ui::MessageButton::No, kFileExistsQuestion, 0});
    form().exportar_excel(form().Q_Vendas, scratch().file("tipado.xlsx"), 0);
    EXPECT_EQ(readFile(scratch().file("tipado.xlsx")), before);
    EXPECT_EQ(services().messages.pendingAnswers(), 0);

    // No rows: a workbook without a header row.
    db::Query empty(nullptr, "Q_Vazia");
    empty.setDatabaseName("Data_Base");
    empty.sql().setText("SELECT ID, CLIENTE FROM QUELM.TESTE_VENDA WHERE 1 = 0");
    empty.open();
    services().messages.queue({ui::MessageButton::Ok, kReportExportedMessage, 0});
    form().exportar_excel(empty, scratch().file("vazia.xlsx"), 0);
    EXPECT_EQ(XlsxReader(scratch().file("vazia.xlsx")).cellCount(), 0u);
}

TEST_F(PrintFormTest, AFailedWorkbookEndsInItsMessageAndAFailedPdfPropagates) {
    form().Q_Vendas.open();
    const std::string missingFolder = scratch().file("nao/existe/vendas.xlsx");
    services().messages.queue({ui::MessageButton::Ok, kFileWriteErrorMessage, 0});
    EXPECT_NO_THROW(form().exportar_excel2(&form().Q_Vendas, missingFolder));
    services().messages.queue({ui::MessageButton::Ok, kFileWriteErrorMessage, 0});
    EXPECT_NO_THROW(form().exportar_excel2(nullptr, scratch().file("nada.xlsx")));
    EXPECT_FALSE(std::filesystem::exists(scratch().file("nada.xlsx")));

    EXPECT_THROW(form().exportar_pdf(form().rbVendas, scratch().file("nao/existe/r.pdf")), EInOutError);
    EXPECT_THROW(form().exportar_excel(form().Q_Vendas, missingFolder, 0), EInOutError);
    EXPECT_EQ(services().cursor.cursor(), ui::Cursor::Default);
    EXPECT_EQ(services().messages.shown().size(), 2u);
}

TEST_F(PrintFormTest, TheConfigureCommandRunsThePrinterDialog) {
    services().modal.expect("PrintDialog", [](ui::Form& dialog) {
        dialog.find<ui::Edit>("edtCopias").setText("0");
        dialog.find<ui::Button>("btnOK").click();  // refused: at least one copy
        EXPECT_EQ(dialog.modalResult(), ui::ModalResult::None);
        dialog.find<ui::Edit>("edtCopias").setText("2");
        dialog.find<ui::Edit>("edtDe").setText("3");
        dialog.find<ui::Edit>("edtAte").setText("4");
        dialog.find<ui::Button>("btnOK").click();
    });
    form().B_ConfiguraClick(nullptr);
    EXPECT_EQ(form().PrintDialog1.Copies, 2);
    EXPECT_EQ(form().PrintDialog1.FromPage, 3);
    EXPECT_EQ(form().PrintDialog1.ToPage, 4);
    EXPECT_EQ(services().beeper.count(), 1);

    services().modal.expect("PrintDialog", [](ui::Form& dialog) {
        dialog.find<ui::Edit>("edtDe").setText("");
        dialog.find<ui::Button>("btnCancelar").click();
    });
    form().B_ConfiguraClick(nullptr);
    EXPECT_EQ(form().PrintDialog1.FromPage, 3);
}

}  // namespace
}  // namespace quelm::foundation
