#include "module/unit_initializations.h"

#include "export_shipment/label_message_form.h"
#include "export_shipment/shipment_forms.h"
#include "foundation/print/print_hooks.h"
#include "purchase_orders/export_order_opener.h"
#include "service_contracts/registration/contract_registration.h"

namespace quelm::module {

// The units' own start-up, before the library block: the SOAP contracts,
// then the print and preview hooks of the form bases, then the forms the
// order detail opens from the shipment subsystem and the purchase orders.
void runUnitInitializations() {
    service_contracts::registerAll();
    foundation::InstallPrintHooks();
    export_shipment::RegisterShipmentForms();
    purchase_orders::RegisterExportOrderOpener();
}

void runUnitFinalizations() {
    purchase_orders::UnregisterExportOrderOpener();
    // The label message form the reading form left to the application.
    export_shipment::FreeF_ImpressaoEtiquetasMensagem();
    export_shipment::UnregisterShipmentForms();
    foundation::RemovePrintHooks();
    service_contracts::unregisterAll();
}

}  // namespace quelm::module
