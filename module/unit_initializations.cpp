#include "module/unit_initializations.h"

#include "foundation/print/print_hooks.h"
#include "service_contracts/registration/contract_registration.h"

namespace quelm::module {

// The units' own start-up, before the library block: the SOAP contracts,
// then the print and preview hooks of the form bases.
void runUnitInitializations() {
    service_contracts::registerAll();
    foundation::InstallPrintHooks();
}

void runUnitFinalizations() {
    foundation::RemovePrintHooks();
    service_contracts::unregisterAll();
}

}  // namespace quelm::module
