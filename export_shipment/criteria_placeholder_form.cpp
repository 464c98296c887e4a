/*
 * Makes the shipping criteria class name resolvable by registering a creator that builds a
 * captioned, otherwise empty form.
 */
#include "export_shipment/criteria_placeholder_form.h"

#include "export_shipment/container_product_dialog.h"
#include "foundation/form_creators.h"

namespace quelm::export_shipment {

ShippingCriteriaPlaceholderForm::ShippingCriteriaPlaceholderForm(Component* owner, std::string name)
    : foundation::TF_Single_Form5(owner, std::move(name)) {
    setCaption("Critério Expedição Container");
}

void RegisterCriteriaPlaceholder() {
    foundation::RegisterFormCreator(kShippingCriteriaFormClass, [] {
        // release() gives up the derived pointer so that the returned base pointer becomes the
        // form's single owner.
        return ui::FormPtr<ui::Form>(ui::makeForm<ShippingCriteriaPlaceholderForm>().release());
    });
}

}  // namespace quelm::export_shipment
