#pragma once
// The order detail's report components: the pipeline ppDBEPrincipal over
// Q_Relatorio and the two layouts RB_Relatorio (A) and ppRep_LayoutB (B)
// (order_report_layout.h), made with the form's datasets.
namespace quelm::export_order {

class TF_OrdemVendaExportacaoDetalhe;

// Makes the three components on form (after its Q_Relatorio).
void DeclareOrderReports(TF_OrdemVendaExportacaoDetalhe& form);

// The class name under which the order print dialog is registered
// (foundation/form_creators.h).

}  // namespace quelm::export_order
