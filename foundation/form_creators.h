#pragma once
// Forms that one part of the module opens although it may not depend on the
// part that builds them (the order detail opens forms of the shipment
// subsystem, which itself reads the detail's datasets). The building part
// registers a creator under the form's class name when the library starts;
// the opening part asks for the form by that name.
#include <functional>
#include <string>

#include "platform/ui/form.h"

namespace quelm::foundation {

// Makes a new form without an owner (the caller frees it).
using FormCreator = std::function<ui::FormPtr<ui::Form>()>;

// Registers (or replaces) the creator of formClass.
void RegisterFormCreator(const std::string& formClass, FormCreator creator);
// Removes it (nothing when none is registered).
void UnregisterFormCreator(const std::string& formClass);
// The creator of formClass, or an empty function when none is registered.
FormCreator RegisteredFormCreator(const std::string& formClass);
// Raises quelm::Exception saying that no form of formClass can be made here.
[[noreturn]] void RaiseFormUnavailable(const std::string& formClass);
// A new form of formClass (OnCreate has run); the caller owns it.
// quelm::Exception naming the class when no creator is registered.
ui::FormPtr<ui::Form> CreateRegisteredForm(const std::string& formClass);

}  // namespace quelm::foundation
