#pragma once
// The initialisations of the module's units that run when the library is
// loaded, before its start block, and their finalisations at unload.

namespace quelm::module {

// In unit order: the registrations of the service contracts (cargo first,
// then the partner contracts), the print hooks, the shipment forms, the
// purchase order forms of the order workspace.
void runUnitInitializations();
// The finalisations, in reverse order: the contracts' registrations removed.
void runUnitFinalizations();

}  // namespace quelm::module
