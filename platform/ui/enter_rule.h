#pragma once
// The Enter rule of the older form generation, applied by a form's key-press
// handler (with key preview) to the key it sees:
//  1. the focused control is a data grid: its selected column moves one to
//     the right, wrapping from the last to the first; the key goes on;
//  2. the focused control is of a kind the form exempts: nothing happens;
//  3. otherwise the key is consumed and the focus moves to the next control
//     in tab order, as Tab would.
// Other keys are left alone.
#include <functional>

#include "platform/ui/control.h"

namespace quelm::ui {

class Form;

struct EnterRule {
    // Kinds that keep the Enter key (memos, a grid's site ...).
    std::function<bool(const Control&)> exempt;
    // The dialog variant: nothing happens without a focused control...
    bool requireFocusedControl = false;
    // ...and a failure while moving the focus is ignored.
    bool ignoreFocusFailures = false;
};

void applyEnterRule(Form& form, char32_t& key, const EnterRule& rule);

}  // namespace quelm::ui
