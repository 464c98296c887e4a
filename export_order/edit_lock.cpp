/*
 * Sets the read-only state and the colour together, so that the two stay in step.
 */
#include "export_order/edit_lock.h"

namespace quelm::export_order {

void SetEditable(ui::CustomEdit& edit, bool editable, ui::Color lockedColor) {
    edit.setReadOnly(!editable);
    edit.setColor(editable ? ui::Color::Window : lockedColor);
}

}  // namespace quelm::export_order
