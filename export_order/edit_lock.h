#pragma once
// How the order forms lock a box: read-only, shown in a locked colour
// (button face or menu); unlocked it is editable in the window colour.
#include "platform/ui/edit.h"

namespace quelm::export_order {

void SetEditable(ui::CustomEdit& edit, bool editable, ui::Color lockedColor = ui::Color::BtnFace);

}  // namespace quelm::export_order
