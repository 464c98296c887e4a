/*
 * Builds the property tables of the two label classes; each names its base class's table as
 * parent, so the data-bound label adds only its data properties.
 */
#include "platform/ui/label.h"

#include "platform/ui/db_edit.h"

namespace quelm::ui {

Label::Label(Component* owner, std::string name) : Control(owner, std::move(name)) {}

const PropertyTable& Label::classProperties() {
    static const PropertyTable table(&Control::classProperties(), {
        property<Label>("WordWrap", &Label::wordWrap, &Label::setWordWrap),
    });
    return table;
}

const PropertyTable& DBText::classProperties() {
    static const PropertyTable table(&Label::classProperties(), dataProperties<DBText>());
    return table;
}

}  // namespace quelm::ui
