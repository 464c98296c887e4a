#pragma once
// Helpers that make the controls of the purchase order forms.
#include "platform/ui/button.h"
#include "platform/ui/data_link.h"
#include "platform/ui/form.h"

namespace quelm::purchase_orders {

// A data-aware control owned by form, placed on parent, showing field of source.
template <class T>
T& Bound(ui::Form& form, ui::Control* parent, const char* name, ui::DatasetLink& source, const char* field) {
    T& control = ui::create<T>(form, parent, name);
    control.setDataSource(&source);
    control.setDataField(field);
    return control;
}

inline ui::SpeedButton& MakeButton(ui::Form& form, ui::Control* parent, const char* name, const char* caption = "") {
    ui::SpeedButton& button = ui::create<ui::SpeedButton>(form, parent, name);
    button.setCaption(caption);
    return button;
}

}  // namespace quelm::purchase_orders
