#pragma once
// The load-time registration of the module's service contracts.
//
// Every contract unit registers its interfaces and types in the SOAP
// registries once, when the module is loaded, in one fixed order: the cargo
// contract first, then the partner contracts in the order of the
// service_contracts/partners layout (contractUnits() lists it). The order
// matters: where several contracts register the same namespace and XML
// name, a lookup by them answers the class of the contract registered first.
//
// registerAll() and unregisterAll() are the module's load and unload steps;
// the library-start code runs them with the other unit initialisations.
#include <span>
#include <string_view>

#include "platform/soap/registries.h"

namespace quelm::service_contracts {

// One unit of the load order. A slot whose contract is not built yet has only
// its name.
struct ContractUnit {
    std::string_view unitName;
    // The scope of the unit's descriptors; null when it registers nothing.
    const soap::ContractScope* scope = nullptr;
    // Registers the contract (null: nothing to register yet).
    void (*registerContract)(soap::Registries&) = nullptr;
    // Load-time state of the unit besides its registrations (the bank
    // collection maps), built at load and freed at unload; null: none.
    void (*initialize)() = nullptr;
    void (*finalize)() = nullptr;
};

// The units in load order.
std::span<const ContractUnit> contractUnits();

// Runs every unit's registration, in load order, into the given registries
// (no load counter, no other load-time state): lets tests and tools watch the
// whole sequence on registries of their own.
void registerContracts(soap::Registries& registries);

// Module load: the first call registers every contract in the process
// registries and initializes the units, in load order; further calls only
// count (each must be matched by an unregisterAll()).
void registerAll();

// Module unload: the call matching the first registerAll() finalizes the
// units in reverse order and removes every interface and type of the
// module's contracts from the process registries (the registries outlive
// the module, and its descriptors go away with it). Unmatched calls do
// nothing.
void unregisterAll();

// True between the first registerAll() and the matching unregisterAll().
bool contractsRegistered();

}  // namespace quelm::service_contracts
