#pragma once
// TF_OrdemVendaImpressao ("Impressão Ordem Venda Exportação"): the order
// print dialog that the order detail's print button opens. It previews or
// prints the current export order (the list form's MainTable row) with the
// order detail's report: the detail's Q_Relatorio is reopened for the order,
// and the layout is RB_Relatorio when the configuration value
// LAYOUT_ORDEM_VENDA is "A", ppRep_LayoutB in every other case (Null
// included).
//
// The order list F_OrdemVendaExportacao and the order detail
// F_OrdemVendaExportacaoDetalhe are reached by their form names, as the
// dialog reaches them through the global form variables: both must be open.
#include <string>

#include "foundation/print/print_form5.h"
#include "platform/report/report.h"

namespace quelm::export_shipment {

class TF_OrdemVendaImpressao : public foundation::TF_Print_Form5 {
public:
    explicit TF_OrdemVendaImpressao(Component* owner = nullptr, std::string name = "F_OrdemVendaImpressao");

    // Bound to both "&Visualiza" and "&Imprime" (guarded by the base): the
    // report of the current order, shown in a previewer (freed afterwards)
    // when Sender is B_Visualiza, printed (ModulePrintSettings) otherwise.
    // Raises quelm::Exception when the order list or detail is not open.
    void B_VisualizaClick(Component* Sender) override;

    // The layout the configuration chooses, with its rows opened for the
    // current order.
    report::Report& OrderReport();
};

}  // namespace quelm::export_shipment
