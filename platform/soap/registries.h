#pragma once
// Registries: the two registries of the SOAP runtime, side by side. The
// process has one pair (processRegistries()); tests and tools may make their
// own pairs to watch a contract register itself.
#include "platform/soap/invocation_registry.h"
#include "platform/soap/registry_journal.h"
#include "platform/soap/remotable_type_registry.h"

namespace quelm::soap {

struct Registries {
    InvocationRegistry invocation;
    RemotableTypeRegistry types;

    // Attaches one journal to both registries (null detaches).
    void attachJournal(RegistryJournal* journal) {
        invocation.setJournal(journal);
        types.setJournal(journal);
    }
    // Removes every interface and type of the scope from both registries.
    void unregisterScope(const ContractScope& scope) {
        invocation.unregisterScope(scope);
        types.unregisterScope(scope);
    }
    // The same for several scopes at once (a module's contracts at unload).
    void unregisterScopes(std::span<const ContractScope* const> scopes) {
        invocation.unregisterScopes(scopes);
        types.unregisterScopes(scopes);
    }
};

// The process-wide registries (created on first use, shared by the host and
// the module through the platform library).
Registries& processRegistries();

}  // namespace quelm::soap
