#pragma once
// Calls an entry point of the module the test links as the host calls it:
// what the entry point reports (LastEntryPointFailure) is raised here as the
// platform's exception of its kind.
#include <type_traits>

#include "quelm/entry_failure.h"

namespace quelm::testing_support {

template <class... Params>
void callModule(void (*entry)(Params...), std::type_identity_t<Params>... arguments) {
    entry_points::callEntryPoint(&::LastEntryPointFailure, entry, arguments...);
}

}  // namespace quelm::testing_support
