#pragma once
// The components of the order detail form, declared as tables: its datasets
// with their statements and data sources, its controls with their captions,
// the order columns its data controls edit, and the grids of its pages.
namespace quelm::export_order {

class TF_OrdemVendaExportacao;
class TF_OrdemVendaExportacaoDetalhe;

// Makes every component of the form, owned by it; data controls edit the
// list's order row (its DS_MainTable). Returns true (it initialises a member).
bool DeclareOrderDetailForm(TF_OrdemVendaExportacaoDetalhe& form, TF_OrdemVendaExportacao& list);

}  // namespace quelm::export_order
