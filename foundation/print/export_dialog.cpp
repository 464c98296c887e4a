// TF_RelatorioExportar: the export dialog ("Exportar"): a path, the format
// ("Excel" or "PDF") and "&Salvar", which writes the rows of Q_Registro to a
// workbook or the report ppRelatorio to a PDF file through a TF_Print_Form5 it
// keeps for its lifetime.
#include "foundation/print/export_dialog.h"

#include "foundation/print/print_form5.h"
#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/report/pdf_writer.h"
#include "platform/ui/message_service.h"

namespace quelm::foundation {

namespace {

ui::Label& makeLabel(ui::Form& form, const char* name, const char* text) {
    auto& label = ui::create<ui::Label>(form, &form, name);
    label.setCaption(text);
    return label;
}

}  // namespace

// Builds on the consult form: its search button B_Localiza becomes the save button, and its detail
// and print buttons are hidden.
TF_RelatorioExportar::TF_RelatorioExportar(Component* owner, std::string name)
    : TF_Consult_Form5(owner, std::move(name)),
      Label1(makeLabel(*this, "Label1", "Caminho")),
      caminho(ui::create<ui::Edit>(*this, this, "caminho")),
      b_arquivo(ui::create<ui::SpeedButton>(*this, this, "b_arquivo")),
      Label2(makeLabel(*this, "Label2", "Formato")),
      cxComboFormaExportar(ui::create<ui::ComboBox>(*this, this, "cxComboFormaExportar")),
      SaveDialog1(make<TSaveDialog>("SaveDialog1")) {
    setCaption("Exportar");
    B_Localiza.setCaption("&Salvar");
    B_Localiza.setHint("Salvar");
    b_detalhe.setVisible(false);
    b_imprime.setVisible(false);
    cxComboFormaExportar.setStyle(ui::ComboStyle::DropDownList);
    cxComboFormaExportar.setItems({"Excel", "PDF"});
    SaveDialog1.DefaultExt = "xlsx";
    b_arquivo.onClick = [this](Component* sender) { b_arquivoClick(sender); };
}

// Defined here, where TF_Print_Form5 is a complete type; the header only declares its name.
TF_RelatorioExportar::~TF_RelatorioExportar() = default;

void TF_RelatorioExportar::FormCreate(Component* Sender) {
    TF_Consult_Form5::FormCreate(Sender);
    // B_LocalizaClick uses exporter_ without testing it, so this must have run before a save.
    exporter_ = ui::makeForm<TF_Print_Form5>();
}

void TF_RelatorioExportar::FormDestroy(Component* Sender) {
    TF_Consult_Form5::FormDestroy(Sender);
    exporter_.reset();
}

void TF_RelatorioExportar::FormShow(Component* Sender) {
    TF_Consult_Form5::FormShow(Sender);
    // Runs at each show, so a format chosen earlier is not kept when the dialog is shown again.
    cxComboFormaExportar.setItemIndex(cxComboFormaExportar.indexOf("Excel"));
}

void TF_RelatorioExportar::b_arquivoClick(Component*) {
    // Cancelling the save dialog leaves the typed path as it was.
    if (SaveDialog1.Execute()) caminho.setText(SaveDialog1.FileName);
}

void TF_RelatorioExportar::B_LocalizaClick(Component* Sender) {
    // The base goes first because it posts a pending edit, which the exported rows should include.
    TF_Consult_Form5::B_LocalizaClick(Sender);
    // Trim serves only this test, so a path of blanks counts as missing; the exports get the text
    // untrimmed.
    if (Trim(caminho.text()).empty()) {
        ui::messageDlg(kPathMissingMessage, ui::MessageKind::Information);
        caminho.setFocus();
        return;
    }
    // The texts must match the items set in the constructor; with any other text nothing is
    // exported.
    const std::string& formato = cxComboFormaExportar.text();
    if (formato == "PDF") {
        // The report is needed only for PDF, so a dialog given just rows can still export to
        // Excel.
        if (!ppRelatorio) throw Exception("There is no report to export");
        // The path "vendas" becomes "vendas.pdf", while "vendas.pdf" stays as it is.
        exporter_->exportar_pdf(*ppRelatorio, report::pdfExportPath(caminho.text()));
    } else if (formato == "Excel") {
        exporter_->exportar_excel2(Q_Registro, caminho.text());
    }
}

}  // namespace quelm::foundation
