#pragma once
// ReportPreviewForm: the report previewer window ("Visualização",
// maximised): the viewer with page navigation, the page-number box, the
// zoom list, printing and the status line. TF_Preview is one (client 979 by
// 692); the newer generation's TCF_PreviewXE shows one of its own size
// (941 by 658) through its hook (print_hooks.h).
//
// Callers create the form, call Execute with their report and free the form
// afterwards. Handlers are virtual and bound by name at construction; a
// descendant overrides one and calls the base one where it wants its
// behaviour.
#include <string>

#include "foundation/num_edit.h"
#include "foundation/print/report_viewer.h"
#include "platform/report/report.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/panel.h"

namespace quelm::foundation {

// The items of the zoom list, in order.
inline constexpr const char* kZoomItems[] = {"Largura da Página", "Página Inteira", "Tamanho Normal",
                                             "10%", "25%", "50%", "75%", "100%", "150%"};

class ReportPreviewForm : public ui::Form {
public:
    // A previewer named name whose window has that client size.
    ReportPreviewForm(Component* owner, std::string name, int clientWidth, int clientHeight);
    ~ReportPreviewForm() override;

    ReportViewer& ppViewer1;  // dead space 30, zoom "page width", percentage 100
    ui::Panel& Panel1;
    ui::Label& L_Status;      // "..." until the viewer tells its status
    ui::ToolBar& ToolBar1;    // buttons 87 by 50, at the bottom
    ui::ToolButton& B_Sair;   // "&Sair", "Fechar a janela"
    ui::ToolButton& B_Imprime;  // "&Imprime", "Imprimir o relatório"
    ui::ToolButton& ToolButton7;  // divider
    ui::Panel& Panel2;
    ui::SpeedButton& SpeedButton3;  // "Primeira página"
    ui::SpeedButton& SpeedButton4;  // "Página anterior"
    ui::SpeedButton& SpeedButton5;  // "Próxima página"
    ui::SpeedButton& SpeedButton6;  // "Última página"
    ui::Label& Label1;              // "Paginação"
    TNumEdit& NumEdit1;             // 0 decimals, thousands separator, "Ir para a página ..."
    ui::Panel& Panel3;
    ui::Label& Label2;              // "Zoom"
    ui::ComboBox& AdrockComboBox1;  // fixed list kZoomItems, "Zoom"
    ui::PopupMenu& PopupMenu1;
    ui::MenuItem& Imprime1;       // Ctrl+P
    ui::MenuItem& N1;
    ui::MenuItem& Irparapgina1;   // Ctrl+G
    ui::MenuItem& Zoom1;          // Ctrl+Z
    ui::MenuItem& N3;
    ui::MenuItem& Sair1;          // Esc

    // The viewer takes Report (which must outlive the call; its pages are
    // generated now) and the form is shown modally; returns when the user
    // closes it. Errors of the report's generation propagate before the
    // form shows.
    void Execute(report::Report& Report);

    // The whole report has been generated for page navigation in this showing.
    bool executed() const { return Executed; }

    // ---- handlers ------------------------------------------------------
    // Executed becomes False; the zoom list shows its first item without
    // changing the viewer.
    virtual void FormShow(Component* Sender);
    // Prints the report's pages (ModulePrintSettings: the print command, or
    // a PDF file).
    virtual void B_ImprimeClick(Component* Sender);
    virtual void B_SairClick(Component* Sender);  // closes the form
    // For descendants (not bound): print and close.
    virtual void SpeedButton1Click(Component* Sender);
    virtual void SpeedButton2Click(Component* Sender);
    // First, previous, next and last page.
    virtual void SpeedButton3Click(Component* Sender);
    virtual void SpeedButton4Click(Component* Sender);
    virtual void SpeedButton5Click(Component* Sender);
    virtual void SpeedButton6Click(Component* Sender);
    // Click B_Imprime / B_Sair; focus the page box / the zoom list.
    virtual void Imprime1Click(Component* Sender);
    virtual void Sair1Click(Component* Sender);
    virtual void Irparapgina1Click(Component* Sender);
    virtual void Zoom1Click(Component* Sender);
    // The page box shows the viewer's page; the status line its status.
    virtual void ppViewer1PageChange(Component* Sender);
    virtual void ppViewer1StatusChange(Component* Sender);
    // The first time in a showing, the report is generated again in full so
    // that every page is known; Executed becomes True.
    virtual void NumEdit1Enter(Component* Sender);
    // Goes to the page typed in the box: its value written as text and read
    // back as a whole number. Raises EConvertError when that is not a whole
    // number (the viewer stays on its page).
    virtual void NumEdit1Exit(Component* Sender);
    // Enter goes to the typed page; Page Up/Down, Home/End (with exactly
    // Ctrl: first/last page) and the arrows move the viewer's scroll box.
    virtual void NumEdit1KeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);
    // Applies the chosen zoom, then focuses the page box.
    virtual void AdrockComboBox1Change(Component* Sender);

private:
    bool Executed = false;
};

}  // namespace quelm::foundation
