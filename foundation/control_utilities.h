#pragma once
// Routines that forms use on their controls: lock or unlock everything inside
// a container, and bring a control into view with the focus.
#include "platform/ui/control.h"

namespace quelm::foundation {

// For every control directly inside container, in order: a windowed control
// holding controls is treated first (the whole tree below container is
// covered); then the control itself, by its class: plain and data-aware edits
// become read-only (never disabled) when enable is false and editable when
// true; other edits (memo, masked, numeric), buttons, speed buttons, check
// boxes, radio groups, date edits, data-aware lookup combo boxes, grid
// controls and data-aware spin edits get enabled := enable; anything else
// (labels, panels, page controls, tab sheets, data grids) is left unchanged.
void HabilitaControles(ui::Control& container, bool enable);

// Brings every tab sheet that hides the control to the front (from the
// outermost down) and gives the focus to each control of its parent chain
// below the form, ending with the control itself, as far as each can take
// the focus at that moment.
void FocaControle(ui::Control& control);

}  // namespace quelm::foundation
