#pragma once
// TF_RelatorioExportar: the export dialog ("Exportar"): a path, the format
// ("Excel" or "PDF") and "&Salvar", which writes the rows of Q_Registro to a
// workbook or the report ppRelatorio to a PDF file through a TF_Print_Form5
// it keeps for its lifetime. The dialog stays open after a save.
#include <string>

#include "foundation/forms/consult_form5.h"
#include "foundation/print/save_dialog.h"
#include "platform/db/dataset.h"
#include "platform/report/report.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace quelm::foundation {

class TF_Print_Form5;

inline constexpr const char* kPathMissingMessage =
    "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!";

class TF_RelatorioExportar : public TF_Consult_Form5 {
public:
    explicit TF_RelatorioExportar(Component* owner, std::string name = "F_RelatorioExportar");
    ~TF_RelatorioExportar() override;

    ui::Label& Label1;                   // "Caminho"
    ui::Edit& caminho;
    ui::SpeedButton& b_arquivo;          // the file choice
    ui::Label& Label2;                   // "Formato"
    ui::ComboBox& cxComboFormaExportar;  // "Excel", "PDF"
    TSaveDialog& SaveDialog1;            // default extension "xlsx"

    // What the dialog exports (not owned).
    db::Dataset* Q_Registro = nullptr;
    report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    // The base's creation, then the TF_Print_Form5 that performs the exports.
    void FormCreate(Component* Sender) override;
    // The base's, then that form is freed.
    void FormDestroy(Component* Sender) override;
    // The base's, then "Excel" is chosen.
    void FormShow(Component* Sender) override;
    // The save dialog; a confirmed choice goes into caminho.
    virtual void b_arquivoClick(Component* Sender);
    // "&Salvar": posts a pending edit; without a path tells so and focuses
    // caminho; with "PDF" exports the report to the path followed by ".pdf"
    // (unless it already ends so), with "Excel" the rows to the path as
    // typed. Raises quelm::Exception for "PDF" when there is no report.
    void B_LocalizaClick(Component* Sender) override;

    // The form that performs the exports (exists from creation on).
    TF_Print_Form5* exporter() const { return exporter_.get(); }

private:
    ui::FormPtr<TF_Print_Form5> exporter_;
};

}  // namespace quelm::foundation
