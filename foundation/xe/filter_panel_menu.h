#pragma once
// The menu rule of the newer single and browse forms around a filter panel.
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace quelm::foundation {

// Looks through form's components in creation order for the first
// FilterPanel; when there is one, Localizar gets the click handler of its
// search button and LimparFiltro that of its clear button, and the result is
// true; otherwise false.
bool LocalizaFiltroIn(ui::Form& form, ui::MenuItem& Localizar, ui::MenuItem& LimparFiltro);

// Localizar is shown exactly when the form has a filter panel, LimparFiltro
// when Localizar is.
void ShowFilterMenuItems(ui::MenuItem& Localizar, ui::MenuItem& LimparFiltro, bool hasFilterPanel);

}  // namespace quelm::foundation
