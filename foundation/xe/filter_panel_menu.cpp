/*
 * Connects a form's filter panel, if it has one, to two menu items: the search copies the click
 * handlers and reports whether a panel was found, which the visibility step takes as its input.
 */
#include "foundation/xe/filter_panel_menu.h"

#include "foundation/xe/filter_panel.h"

namespace quelm::foundation {

bool LocalizaFiltroIn(ui::Form& form, ui::MenuItem& Localizar, ui::MenuItem& LimparFiltro) {
    for (Component* component : form.components()) {
        auto* panel = dynamic_cast<FilterPanel*>(component);
        if (!panel) continue;
        Localizar.onClick = panel->searchButton().onClick;
        LimparFiltro.onClick = panel->clearButton().onClick;
        return true;
    }
    return false;
}

void ShowFilterMenuItems(ui::MenuItem& Localizar, ui::MenuItem& LimparFiltro, bool hasFilterPanel) {
    Localizar.setVisible(hasFilterPanel);
    LimparFiltro.setVisible(Localizar.visible());
}

}  // namespace quelm::foundation
