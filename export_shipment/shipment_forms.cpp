#include "export_shipment/shipment_forms.h"

#include "export_shipment/invoice_editor.h"
#include "export_shipment/technical_sheet_print_form.h"
#include "foundation/form_creators.h"

namespace quelm::export_shipment {

namespace {

template <class F>
void Register(const char* formClass) {
    foundation::RegisterFormCreator(formClass, [] { return ui::FormPtr<ui::Form>(ui::makeForm<F>().release()); });
}

}  // namespace

void RegisterShipmentForms() {
    Register<TF_OrdemVendaExportacaoDetalheInvoice>("TF_OrdemVendaExportacaoDetalheInvoice");
    Register<TF_RFichaTecnica>("TF_RFichaTecnica");
}

void UnregisterShipmentForms() {
    foundation::UnregisterFormCreator("TF_OrdemVendaExportacaoDetalheInvoice");
    foundation::UnregisterFormCreator("TF_RFichaTecnica");
}

}  // namespace quelm::export_shipment
