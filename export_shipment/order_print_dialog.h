#pragma once
// TF_OrdemVendaImpressao ("Impressão Ordem Venda Exportação"): the order
// print dialog that the order detail's print button opens. It previews or
// prints the current export order (the list form's MainTable row) with the
// order detail's report: the detail's Q_Relatorio is reopened for the order,
// and the layout is RB_Relatorio when the configuration value
// LAYOUT_ORDEM_VENDA is "A", ppRep_LayoutB in every other case (Null
// included). With chkImpressaoFichaTecnica ticked, the export-layout
// technical sheets of all the order's products follow (TF_RFichaTecnica,
// one group per product by product code); printed, order report and sheets
// go out as one print job.
//
// The order list F_OrdemVendaExportacao and the order detail
// F_OrdemVendaExportacaoDetalhe are reached by their form names, as the
// dialog reaches them through the global form variables: both must be open.
#include <string>

#include "foundation/print/print_form5.h"
#include "platform/report/report.h"
#include "platform/ui/check_box.h"

namespace quelm::export_shipment {

class TF_OrdemVendaImpressao : public foundation::TF_Print_Form5 {
public:
    explicit TF_OrdemVendaImpressao(Component* owner = nullptr, std::string name = "F_OrdemVendaImpressao");

    ui::CheckBox& chkImpressaoFichaTecnica;  // "Imprimir Ficha Técnica dos Produtos" (unticked at start)

    // Bound to both "&Visualiza" and "&Imprime" (guarded by the base): the
    // report of the current order, shown in a previewer (freed afterwards)
    // when Sender is B_Visualiza, printed (ModulePrintSettings) otherwise.
    // Then, with chkImpressaoFichaTecnica ticked, the products' sheets
    // (ImprimeFichasTecnicas). A print whose sheets fail prints nothing, the
    // order report neither (the sheet's warnings end the command with a
    // silent abort); a preview has shown the order report already.
    // Raises quelm::Exception when the order list or detail is not open.
    void B_VisualizaClick(Component* Sender) override;

    // The export layout of every product of the detail's Q_Produto (opened
    // for the current order when closed or holding another order's items): key 1 of QUELM.CLAUSULA_IN
    // cleared and filled with the products, the first one in the sheet's
    // product field, the sheet told to print that selection
    // (printsSelection); previewed or printed as preview says. The sheet
    // form is freed also when it fails.
    void ImprimeFichasTecnicas(bool preview);

    // The layout the configuration chooses, with its rows opened for the
    // current order.
    report::Report& OrderReport();
};

}  // namespace quelm::export_shipment
