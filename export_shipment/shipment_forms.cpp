#include "export_shipment/shipment_forms.h"

#include "export_shipment/invoice_editor.h"
#include "foundation/form_creators.h"

namespace quelm::export_shipment {

void RegisterShipmentForms() {
    foundation::RegisterFormCreator("TF_OrdemVendaExportacaoDetalheInvoice", [] {
        return ui::FormPtr<ui::Form>(ui::makeForm<TF_OrdemVendaExportacaoDetalheInvoice>().release());
    });
}

void UnregisterShipmentForms() { foundation::UnregisterFormCreator("TF_OrdemVendaExportacaoDetalheInvoice"); }

}  // namespace quelm::export_shipment
