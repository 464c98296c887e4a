#pragma once
// The forms of the shipment subsystem that the order detail opens by name
// (foundation/form_creators.h), registered when the library starts.
namespace quelm::export_shipment {

// Registers the creators (TF_OrdemVendaExportacaoDetalheInvoice, TF_RFichaTecnica, the
// container editor and its move and copy dialogs, TF_OrdemVendaImpressao,
// TF_OrdemVendaExportacaoDocumentos, TF_OrdemVendaExportacaoTransferenciaEtq,
// TF_OrdemVendaExportacaoCriterioExpedicaoContainer).
void RegisterShipmentForms();
// Removes them.
void UnregisterShipmentForms();

}  // namespace quelm::export_shipment
