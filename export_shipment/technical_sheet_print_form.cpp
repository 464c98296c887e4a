// TF_RFichaTecnica: the print dialog of a product's technical sheet.
#include "export_shipment/technical_sheet_print_form.h"

#include <array>

#include "export_shipment/technical_sheet_layouts.h"
#include "export_shipment/technical_sheet_report.h"
#include "export_shipment/technical_sheet_statements.h"
#include "foundation/data_base_query.h"
#include "foundation/global_routines.h"
#include "foundation/print/company_logo.h"
#include "foundation/print/print_batch.h"
#include "foundation/search/bound_search.h"
#include "platform/core/exceptions.h"
#include "platform/core/user_temp_folder.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/report_engine.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_service.h"

namespace quelm::export_shipment {

namespace {

// The layout letters of gerarPDF's numbers.
constexpr std::array<const char*, 5> kLayoutNumbers{"C", "E", "F", "P", "I"};

// The pipeline user names of the queries that have one.
const char* PipelineName(const std::string& query) {
    // A query missing from this table yields nullptr, and pipeline() then builds the name from the
    // query's own.
    static const std::vector<std::pair<std::string, const char*>> names{
        {"Q_ProdutoPrincipal", "DBPrincipal"},
        {"Q_Produto", "BDERelatorioProduto"},
        {"Q_DescricaoIdiomas", "BDERelatorioIdioma"},
        {"Q_PadraoQualidade", "BDERelatorioPadraoQualidade"},
        {"Q_PadraoMicrobiologico", "BDERelatorioPadraoMicrobiologico"},
        {"Q_InformacaoNutricional", "BDERelatorioInformacaoNutricional"},
        {"Q_Revisao", "BDERevisao"},
        {"Q_ProdutoFiscal", "BDERelatorioFiscal"},
        {"Q_ProdutoFiscalLog", "BDERelatorioFiscalLog"},
    };
    for (const auto& [name, pipeline] : names)
        if (name == query) return pipeline;
    return nullptr;
}

}  // namespace

// Members are initialized in the order the class declares them, so the controls, queries and
// report components all exist when the body wires them. Each query is created under its member's
// name because pipeline() and AbreSecoesLayout find queries by that name.
TF_RFichaTecnica::TF_RFichaTecnica(Component* owner, std::string name)
    : foundation::TF_Print_Form5(owner, std::move(name)),
      pnlProduto(ui::create<ui::Panel>(*this, this, "pnlProduto")),
      lblProduto(ui::create<ui::Label>(*this, &pnlProduto, "lblProduto")),
      edtProduto(ui::create<foundation::TNumEdit>(*this, &pnlProduto, "edtProduto")),
      btnProduto(ui::create<ui::SpeedButton>(*this, &pnlProduto, "btnProduto")),
      txtProduto(ui::create<ui::Edit>(*this, &pnlProduto, "txtProduto")),
      pnlTipoRelatorio(ui::create<ui::Panel>(*this, this, "pnlTipoRelatorio")),
      ckbLayoutComercial(ui::create<ui::CheckBox>(*this, &pnlTipoRelatorio, "ckbLayoutComercial")),
      ckbLayoutExportacao(ui::create<ui::CheckBox>(*this, &pnlTipoRelatorio, "ckbLayoutExportacao")),
      ckbLayoutFabrica(ui::create<ui::CheckBox>(*this, &pnlTipoRelatorio, "ckbLayoutFabrica")),
      ckbLayoutPD(ui::create<ui::CheckBox>(*this, &pnlTipoRelatorio, "ckbLayoutPD")),
      ckbLayoutFiscal(ui::create<ui::CheckBox>(*this, &pnlTipoRelatorio, "ckbLayoutFiscal")),
      Q_ProdutoPrincipal(makeQuery("Q_ProdutoPrincipal", SheetProductsSql())),
      Q_Produto(makeQuery("Q_Produto", SheetProductSql())),
      Q_DescricaoIdiomas(makeQuery("Q_DescricaoIdiomas", SheetLanguagesSql())),
      Q_PadraoQualidade(makeQuery("Q_PadraoQualidade", SheetStandardsSql('Q'))),
      Q_PadraoMicrobiologico(makeQuery("Q_PadraoMicrobiologico", SheetStandardsSql('M'))),
      Q_InformacaoNutricional(makeQuery("Q_InformacaoNutricional", SheetNutritionSql())),
      Q_ImagensProduto(makeQuery("Q_ImagensProduto", SheetPicturesSql("PR"))),
      Q_ImagensEmbalagemPrimaria(makeQuery("Q_ImagensEmbalagemPrimaria", SheetPicturesSql("EP"))),
      Q_ImagensEmbalagemSecundaria(makeQuery("Q_ImagensEmbalagemSecundaria", SheetPicturesSql("ES"))),
      Q_EmbalagemPrimaria(makeQuery("Q_EmbalagemPrimaria", SheetPackagingSql('P'))),
      Q_EmbalagemSecundaria(makeQuery("Q_EmbalagemSecundaria", SheetPackagingSql('S'))),
      Q_Revisao(makeQuery("Q_Revisao", SheetRevisionsSql())),
      Q_ProdutoFiscal(makeQuery("Q_ProdutoFiscal", SheetFiscalSql())),
      Q_ProdutoFiscalLog(makeQuery("Q_ProdutoFiscalLog", SheetFiscalLogSql())),
      ppRelatorio(make<foundation::ReportComponent>("ppRelatorio")),
      ppReportFiscal(make<foundation::ReportComponent>("ppReportFiscal")) {
    setCaption("Ficha Técnica");
    pnlProduto.setHeight(41);
    lblProduto.setCaption("Produto");
    edtProduto.SetDecimals(0);
    edtProduto.SetShowSeparator(false);
    btnProduto.setHint("Pesquisar produto");
    txtProduto.setReadOnly(true);
    txtProduto.setTabStop(false);
    ckbLayoutComercial.setCaption("Layout Comercial");
    ckbLayoutComercial.setChecked(true);
    ckbLayoutExportacao.setCaption("Layout Exportação");
    ckbLayoutFabrica.setCaption("Layout Fábrica");
    ckbLayoutPD.setCaption("Layout P&&D");
    ckbLayoutFiscal.setCaption("Layout Fiscal");

    // Lets the report builders ask for the rows of a section by query name; the pipeline is
    // created at the first request and reused after that.
    const SheetRows rows = [this](const std::string& query) -> report::RowSource& { return pipeline(query).rows(); };
    BuildTechnicalSheetReport(ppRelatorio.report(), pipeline("Q_ProdutoPrincipal").rows(), rows);
    BuildFiscalSheetReport(ppReportFiscal.report(), pipeline("Q_ProdutoFiscal").rows(), rows);
    ppRelatorio.report().beforePrint = [this] { ppRelatorioBeforePrint(); };
    ppReportFiscal.report().beforePrint = [this] { ppReportFiscalBeforePrint(); };
    ppRelatorio.report().group(0).header().beforePrint = [this] { ppGroupHeaderBand1BeforePrint(); };
    // Q_ProdutoFiscal is bound to vSequencialProduto in reportFor, so the log is opened with the
    // same value.
    ppReportFiscal.report().detail().beforePrint = [this] {
        // The pending fiscal changes of the product being printed.
        openSectionQuery(Q_ProdutoFiscalLog, vSequencialProduto);
    };

    btnProduto.onClick = [this](Component* sender) { btnProdutoClick(sender); };
    edtProduto.onKeyDown = [this](Component* sender, ui::Key& key, ui::ShiftState shift) {
        edtProdutoKeyDown(sender, key, shift);
    };
    edtProduto.onExit = [this](Component* sender) { edtProdutoExit(sender); };
    // One handler for both buttons: the button decides.
    B_Imprime.onClick = [this](Component* sender) { B_VisualizaClick(sender); };
}

// Sets the text without opening the query. Opening waits until the parameters are bound, in
// reportFor, AbreSecoesLayout or openSectionQuery.
db::Query& TF_RFichaTecnica::makeQuery(const std::string& name, const std::string& sql) {
    auto& query = make<db::Query>(name);
    query.setDatabaseName("data_base");
    query.sql().setText(sql);
    return query;
}

// Looks for a component of that name first, so repeated calls give one pipeline per query.
// "Q_Revisao" becomes "BDERevisao"; "Q_ImagensProduto", which has no entry in PipelineName,
// becomes "ppQ_ImagensProduto".
foundation::DatasetPipeline& TF_RFichaTecnica::pipeline(const std::string& query) {
    const char* named = PipelineName(query);
    const std::string name = named ? named : "pp" + query;
    if (auto* existing = dynamic_cast<foundation::DatasetPipeline*>(findComponent(name))) return *existing;
    return make<foundation::DatasetPipeline>(name, find<db::Query>(query));
}

// ---- product choice ----------------------------------------------------------

void TF_RFichaTecnica::FormCreate(Component* Sender) {
    TF_Print_Form5::FormCreate(Sender);
    habilitaPesquisaProduto(true);
}

// Hiding the panel keeps the product already set, while showing it clears the product. With the
// panel's height of 41 from the constructor, the hidden form is 266 - 41 = 225 high.
void TF_RFichaTecnica::habilitaPesquisaProduto(bool habilita) {
    pnlProduto.setVisible(habilita);
    if (habilita) {
        edtProduto.SetValue(0);
        vSequencialProduto = Variant(0);
        txtProduto.setText("");
        setHeight(kSheetFormHeight);
    } else {
        setHeight(kSheetFormHeight - pnlProduto.height());
    }
}

void TF_RFichaTecnica::btnProdutoClick(Component*) {
    if (!btnProduto.enabled()) return;
    edtProduto.setFocus();
    const Variant chosen = foundation::OpenBoundSearch5(SheetProductSearchSql());
    if (chosen.isNullOrEmpty()) return;
    edtProduto.SetValue(chosen.toDouble());
    // The search returns a product code, but printing needs SEQUENCIAL_PRODUTO, so the exit
    // handler is run directly to look it up and fill the description.
    edtProdutoExit(&edtProduto);
}

void TF_RFichaTecnica::edtProdutoKeyDown(Component*, ui::Key& Key, ui::ShiftState) {
    if (Key == ui::keys::F3) btnProduto.click();
}

// Turns the typed code into vSequencialProduto, the value the reports are bound to. Until this has
// run, a newly typed code has no effect on what prints.
void TF_RFichaTecnica::edtProdutoExit(Component*) {
    const double code = edtProduto.GetValue();
    if (code == 0) {
        vSequencialProduto = Variant(0);
        txtProduto.setText("");
        return;
    }
    auto product = foundation::OpenDataBaseQuery(SheetProductByCodeSql(), {{"CODIGO_PRODUTO", Variant(code)}});
    if (product->isEmpty()) {
        ui::messageDlg(kSheetProductNotFound, ui::MessageKind::Warning);
        edtProduto.SetValue(0);
        vSequencialProduto = Variant(0);
        txtProduto.setText("");
        // Ends the handler after the product is cleared; the lines below would otherwise read
        // fields of an empty result.
        Abort();
    }
    vSequencialProduto = product->fieldByName("SEQUENCIAL_PRODUTO").value();
    txtProduto.setText(product->fieldByName("DESCRICAO").asString());
}

double TF_RFichaTecnica::retornaTamanhoMemo(const std::string& texto, int tamanhoLinha, double alturaLinha) const {
    return SheetTextHeight(texto, tamanhoLinha, alturaLinha);
}

// ---- printing ----------------------------------------------------------------

bool TF_RFichaTecnica::noProduct() const {
    // Null and 0 both mean no product: the form itself clears with 0, but setSequencialProduto
    // accepts whatever a caller passes.
    return vSequencialProduto.isNullOrEmpty() || vSequencialProduto.toDouble() == 0;
}

// Prepares shared state, not an independent report: "C", "E", "F" and "P" all return ppRelatorio
// and differ only through tipoRelatorio, which the group header reads later, during printing.
// Print or generate the returned report before calling this again. The fiscal branch returns
// early, so it leaves key 1 of CLAUSULA_IN alone.
report::Report& TF_RFichaTecnica::reportFor(const std::string& layout) {
    tipoRelatorio = layout;
    if (layout == "I") {
        Q_ProdutoFiscal.close();
        Q_ProdutoFiscal.paramByName("SEQUENCIAL_PRODUTO").setValue(vSequencialProduto);
        Q_ProdutoFiscal.open();
        return ppReportFiscal.report();
    }
    Q_ProdutoPrincipal.close();
    // One product's sheet prints that product alone.
    if (!printsSelection) foundation::LimpaClausulaIn(1);
    Q_ProdutoPrincipal.paramByName("CODIGO_EMPRESA").setValue(foundation::GetEmpresa());
    Q_ProdutoPrincipal.paramByName("SEQUENCIAL_PRODUTO").setValue(vSequencialProduto);
    Q_ProdutoPrincipal.open();
    return ppRelatorio.report();
}

// Both guards come before the loop, so a missing product or layout stops the command with no query
// opened and nothing printed.
void TF_RFichaTecnica::B_VisualizaClick(Component* Sender) {
    if (noProduct()) {
        ui::messageDlg(kSheetProductRequired, ui::MessageKind::Warning);
        Abort();
    }
    // The order of this table is the order of output.
    const std::pair<ui::CheckBox*, const char*> boxes[] = {
        {&ckbLayoutComercial, "C"}, {&ckbLayoutExportacao, "E"}, {&ckbLayoutFabrica, "F"},
        {&ckbLayoutPD, "P"},        {&ckbLayoutFiscal, "I"}};
    bool any = false;
    for (const auto& box : boxes) any = any || box.first->checked();
    if (!any) {
        ui::messageDlg(kSheetLayoutRequired, ui::MessageKind::Warning);
        Abort();
    }
    const bool preview = Sender == &B_Visualiza;
    foundation::PrintBatch batch;
    // Each report is prepared and put out within one pass. With "C" and "E" ticked, the same
    // ppRelatorio goes through twice, and preparing both first would leave tipoRelatorio at "E"
    // for the two of them.
    for (const auto& [box, letter] : boxes) {
        if (!box->checked()) continue;
        report::Report& report = reportFor(letter);
        if (preview)
            Preview(Sender, report);
        else
            foundation::PrintModuleReport(report);
    }
    // Runs once after the loop, in a preview too; an exception raised in the loop skips it.
    batch.print();
}

void TF_RFichaTecnica::ppRelatorioBeforePrint() {
    auto& logo = ppRelatorio.report().item<report::Image>("imgLogo");
    // The flag keeps the result of the load, so a failed load is tried again at the next print. A
    // hidden logo is not loaded and leaves the flag as it was.
    if (!logoLoaded_ && logo.visible) logoLoaded_ = foundation::LoadCompanyLogo(logo);
    ppRelatorio.report().item<report::Label>("lblUsuario").text = "Usuário: " + foundation::GetUsuarioBanco();
}

void TF_RFichaTecnica::ppReportFiscalBeforePrint() {
    auto& logo = ppReportFiscal.report().item<report::Image>("imgLogoFiscal");
    // Has a flag of its own because the fiscal report holds a separate image item.
    if (!fiscalLogoLoaded_ && logo.visible) fiscalLogoLoaded_ = foundation::LoadCompanyLogo(logo);
    ppReportFiscal.report().item<report::Label>("lblUsuarioFiscal").text =
        "Usuário: " + foundation::GetUsuarioBanco();
}

void TF_RFichaTecnica::ppGroupHeaderBand1BeforePrint() { AbreSecoesLayout(tipoRelatorio); }

// Sets just the parameters the query has, which lets one routine serve queries keyed by product,
// by sheet or by both. A query with ID_FICHA_TECNICA takes it from the current row of Q_Produto,
// so Q_Produto must be opened for the right product first.
void TF_RFichaTecnica::openSectionQuery(db::Query& query, const Variant& sequencial) {
    query.close();
    if (query.params().findParam("SEQUENCIAL_PRODUTO")) query.paramByName("SEQUENCIAL_PRODUTO").setValue(sequencial);
    if (query.params().findParam("ID_FICHA_TECNICA"))
        query.paramByName("ID_FICHA_TECNICA").setValue(Q_Produto.fieldByName("ID_FICHA_TECNICA").value());
    query.open();
}

// Runs before each product's group, so a selection of three products reopens the sections three
// times. The order matters: Q_Produto takes its product from the current row of
// Q_ProdutoPrincipal, and the section queries in turn depend on Q_Produto.
void TF_RFichaTecnica::AbreSecoesLayout(const std::string& layout) {
    // Closes the queries of all layouts, not just those about to open: when "E" follows "P",
    // Q_Revisao must not keep the rows of the earlier print.
    for (const std::string& name : SheetSectionQueries()) find<db::Query>(name).close();
    Q_Produto.close();
    Q_Produto.paramByName("CODIGO_EMPRESA").setValue(foundation::GetEmpresa());
    Q_Produto.paramByName("SEQUENCIAL_PRODUTO").setValue(Q_ProdutoPrincipal.fieldByName("SEQUENCIAL_PRODUTO").value());
    Q_Produto.open();
    // Text that is not exactly one character long, including empty text, counts as no layout. The
    // method then returns with the section queries closed and the report's sections as they were.
    const SheetLayout* chosen = layout.size() == 1 ? FindSheetLayout(layout[0]) : nullptr;
    if (!chosen) return;
    ApplySheetLayout(ppRelatorio.report(), *chosen);
    const Variant product = Q_Produto.fieldByName("SEQUENCIAL_PRODUTO").value();
    for (const std::string& name : chosen->queries) openSectionQuery(find<db::Query>(name), product);
}

// Leaves produto as the form's chosen product and the layout in tipoRelatorio. printsSelection
// applies here as well: when it is true, key 1 is not cleared before a main layout opens its
// products. The file name carries the product but not the layout, so product 12 gives
// "Produto12.pdf" for layout 0 and layout 4 alike; a caller that wants both must take the first
// file before asking for the second.
std::string TF_RFichaTecnica::gerarPDF(const Variant& produto, int layout) {
    // Checked before any state changes and before the number indexes kLayoutNumbers; -1 and 5 both
    // raise.
    if (layout < 0 || layout >= static_cast<int>(kLayoutNumbers.size()))
        throw Exception("Layout de ficha técnica inválido: " + std::to_string(layout));
    setSequencialProduto(produto);
    report::Report& report = reportFor(kLayoutNumbers[static_cast<size_t>(layout)]);
    const report::Document document = report::generateDocument(report);
    const std::string path = SessionTempFolder() + "Produto" + produto.toString() + ".pdf";
    report::writePdf(document, path);
    return path;
}

}  // namespace quelm::export_shipment
