#pragma once
// The order every contract's registration follows, checked on its journal:
// the binding of each interface first (RegisterInterface, then its SOAP
// action and invoke options); then per operation, in declaration order, its
// method entry, its parameters' entries in parameter order and its return
// element last; then the types: each registered once, each element class
// after its type class, each class's item names directly after the class
// and in property order.
#include <cstddef>
#include <map>
#include <vector>

#include "platform/soap/interface_info.h"
#include "platform/soap/registries.h"
#include "platform/soap/registry_journal.h"

namespace quelm::testing_support {

// One contract registered into registries of its own, its calls journaled.
struct JournaledContract {
    soap::RegistryJournal journal;
    soap::Registries registries;

    explicit JournaledContract(void (*registerContract)(soap::Registries&)) {
        registries.attachJournal(&journal);
        registerContract(registries);
        registries.attachJournal(nullptr);
    }
};

// How many calls of each registry operation the journal holds.
std::map<soap::RegistryOperation, std::size_t> callCounts(const std::vector<soap::RegistryCall>& calls);

// Adds a test failure for every departure from that order. `interfaces` are
// the contract's interfaces in registration order.
void expectContractJournalOrder(const std::vector<soap::RegistryCall>& calls,
                                const std::vector<const soap::InterfaceInfo*>& interfaces);

}  // namespace quelm::testing_support
