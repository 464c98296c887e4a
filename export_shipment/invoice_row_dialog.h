#pragma once
// InvoiceRowDialog: what the invoice editor's history and expense-forecast
// dialogs share. Each is a record editor of a row of one of the editor's
// lists (the editor's dataset, through its data source), created for one
// button press and released after it; under the external integration it may
// show the row for reading only.
#include <functional>
#include <initializer_list>
#include <string>

#include "foundation/forms/detail_grid5.h"
#include "platform/ui/control.h"
#include "platform/ui/menu.h"

namespace quelm::export_shipment {

class InvoiceRowDialog : public foundation::TF_DetailGrid5 {
public:
    using foundation::TF_DetailGrid5::TF_DetailGrid5;

    // True once the dialog shows its row for reading only.
    bool viewOnly() const { return viewOnly_; }

    // Shown for reading only, the dialog closes without asking: nothing it
    // shows could be changed, so nothing is saved. Otherwise the base's.
    void FormClose(Component* Sender, ui::CloseAction& Action) override;

protected:
    // Reading only from now on: the controls and menu items given disabled.
    void disableForViewing(std::initializer_list<ui::Control*> controls,
                           std::initializer_list<ui::MenuItem*> items);

private:
    bool viewOnly_ = false;
};

// Runs action on a dialog made for one button press, then, on every path,
// frees the dialog through owner and runs after. When action failed, a
// failure of after is dropped and action's is raised.
void RunForOnePress(Component& owner, ui::Form& dialog, const std::function<void()>& action,
                    const std::function<void()>& after);

}  // namespace quelm::export_shipment
