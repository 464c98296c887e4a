/*
 * Makes Enter step to the next column in a focused grid, or to the next control elsewhere, subject
 * to the rule's exemptions.
 */
#include "platform/ui/enter_rule.h"

#include "platform/ui/db_grid.h"
#include "platform/ui/form.h"

namespace quelm::ui {

void applyEnterRule(Form& form, char32_t& key, const EnterRule& rule) {
    if (key != U'\r') return;
    Control* focused = form.activeControl();
    if (auto* grid = dynamic_cast<DBGrid*>(focused)) {
        const int next = grid->selectedIndex() + 1;
        // Wraps round: with four columns, 3 goes to 0. The key is not cleared here.
        grid->setSelectedIndex(next >= grid->fieldCount() ? 0 : next);
        return;
    }
    if (!focused && rule.requireFocusedControl) return;
    if (focused && rule.exempt && rule.exempt(*focused)) return;
    // Cleared before the move, so Enter stays consumed even if selectNext throws.
    key = 0;
    if (!rule.ignoreFocusFailures) {
        form.selectNext(focused, true);
        return;
    }
    try {
        form.selectNext(focused, true);
    } catch (...) {
    }
}

}  // namespace quelm::ui
