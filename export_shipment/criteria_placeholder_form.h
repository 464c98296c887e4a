#pragma once
// Stands in for the shipping criteria form of a container item
// (TF_OrdemVendaExportacaoCriterioExpedicaoContainer, "Critério Expedição
// Container") until that form is built: a single form of that name and
// caption with nothing to edit, which only closes, with Cancel. It is
// registered under the criteria form's class name (RegisterCriteriaPlaceholder),
// so the product dialog that opens the criteria finds it there; the real
// form replaces the registration, and this file goes.
#include <string>

#include "foundation/forms/single_form5.h"

namespace quelm::export_shipment {

class ShippingCriteriaPlaceholderForm : public foundation::TF_Single_Form5 {
public:
    explicit ShippingCriteriaPlaceholderForm(Component* owner,
                                             std::string name = "F_OrdemVendaExportacaoCriterioExpedicaoContainer");
};

// Registers the placeholder's creator under the criteria form's class name.
void RegisterCriteriaPlaceholder();

}  // namespace quelm::export_shipment
