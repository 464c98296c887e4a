#include "foundation/control_utilities.h"

#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/page_control.h"
#include "platform/ui/radio.h"

namespace quelm::foundation {

namespace {

bool becomesReadOnly(const ui::Control& control) {
    return ui::is<ui::Edit>(&control) || ui::is<ui::DBEdit>(&control);
}

bool becomesDisabled(const ui::Control& control) {
    return ui::is<ui::CustomEdit>(&control) || ui::is<ui::Button>(&control) ||
           ui::is<ui::SpeedButton>(&control) || ui::is<ui::RadioGroup>(&control) ||
           ui::is<ui::CheckBox>(&control) || ui::is<ui::DateEdit>(&control) ||
           ui::is<ui::DBLookupComboBox>(&control) || ui::is<ui::GridControl>(&control) ||
           ui::is<ui::DBSpinEdit>(&control);
}

void applyTo(ui::Control& control, bool enable) {
    if (becomesReadOnly(control))
        static_cast<ui::CustomEdit&>(control).setReadOnly(!enable);
    else if (becomesDisabled(control))
        control.setEnabled(enable);
}

bool canTakeFocusNow(const ui::Control& control) {
    const ui::Form* form = control.parentForm();
    return form && form->visible() && form->enabled() && control.canFocus();
}

}  // namespace

void HabilitaControles(ui::Control& container, bool enable) {
    const std::vector<ui::Control*> children = container.controls();
    for (ui::Control* child : children) {
        if (child->isWindowed() && child->controlCount() > 0) HabilitaControles(*child, enable);
        applyTo(*child, enable);
    }
}

void FocaControle(ui::Control& control) {
    std::vector<ui::Control*> chain;
    for (ui::Control* member = &control; member && member->parent(); member = member->parent())
        chain.push_back(member);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ui::Control& member = **it;
        if (auto* sheet = dynamic_cast<ui::TabSheet*>(&member); sheet && sheet->pageControl())
            sheet->pageControl()->setActivePage(sheet);
        if (canTakeFocusNow(member)) member.setFocus();
    }
}

}  // namespace quelm::foundation
