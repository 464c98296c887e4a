// TF_OrdemVendaImpressao: the order print dialog.
#include "export_shipment/order_print_dialog.h"

#include "export_shipment/technical_sheet_print_form.h"
#include "foundation/global_routines.h"
#include "foundation/print/print_batch.h"
#include "foundation/print/report_component.h"
#include "platform/core/exceptions.h"
#include "platform/db/query.h"
#include "platform/ui/screen.h"

namespace quelm::export_shipment {

namespace {

// Looks the form up afresh on each call and turns a failed lookup into an exception naming the
// form, so callers can use the reference without a null test.
ui::Form& OpenForm(const char* name) {
    ui::Form* form = ui::screen().findForm(name);
    if (!form) throw Exception(std::string("The form ") + name + " is not open");
    return *form;
}

// The cast gives null for a component that is not found and for one of another class, so both end
// in the same exception and the caller gets a component of exactly the kind it asked for.
template <class T>
T& ComponentOf(ui::Form& form, const char* name) {
    auto* component = dynamic_cast<T*>(form.findComponent(name));
    if (!component) throw Exception(form.name() + " has no " + name);
    return *component;
}

}  // namespace

TF_OrdemVendaImpressao::TF_OrdemVendaImpressao(Component* owner, std::string name)
    : foundation::TF_Print_Form5(owner, std::move(name)),
      chkImpressaoFichaTecnica(ui::create<ui::CheckBox>(*this, this, "chkImpressaoFichaTecnica")) {
    setCaption("Impressão Ordem Venda Exportação");
    chkImpressaoFichaTecnica.setCaption("Imprimir Ficha Técnica dos Produtos");
    chkImpressaoFichaTecnica.setChecked(false);
    // One handler for both buttons: the button decides.
    B_Imprime.onClick = [this](Component* sender) { B_VisualizaClick(sender); };
}

report::Report& TF_OrdemVendaImpressao::OrderReport() {
    ui::Form& detail = OpenForm("F_OrdemVendaExportacaoDetalhe");
    auto& order = ComponentOf<db::Dataset>(OpenForm("F_OrdemVendaExportacao"), "MainTable");
    auto& rows = ComponentOf<db::Query>(detail, "Q_Relatorio");
    // Closed before the parameter changes, so that the open below runs the query again with the id
    // of the order now current in the list.
    rows.close();
    rows.paramByName("id_ordem_venda").setValue(order.fieldByName("ID_ORDEM_VENDA").value());
    rows.open();
    const bool layoutA = foundation::GetConfig("LAYOUT_ORDEM_VENDA").toString() == "A";
    return ComponentOf<foundation::ReportComponent>(detail, layoutA ? "RB_Relatorio" : "ppRep_LayoutB").report();
}

void TF_OrdemVendaImpressao::B_VisualizaClick(Component* Sender) {
    // Comes before the batch is created: a form that is not open or a component that is missing
    // raises here, with nothing yet shown or queued.
    report::Report& report = OrderReport();
    // Decided by the sender's address, so a sender other than B_Visualiza, B_Imprime included,
    // means printing.
    const bool preview = Sender == &B_Visualiza;
    // One job: when the sheets fail, the order report is not printed either.
    foundation::PrintBatch batch;
    if (preview)
        Preview(Sender, report);
    else
        foundation::PrintModuleReport(report);
    if (chkImpressaoFichaTecnica.checked()) ImprimeFichasTecnicas(preview);
    // Reached only when both steps above returned; an exception from the sheets leaves the method
    // before this call.
    batch.print();
}

void TF_OrdemVendaImpressao::ImprimeFichasTecnicas(bool preview) {
    auto& products = ComponentOf<db::Query>(OpenForm("F_OrdemVendaExportacaoDetalhe"), "Q_Produto");
    const Variant order =
        ComponentOf<db::Dataset>(OpenForm("F_OrdemVendaExportacao"), "MainTable").fieldByName("ID_ORDEM_VENDA").value();
    // The parameter still holds the order the rows were last opened for. With 12 in it and 15
    // current in the list, the query is reopened for 15; with 15 in both, the open rows are used
    // as they are.
    db::Param& orderParam = products.paramByName("id_ordem_venda");
    // Items still open from another order are read again for this one.
    if (!products.active() || !(orderParam.value() == order)) {
        products.close();
        orderParam.setValue(order);
        products.open();
    }
    // The sheet's product field takes its code from the first row, so the cursor is put there
    // whether or not the query was just opened.
    products.first();
    auto sheet = ui::makeForm<TF_RFichaTecnica>();
    // Key 1 is emptied before the loop fills it; otherwise products of an earlier selection would
    // be printed with these.
    foundation::LimpaClausulaIn(1);
    sheet->edtProduto.SetValue(products.fieldByName("CODIGO_PRODUTO").asFloat());
    // The exit handler is called directly, since the value was set by code and not by a user
    // leaving the field.
    sheet->edtProdutoExit(&sheet->edtProduto);
    for (products.first(); !products.eof(); products.next())
        foundation::InsereClausulaIn(1, products.fieldByName("SEQUENCIAL_PRODUTO").value());
    // The selection flag and the layout boxes have to be set before the click below, which starts
    // the sheet's own preview or print.
    sheet->printsSelection = true;
    sheet->ckbLayoutComercial.setChecked(false);
    sheet->ckbLayoutExportacao.setChecked(true);
    (preview ? sheet->B_Visualiza : sheet->B_Imprime).click();
}

}  // namespace quelm::export_shipment
