#pragma once
// The controls of the order's papers on the order detail form: the
// "Anexos" group of the items page with its grid and buttons, the document
// models' grid columns, buttons and pop-up menu ("Documentos"), and the
// attached documents' grid columns and buttons ("Documentos Anexos").
namespace quelm::export_order {

class TF_OrdemVendaExportacaoDetalhe;

// Makes them, owned by form, after its pages, grids and datasets exist.
void DeclareOrderDocuments(TF_OrdemVendaExportacaoDetalhe& form);

}  // namespace quelm::export_order
