/*
 * Lets a row dialog close without the base form's handling once it is read-only, and runs a dialog
 * for one button press. disableForViewing sets the flag that FormClose tests; nothing here clears
 * it, so the state lasts as long as the dialog.
 */
#include "export_shipment/invoice_row_dialog.h"

namespace quelm::export_shipment {

void InvoiceRowDialog::FormClose(Component* Sender, ui::CloseAction& Action) {
    if (viewOnly_) return;
    foundation::TF_DetailGrid5::FormClose(Sender, Action);
}

void InvoiceRowDialog::disableForViewing(std::initializer_list<ui::Control*> controls,
                                         std::initializer_list<ui::MenuItem*> items) {
    viewOnly_ = true;
    for (ui::Control* control : controls) control->setEnabled(false);
    for (ui::MenuItem* item : items) item->setEnabled(false);
}

void RunForOnePress(Component& owner, ui::Form& dialog, const std::function<void()>& action,
                    const std::function<void()>& after) {
    try {
        action();
    } catch (...) {
        // The dialog is gone before after runs, so after must not touch it.
        owner.free(dialog);
        try {
            after();
        } catch (...) {
            // The action's failure is the one reported.
        }
        throw;
    }
    owner.free(dialog);
    after();
}

}  // namespace quelm::export_shipment
