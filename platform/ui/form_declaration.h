#pragma once
// Declaring a form's controls as a table: each row names the control's kind,
// its name, its parent (by name; empty for the form itself) and the values
// of its published properties, written in order as text.
//
//   declareControls(*this, {
//       {kind<Panel>(), "Panel_ToolBar", "", {{"Caption", ""}}},
//       {kind<SpeedButton>(), "B_Sair", "ToolBar1", {{"Caption", "&Sair"}, {"Hint", "Fechar a tela"}}},
//   });
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/control.h"

namespace quelm::ui {

class Form;

// Creates a control owned by owner inside parent.
using ControlFactory = Control& (*)(Component& owner, Control* parent, std::string name);

template <class T>
ControlFactory kind() {
    return [](Component& owner, Control* parent, std::string name) -> Control& {
        return create<T>(owner, parent, std::move(name));
    };
}

struct ControlDeclaration {
    ControlFactory make;
    std::string name;
    std::string parent;  // a control declared before (or already on the form); empty: the form
    std::vector<std::pair<std::string, std::string>> properties;
};

// Creates the declared controls in order, owned by the form, and writes their
// properties. Raises quelm::Exception naming the control when its parent is
// unknown or a property cannot be written (EConvertError for a bad value).
void declareControls(Form& form, const std::vector<ControlDeclaration>& declarations);

}  // namespace quelm::ui
