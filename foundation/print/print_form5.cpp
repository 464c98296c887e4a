// TF_Print_Form5: the base of the print dialogs.
#include "foundation/print/print_form5.h"

#include <filesystem>

#include "foundation/print/dataset_row_source.h"
#include "foundation/print/preview.h"
#include "foundation/print/export_dialog.h"
#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/xlsx_export.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/enter_rule.h"
#include "platform/ui/memo.h"
#include "platform/ui/message_service.h"
#include "platform/ui/screen.h"

namespace quelm::foundation {

// Builds the tool bar, the texts in three languages and the event wiring. The two command buttons
// get their plain handlers here; FormCreate later wraps them in the guard.
TF_Print_Form5::TF_Print_Form5(Component* owner, std::string name)
    : ui::Form(owner, std::move(name)),
      toolBar_(MakeToolBar(*this, nullptr, 70, 26)),
      Panel_ToolBar(toolBar_.Panel_ToolBar),
      Bevel_Panel(toolBar_.Bevel_Panel),
      Panel_TopToolBar(toolBar_.Panel_TopToolBar),
      ToolBar1(toolBar_.ToolBar1),
      B_Visualiza(MakeToolButton(*this, ToolBar1, "B_Visualiza", "&Visualiza", "Exibir o relatório em vídeo")),
      B_Imprime(MakeToolButton(*this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório")),
      B_Exportar(MakeToolButton(*this, ToolBar1, "B_Exportar", "E&xportar", "Exportar")),
      B_Envia(MakeToolButton(*this, ToolBar1, "B_Envia", "&Envia", "Enviar E-mail")),
      B_Sair(MakeToolButton(*this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela")),
      ToolButton1(MakeToolSeparator(*this, ToolBar1, "ToolButton1")),
      PrintDialog1(make<TPrintDialog>("PrintDialog1")),
      siLang_F_Print_Form5(make<TsiLang>("siLang_F_Print_Form5")) {
    // FormKeyPress handles keys for the whole form, so the form has to see them before the focused
    // control does.
    setKeyPreview(true);
    B_Exportar.setVisible(false);
    B_Envia.setVisible(false);

    // The captions are registered under the component's name. The hints and the window caption are
    // plain strings under a key and have to be fetched and set by hand after apply.
    siLang_F_Print_Form5.addCaption({"B_Visualiza"}, "&Visualiza", "&Ver", "&View");
    siLang_F_Print_Form5.addCaption({"B_Imprime"}, "&Imprime", "&Imprime", "&Print");
    siLang_F_Print_Form5.addCaption({"B_Envia"}, "&Envia", "&Envia", "&Send");
    siLang_F_Print_Form5.addCaption({"B_Sair"}, "&Sair", "&Salir", "E&xit");
    siLang_F_Print_Form5.addString("Caption", "Relatorio", "Reporte", "Report");
    siLang_F_Print_Form5.addString("B_Visualiza.Hint", "Exibir o relatório em vídeo", "Vea el informe en video",
                                   "View the report on video");
    siLang_F_Print_Form5.addString("B_Imprime.Hint", "Imprimir o relatório", "Imprimir el informe",
                                   "Print the report");
    siLang_F_Print_Form5.addString("B_Envia.Hint", "Enviar E-mail", "Enviar correo", "Send E-mail");
    siLang_F_Print_Form5.addString("B_Sair.Hint", "Fechar a janela", "Cierre la ventana", "Close the window");
    siLang_F_Print_Form5.apply();
    setCaption(siLang_F_Print_Form5.text("Caption"));
    // The key is built from the component name, as in B_Sair.Hint, so renaming a button means
    // renaming its string above. B_Exportar has no such string and keeps the hint it was created
    // with.
    for (ui::SpeedButton* button : {&B_Visualiza, &B_Imprime, &B_Envia, &B_Sair}) {
        button->setHint(siLang_F_Print_Form5.text(button->name() + ".Hint"));
    }

    B_Visualiza.onClick = [this](Component* sender) { B_VisualizaClick(sender); };
    B_Imprime.onClick = [this](Component* sender) { B_ImprimeClick(sender); };
    B_Sair.onClick = [this](Component* sender) { B_SairClick(sender); };
    onCreate = [this](Component* sender) { FormCreate(sender); };
    onShow = [this](Component* sender) { FormShow(sender); };
    onKeyPress = [this](Component* sender, char32_t& key) { FormKeyPress(sender, key); };
}

// ---- handlers ------------------------------------------------------------

void TF_Print_Form5::FormCreate(Component*) {
    application().processMessages();
    ui::processMessages();
    // Whatever handler the buttons carry by now is saved, including one a derived form set in the
    // meantime, and is replaced by a guarded call. This must run once per form: a second run would
    // save the guarded call itself, and the guard would then drop the command it wraps.
    EventoVisualizaFilho = B_Visualiza.onClick;
    EventoImprimeFilho = B_Imprime.onClick;
    B_Visualiza.onClick = [this](Component* sender) { guardedCommand(EventoVisualizaFilho, sender); };
    B_Imprime.onClick = [this](Component* sender) { guardedCommand(EventoImprimeFilho, sender); };
    BotaoClicado = false;
}

// Runs one command at a time. Both buttons share BotaoClicado, so while a preview is being handled
// a click on B_Imprime, delivered by a nested message loop, is dropped rather than queued.
void TF_Print_Form5::guardedCommand(const ui::NotifyEvent& handler, Component* Sender) {
    // Done before the test, so the focus is cleared even for a click that is then dropped.
    setActiveControl(nullptr);
    if (BotaoClicado) return;
    BotaoClicado = true;
    // The destructor clears the flag on return and on an exception alike; otherwise one failed
    // command would leave both buttons dead. It refers to a member, so the form has to outlive the
    // handler.
    struct Release {
        bool& flag;
        ~Release() { flag = false; }
    } release{BotaoClicado};
    fire(handler, Sender);
}

void TF_Print_Form5::FormShow(Component*) {}

// This and B_ImprimeClick do nothing by themselves; they are the commands the buttons carry until
// another handler is assigned.
void TF_Print_Form5::B_VisualizaClick(Component*) {}

void TF_Print_Form5::B_ImprimeClick(Component*) {}

void TF_Print_Form5::B_SairClick(Component*) { close(); }

void TF_Print_Form5::ToolButton6Click(Component*) { close(); }

// The result is not needed: the dialog component keeps the accepted values in its own fields, and
// cancelling leaves them unchanged.
void TF_Print_Form5::B_ConfiguraClick(Component*) { PrintDialog1.Execute(); }

void TF_Print_Form5::FormKeyPress(Component*, char32_t& Key) {
    ui::EnterRule rule;
    // A memo is exempt from the rule, so Enter typed there is left to the memo.
    rule.exempt = [](const ui::Control& control) { return ui::is<ui::Memo>(&control); };
    ui::applyEnterRule(*this, Key, rule);
}

// ---- services ------------------------------------------------------------

void TF_Print_Form5::Preview(Component*, report::Report& Report) {
    auto preview = ui::makeForm<TF_Preview>();
    preview->Execute(Report);
}

// Tells whether the export may go on. The user is asked only when the file exists, and an answer
// other than Yes stops the export.
bool TF_Print_Form5::canWrite(const std::string& arquivo) {
    std::error_code ignored;
    // With the error code overload a path that cannot be examined counts as not existing, so the
    // export goes on and a real problem shows up when the file is written.
    if (!std::filesystem::exists(arquivo, ignored)) return true;
    return ui::messageDlg(kFileExistsQuestion, ui::MessageKind::Warning, ui::buttons::YesNo) ==
           ui::ModalResult::Yes;
}

// Asks about an existing file first, then writes the rows with the options below. An error while
// writing reaches the caller, and the closing message is then not shown.
void TF_Print_Form5::exportar_excel(db::Dataset& Q_Registro, const std::string& caminho, int NumeroTotalColunas) {
    if (!canWrite(caminho)) return;
    report::XlsxExportOptions options;
    options.sheetName = kFirstSheetName;
    options.typing = report::CellTyping::ByText;
    // The caller's column count is passed on as the upper limit of columns to write.
    options.maxColumns = NumeroTotalColunas;
    options.headerOnlyWithRows = true;
    options.fitColumnWidths = true;
    {
        // The inner block ends the wait cursor and releases the row source before the message box
        // opens; without it the wait cursor would stay on under the message.
        ui::ScopedCursor cursor(ui::Cursor::SqlWait);
        DatasetRowSource rows(Q_Registro);
        report::exportRowsToXlsx(rows, caminho, options);
    }
    ui::messageDlg(kReportExportedMessage, ui::MessageKind::Information);
}

// Differs from exportar_excel in using the default export options and in reporting failures itself
// instead of passing them to the caller.
void TF_Print_Form5::exportar_excel2(db::Dataset* Q_Registro, const std::string& caminho) {
    try {
        // Thrown to reach the handler below, so a null dataset ends in the same message as a
        // failed write, and the text given here is not shown.
        if (!Q_Registro) throw Exception("There is no dataset to export");
        DatasetRowSource rows(*Q_Registro);
        report::exportRowsToXlsx(rows, caminho, report::XlsxExportOptions{});
        if (ui::messageBox(kExportDoneQuestion, kProcessDoneCaption, ui::MessageKind::Confirmation,
                           ui::buttons::YesNo) == ui::ModalResult::Yes) {
            openWorkbook(caminho);
        }
    } catch (const std::exception&) {
        ui::messageDlg(kFileWriteErrorMessage, ui::MessageKind::Information);
    }
}

void TF_Print_Form5::openWorkbook(const std::string&) {
    ui::messageBox(kWorkbookNotOpenedMessage, kWarningBoxCaption, ui::MessageKind::Warning);
}

// Follows the same order as exportar_excel: the question, the writing, the message. An error from
// the PDF export goes to the caller and skips the message.
void TF_Print_Form5::exportar_pdf(report::Report& ppRelatorio, const std::string& caminho) {
    if (!canWrite(caminho)) return;
    report::exportReportToPdf(ppRelatorio, caminho);
    ui::messageDlg(kReportExportedMessage, ui::MessageKind::Information);
}

void TF_Print_Form5::exportar_relatorio(db::Dataset* Q_Registro, report::Report* ppRelatorio,
                                        int NumeroTotalColunas) {
    auto dialog = ui::makeForm<TF_RelatorioExportar>();
    // The dialog receives its inputs as plain fields, so they have to be set before showModal. It
    // holds the caller's pointers, and both objects must stay alive until the dialog closes.
    dialog->Q_Registro = Q_Registro;
    dialog->ppRelatorio = ppRelatorio;
    dialog->NumeroTotalColunas = NumeroTotalColunas;
    dialog->showModal();
}

}  // namespace quelm::foundation
