#include "export_shipment/shipment_forms.h"

#include "export_shipment/container_editor.h"
#include "export_shipment/container_move_copy_dialogs.h"
#include "export_shipment/container_product_dialog.h"
#include "export_shipment/invoice_documents_form.h"
#include "export_shipment/invoice_editor.h"
#include "export_shipment/label_transfer_form.h"
#include "export_shipment/order_print_dialog.h"
#include "export_shipment/shipping_criteria_form.h"
#include "export_shipment/technical_sheet_print_form.h"
#include "foundation/form_creators.h"

namespace quelm::export_shipment {

namespace {

template <class F>
void Register(const char* formClass) {
    foundation::RegisterFormCreator(formClass, [] { return ui::FormPtr<ui::Form>(ui::makeForm<F>().release()); });
}

const char* const kContainerForms[] = {"TF_OrdemVendaExportacaoDetalheContainer",
                                       "TF_OrdemVendaExportacaoDetalheMoverContainer",
                                       "TF_OrdemVendaExportacaoDetalheCopiarContainer"};

}  // namespace

void RegisterShipmentForms() {
    Register<TF_OrdemVendaExportacaoDetalheInvoice>("TF_OrdemVendaExportacaoDetalheInvoice");
    Register<TF_RFichaTecnica>("TF_RFichaTecnica");
    Register<TF_OrdemVendaExportacaoDetalheContainer>(kContainerForms[0]);
    Register<TF_OrdemVendaExportacaoDetalheMoverContainer>(kContainerForms[1]);
    Register<TF_OrdemVendaExportacaoDetalheCopiarContainer>(kContainerForms[2]);
    Register<TF_OrdemVendaImpressao>("TF_OrdemVendaImpressao");
    Register<TF_OrdemVendaExportacaoDocumentos>("TF_OrdemVendaExportacaoDocumentos");
    Register<TF_OrdemVendaExportacaoTransferenciaEtq>("TF_OrdemVendaExportacaoTransferenciaEtq");
    Register<TF_OrdemVendaExportacaoCriterioExpedicaoContainer>(kShippingCriteriaFormClass);
}

void UnregisterShipmentForms() {
    foundation::UnregisterFormCreator("TF_OrdemVendaExportacaoDetalheInvoice");
    foundation::UnregisterFormCreator("TF_RFichaTecnica");
    for (const char* formClass : kContainerForms) foundation::UnregisterFormCreator(formClass);
    foundation::UnregisterFormCreator("TF_OrdemVendaImpressao");
    foundation::UnregisterFormCreator("TF_OrdemVendaExportacaoDocumentos");
    foundation::UnregisterFormCreator("TF_OrdemVendaExportacaoTransferenciaEtq");
    foundation::UnregisterFormCreator(kShippingCriteriaFormClass);
}

}  // namespace quelm::export_shipment
