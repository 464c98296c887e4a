#pragma once
// FilterPanel: what the single and browse forms of the newer generation look
// for to offer their "Localizar" and "Limpar Filtro" menu items: a component
// with a search button and a clear button. No form of the module holds one,
// so those items stay hidden; a form that holds one gets its buttons' click
// handlers on the two items.
#include "platform/ui/control.h"

namespace quelm::foundation {

class FilterPanel {
public:
    virtual ~FilterPanel() = default;
    virtual ui::Control& searchButton() = 0;
    virtual ui::Control& clearButton() = 0;
};

}  // namespace quelm::foundation
