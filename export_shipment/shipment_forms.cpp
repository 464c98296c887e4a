#include "export_shipment/shipment_forms.h"

#include "export_shipment/technical_sheet_print_form.h"
#include "foundation/form_creators.h"

namespace quelm::export_shipment {

void RegisterShipmentForms() {
    foundation::RegisterFormCreator("TF_RFichaTecnica",
                                    [] { return ui::FormPtr<ui::Form>(ui::makeForm<TF_RFichaTecnica>().release()); });
}

void UnregisterShipmentForms() { foundation::UnregisterFormCreator("TF_RFichaTecnica"); }

}  // namespace quelm::export_shipment
