#pragma once
// The class names under which the shipment subsystem registers its forms
// (foundation/form_creators.h), for the registration and for every caller in
// another subsystem that makes one of them by name.
namespace quelm::foundation {

inline constexpr const char* kInvoiceEditorClass = "TF_OrdemVendaExportacaoDetalheInvoice";
inline constexpr const char* kContainerEditorClass = "TF_OrdemVendaExportacaoDetalheContainer";
inline constexpr const char* kMoveContainerDialogClass = "TF_OrdemVendaExportacaoDetalheMoverContainer";
inline constexpr const char* kCopyContainerDialogClass = "TF_OrdemVendaExportacaoDetalheCopiarContainer";
inline constexpr const char* kShippingCriteriaFormClass = "TF_OrdemVendaExportacaoCriterioExpedicaoContainer";
inline constexpr const char* kInvoiceDocumentsFormClass = "TF_OrdemVendaExportacaoDocumentos";
inline constexpr const char* kLabelTransferFormClass = "TF_OrdemVendaExportacaoTransferenciaEtq";
inline constexpr const char* kTechnicalSheetFormClass = "TF_RFichaTecnica";
inline constexpr const char* kOrderPrintDialogClass = "TF_OrdemVendaImpressao";

}  // namespace quelm::foundation
