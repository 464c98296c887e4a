#include "platform/ui/form_declaration.h"

#include "platform/core/exceptions.h"
#include "platform/ui/form.h"

namespace quelm::ui {

void declareControls(Form& form, const std::vector<ControlDeclaration>& declarations) {
    for (const ControlDeclaration& d : declarations) {
        Control* parent = &form;
        if (!d.parent.empty()) {
            parent = dynamic_cast<Control*>(form.findComponent(d.parent));
            if (!parent) throw Exception("control " + d.name + ": no parent control '" + d.parent + "'");
        }
        Control& control = d.make(form, parent, d.name);
        for (const auto& [property, value] : d.properties) {
            try {
                writeProperty(control, property, value);
            } catch (const EConvertError& e) {
                throw EConvertError("control " + d.name + ", " + property + ": " + e.what());
            } catch (const Exception& e) {
                throw Exception("control " + d.name + ": " + e.what());
            }
        }
    }
}

}  // namespace quelm::ui
