#pragma once
// TF_RFichaTecnica ("Ficha Técnica"): the print dialog of a product's
// technical sheet. The user picks a product (edtProduto, its search button
// btnProduto or F3) and ticks the layouts of pnlTipoRelatorio; "&Visualiza"
// previews and "&Imprime" prints one report per ticked layout, in the
// panel's order: the main report (technical_sheet_report.h) in the
// commercial, export, factory and research layouts, the fiscal report for
// "Layout Fiscal". The main report prints the chosen product alone, or,
// for a caller that asks for it (printsSelection), the chosen product and
// every product under key 1 of QUELM.CLAUSULA_IN, one group each by
// product code.
//
// Other forms drive it without showing it: they set the product and the
// layouts and click a button, or call gerarPDF. The item dialog asks for
// its item's product, the order print dialog for every product of the
// order.
#include <string>

#include "foundation/num_edit.h"
#include "foundation/print/print_form5.h"
#include "foundation/print/report_component.h"
#include "platform/core/variant.h"
#include "platform/db/query.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace quelm::export_shipment {

inline constexpr const char* kSheetProductNotFound = "ATENÇÃO! Produto não localizado.";
inline constexpr const char* kSheetProductRequired =
    "Atenção! É necessário informar um produto. Por favor verifique!";
inline constexpr const char* kSheetLayoutRequired =
    "Atenção! É necessário selecionar ao menos uma opção de Relatório. Por favor verifique!";
// The form's height with the product panel shown.
inline constexpr int kSheetFormHeight = 266;

class TF_RFichaTecnica : public foundation::TF_Print_Form5 {
public:
    explicit TF_RFichaTecnica(Component* owner = nullptr, std::string name = "F_RFichaTecnica");

    ui::Panel& pnlProduto;
    ui::Label& lblProduto;              // "Produto"
    foundation::TNumEdit& edtProduto;   // the product's code: no decimals, no thousands separator
    ui::SpeedButton& btnProduto;        // the product search
    ui::Edit& txtProduto;               // the product's description (read-only)
    ui::Panel& pnlTipoRelatorio;
    ui::CheckBox& ckbLayoutComercial;   // "Layout Comercial" (ticked at start), "C"
    ui::CheckBox& ckbLayoutExportacao;  // "Layout Exportação", "E"
    ui::CheckBox& ckbLayoutFabrica;     // "Layout Fábrica", "F"
    ui::CheckBox& ckbLayoutPD;          // "Layout P&&D" (shown with one ampersand), "P"
    ui::CheckBox& ckbLayoutFiscal;      // "Layout Fiscal", "I"

    db::Query& Q_ProdutoPrincipal;
    db::Query& Q_Produto;
    db::Query& Q_DescricaoIdiomas;
    db::Query& Q_PadraoQualidade;
    db::Query& Q_PadraoMicrobiologico;
    db::Query& Q_InformacaoNutricional;
    db::Query& Q_ImagensProduto;
    db::Query& Q_ImagensEmbalagemPrimaria;
    db::Query& Q_ImagensEmbalagemSecundaria;
    db::Query& Q_EmbalagemPrimaria;
    db::Query& Q_EmbalagemSecundaria;
    db::Query& Q_Revisao;
    db::Query& Q_ProdutoFiscal;
    db::Query& Q_ProdutoFiscalLog;

    foundation::ReportComponent& ppRelatorio;    // the main report
    foundation::ReportComponent& ppReportFiscal;  // "Produtos - Fiscal"

    // SEQUENCIAL_PRODUTO of the chosen product (0 or Null: none).
    Variant vSequencialProduto = Variant(0);
    // The layout being printed: "C", "E", "F", "P" or "I".
    std::string tipoRelatorio;
    // True when the caller put the products to print with the chosen one
    // under key 1 of QUELM.CLAUSULA_IN (the order print dialog does). False,
    // as created: the sheet is the chosen product's alone, and key 1 is
    // cleared before the main report opens its products, so that what
    // another command left there is not printed.
    bool printsSelection = false;

    // ---- handlers ------------------------------------------------------
    // The print dialog's creation, then habilitaPesquisaProduto(true).
    void FormCreate(Component* Sender) override;
    // With the button enabled: the product search by description; a chosen
    // code goes into edtProduto and edtProdutoExit runs.
    virtual void btnProdutoClick(Component* Sender);
    // F3 clicks btnProduto.
    virtual void edtProdutoKeyDown(Component* Sender, ui::Key& Key, ui::ShiftState Shift);
    // A code other than 0: the product's sequence and description, or the
    // warning kSheetProductNotFound, the product cleared and a silent abort.
    // 0 clears the product.
    virtual void edtProdutoExit(Component* Sender);
    // Bound to both buttons: the two guards (warnings and a silent abort),
    // then one report per ticked layout, previewed (a previewer without
    // owner, freed afterwards) when Sender is B_Visualiza, printed
    // (ModulePrintSettings) otherwise.
    void B_VisualizaClick(Component* Sender) override;
    // Before the main and the fiscal report print: the company logo (once
    // per form) and "Usuário: " + the database user in the page footer.
    virtual void ppRelatorioBeforePrint();
    virtual void ppReportFiscalBeforePrint();
    // Before each product's group: AbreSecoesLayout(tipoRelatorio).
    virtual void ppGroupHeaderBand1BeforePrint();

    // ---- methods -------------------------------------------------------
    void setSequencialProduto(const Variant& value) { vSequencialProduto = value; }
    // True shows pnlProduto, clears the product and sets the height to 266;
    // false hides the panel and sets the height to 266 minus its height.
    void habilitaPesquisaProduto(bool habilita);
    // The printed height of texto in lines of tamanhoLinha characters,
    // alturaLinha high (SheetTextHeight).
    double retornaTamanhoMemo(const std::string& texto, int tamanhoLinha, double alturaLinha) const;
    // The sheet of produto in layout 0 "C", 1 "E", 2 "F", 3 "P" or 4 (the
    // fiscal report) written as a PDF without dialog; returns its path:
    // "Produto" + produto + ".pdf" in the session's own folder
    // (SessionTempFolder). Raises quelm::Exception for another layout number.
    std::string gerarPDF(const Variant& produto, int layout);
    // Closes every section query, opens Q_Produto for the current company
    // and the current product of Q_ProdutoPrincipal, then shows the
    // sections of the layout and opens its section queries
    // (technical_sheet_layouts.h); any other letter only reopens Q_Produto.
    void AbreSecoesLayout(const std::string& layout);

    // The report of a layout letter with its rows opened (key 1 of
    // QUELM.CLAUSULA_IN cleared first for the main report unless
    // printsSelection).
    report::Report& reportFor(const std::string& layout);

private:
    db::Query& makeQuery(const std::string& name, const std::string& sql);
    foundation::DatasetPipeline& pipeline(const std::string& query);
    bool noProduct() const;
    void openSectionQuery(db::Query& query, const Variant& sequencial);

    bool logoLoaded_ = false;
    bool fiscalLogoLoaded_ = false;
};

}  // namespace quelm::export_shipment
