#pragma once
// TF_Print_Form5: the base of the print dialogs. "&Visualiza" (preview) and
// "&Imprime" (print) do what a descendant supplies, guarded so that a second
// click while the first still runs does nothing; the base offers the
// services the descendants and the export dialog use: the previewer, the
// export of a dataset's rows to an Excel workbook (.xlsx) in two styles,
// the export of a report to PDF, and the export dialog.
//
// Office programs are not driven from here: the workbooks are written
// directly, and the offer to open a written workbook ends in the warning
// that no spreadsheet program could be started.
//
// Handlers are virtual and bound by name at construction; a descendant
// overrides one (B_VisualizaClick, B_ImprimeClick, FormShow ...) and calls
// the base one where it wants its behaviour. A handler a descendant assigns
// to B_Visualiza or B_Imprime directly before creation ends is guarded too.
#include <string>

#include "foundation/forms/form_translation.h"
#include "foundation/forms/tool_bar.h"
#include "foundation/print/print_dialog.h"
#include "platform/db/dataset.h"
#include "platform/report/report.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"

namespace quelm::foundation {

inline constexpr const char* kFileExistsQuestion =
    "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?";
inline constexpr const char* kReportExportedMessage = "Relatório exportado com sucesso";
inline constexpr const char* kExportDoneQuestion = "Exportação concluída! \r\nDeseja visualizar a planilha?";
inline constexpr const char* kProcessDoneCaption = ".:: Processo Concluído ::.";
inline constexpr const char* kFileWriteErrorMessage =
    "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.";
inline constexpr const char* kWorkbookNotOpenedMessage =
    "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes softwares estão instalado!";
inline constexpr const char* kWarningBoxCaption = ".:: Advertência ::.";

// The sheet name of the workbook written by exportar_excel (the first sheet
// of a new workbook).
inline constexpr const char* kFirstSheetName = "Plan1";

class TF_Print_Form5 : public ui::Form {
private:
    ToolBarParts toolBar_;

public:
    explicit TF_Print_Form5(Component* owner, std::string name = "F_Print_Form5");

    ui::Panel& Panel_ToolBar;
    ui::Bevel& Bevel_Panel;
    ui::Panel& Panel_TopToolBar;
    ui::ToolBar& ToolBar1;          // buttons 70 by 26
    ui::SpeedButton& B_Visualiza;   // "&Visualiza", "Exibir o relatório em vídeo"
    ui::SpeedButton& B_Imprime;     // "&Imprime", "Imprimir o relatório"
    ui::SpeedButton& B_Exportar;    // "E&xportar", "Exportar" (hidden)
    ui::SpeedButton& B_Envia;       // "&Envia", "Enviar E-mail" (hidden)
    ui::SpeedButton& B_Sair;        // "&Sair", "Fechar a janela"
    ui::ToolButton& ToolButton1;    // divider
    TPrintDialog& PrintDialog1;
    TsiLang& siLang_F_Print_Form5;

    // A preview or print command is running.
    bool BotaoClicado = false;
    // The handlers that were bound to B_Visualiza and B_Imprime when the
    // form was created (the guards call them).
    ui::NotifyEvent EventoVisualizaFilho;
    ui::NotifyEvent EventoImprimeFilho;

    // For descendants; the base does not read them.
    db::Dataset* MainTable = nullptr;
    report::Report* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    std::string caminho;

    // ---- handlers ------------------------------------------------------
    // Processes pending messages; keeps the click handlers of B_Visualiza
    // and B_Imprime and binds the guarded commands in their place.
    virtual void FormCreate(Component* Sender);
    // Nothing in the base.
    virtual void FormShow(Component* Sender);
    virtual void B_VisualizaClick(Component* Sender);
    virtual void B_ImprimeClick(Component* Sender);
    // Closes the form.
    virtual void B_SairClick(Component* Sender);
    // Not bound in the base: closing, and the printer dialog.
    virtual void ToolButton6Click(Component* Sender);
    virtual void B_ConfiguraClick(Component* Sender);
    // The Enter rule (memos exempt).
    virtual void FormKeyPress(Component* Sender, char32_t& Key);

    // ---- services ------------------------------------------------------
    // Shows Report in a TF_Preview until the user closes it; the previewer
    // is freed also when the report fails (the error propagates).
    void Preview(Component* Sender, report::Report& Report);

    // Writes the rows of Q_Registro to a workbook at caminho, cells typed by
    // their text (a number when the text reads as one, else a date, else a
    // text), a header of display names (only when there are rows), columns
    // widened to their contents; NumeroTotalColunas > 0 takes only that many
    // fields. An existing file is overwritten only when the user says Yes.
    // Ends with "Relatório exportado com sucesso". Errors propagate (the
    // screen cursor is restored first); a failed write leaves an existing
    // file untouched.
    void exportar_excel(db::Dataset& Q_Registro, const std::string& caminho, int NumeroTotalColunas);
    // Writes the rows of Q_Registro to a workbook at caminho (sheet
    // "Relatório", a header of display names, cells typed by field kind)
    // without asking about an existing file, then offers to open it. Never
    // raises: every failure (Q_Registro nullptr included) ends in the
    // "Erro ao Gerar Arquivo!" box.
    void exportar_excel2(db::Dataset* Q_Registro, const std::string& caminho);
    // Prints ppRelatorio to a PDF file at caminho (the name as given); an
    // existing file is overwritten only when the user says Yes. Ends with
    // "Relatório exportado com sucesso". Errors propagate.
    void exportar_pdf(report::Report& ppRelatorio, const std::string& caminho);
    // Runs the export dialog TF_RelatorioExportar modally with these values
    // and frees it.
    void exportar_relatorio(db::Dataset* Q_Registro, report::Report* ppRelatorio, int NumeroTotalColunas);

private:
    // The offer to open a written workbook: no spreadsheet program can be
    // started from here, so the user is told so.
    void openWorkbook(const std::string& arquivo);
    // False when the file exists and the user does not want it overwritten.
    bool canWrite(const std::string& arquivo);
    // The guarded command around a kept handler.
    void guardedCommand(const ui::NotifyEvent& handler, Component* Sender);
};

}  // namespace quelm::foundation
