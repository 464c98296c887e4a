#pragma once
// The order detail's production page ("Produção", TabLinhaProducao): the
// producing companies released for the order (cxGrdProducao over
// Q_OrdemLinhaOP) and the free labels produced for it (cxGrdEtiquetas over
// Q_EtqOv) with the marking buttons and "Transferir". Its handlers are
// members of the detail form (order_detail_form.h).

namespace quelm::export_order {

class TF_OrdemVendaExportacaoDetalhe;

// The form class of the label transfer form that "Transferir" opens.

// Declares the page's buttons, the two lists' update objects and the grids'
// columns, grouping and summaries (the grids and data sources exist).
void DeclareProductionPage(TF_OrdemVendaExportacaoDetalhe& form);

}  // namespace quelm::export_order
