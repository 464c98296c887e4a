/*
 * Registers the service contracts and withdraws them again, each through a single forwarded call.
 */
#include "foundation/unit_initializations.h"

#include "service_contracts/registration/contract_registration.h"

namespace quelm::foundation {

void runUnitInitializations() { service_contracts::registerAll(); }

void runUnitFinalizations() { service_contracts::unregisterAll(); }

}  // namespace quelm::foundation
