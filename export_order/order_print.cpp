// TF_OrdemVendaExportacaoDetalhe: the order report's components and the
// print command B_Imprimir.
#include "export_order/order_print.h"

#include "export_order/order_detail_form.h"
#include "export_order/order_report_layout.h"
#include "foundation/form_creators.h"
#include "foundation/print/report_component.h"
#include "foundation/registered_form_classes.h"

namespace quelm::export_order {

void DeclareOrderReports(TF_OrdemVendaExportacaoDetalhe& form) {
    auto& pipeline =
        form.make<foundation::DatasetPipeline>("ppDBEPrincipal", form.find<db::Query>("Q_Relatorio"));
    BuildOrderReport(form.make<foundation::ReportComponent>("RB_Relatorio").report(), pipeline.rows(),
                     OrderReportLayout::A);
    BuildOrderReport(form.make<foundation::ReportComponent>("ppRep_LayoutB").report(), pipeline.rows(),
                     OrderReportLayout::B);
}

void TF_OrdemVendaExportacaoDetalhe::B_ImprimirClick(Component*) {
    // The order must be in the database as shown before it is printed; a
    // refused save prints nothing.
    if (orderEditing()) {
        Grava();
        Altera();
    }
    ui::FormPtr<ui::Form> dialog = foundation::CreateRegisteredForm(foundation::kOrderPrintDialogClass);
    dialog->showModal();
}

}  // namespace quelm::export_order
