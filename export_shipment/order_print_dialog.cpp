// TF_OrdemVendaImpressao: the order print dialog.
#include "export_shipment/order_print_dialog.h"

#include "foundation/global_routines.h"
#include "foundation/print/module_print_settings.h"
#include "foundation/print/report_component.h"
#include "platform/core/exceptions.h"
#include "platform/db/query.h"
#include "platform/report/print_settings.h"
#include "platform/ui/screen.h"

namespace quelm::export_shipment {

namespace {

ui::Form& OpenForm(const char* name) {
    ui::Form* form = ui::screen().findForm(name);
    if (!form) throw Exception(std::string("The form ") + name + " is not open");
    return *form;
}

template <class T>
T& ComponentOf(ui::Form& form, const char* name) {
    auto* component = dynamic_cast<T*>(form.findComponent(name));
    if (!component) throw Exception(form.name() + " has no " + name);
    return *component;
}

}  // namespace

TF_OrdemVendaImpressao::TF_OrdemVendaImpressao(Component* owner, std::string name)
    : foundation::TF_Print_Form5(owner, std::move(name)) {
    setCaption("Impressão Ordem Venda Exportação");
    // One handler for both buttons: the button decides.
    B_Imprime.onClick = [this](Component* sender) { B_VisualizaClick(sender); };
}

report::Report& TF_OrdemVendaImpressao::OrderReport() {
    ui::Form& detail = OpenForm("F_OrdemVendaExportacaoDetalhe");
    auto& order = ComponentOf<db::Dataset>(OpenForm("F_OrdemVendaExportacao"), "MainTable");
    auto& rows = ComponentOf<db::Query>(detail, "Q_Relatorio");
    rows.close();
    rows.paramByName("id_ordem_venda").setValue(order.fieldByName("ID_ORDEM_VENDA").value());
    rows.open();
    const bool layoutA = foundation::GetConfig("LAYOUT_ORDEM_VENDA").toString() == "A";
    return ComponentOf<foundation::ReportComponent>(detail, layoutA ? "RB_Relatorio" : "ppRep_LayoutB").report();
}

void TF_OrdemVendaImpressao::B_VisualizaClick(Component* Sender) {
    report::Report& report = OrderReport();
    if (Sender == &B_Visualiza)
        Preview(Sender, report);
    else
        report::printReport(report, foundation::ModulePrintSettings());
}

}  // namespace quelm::export_shipment
