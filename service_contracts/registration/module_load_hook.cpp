// Runs the contract registration when the module library is loaded and
// removes it when the library is unloaded. The library-start code takes this
// over (calling registerAll()/unregisterAll() itself) once it exists; the
// load counter keeps a call from both sides harmless.
#include "service_contracts/registration/contract_registration.h"

namespace {

struct ContractRegistrationHook {
    ContractRegistrationHook() { quelm::service_contracts::registerAll(); }
    ~ContractRegistrationHook() { quelm::service_contracts::unregisterAll(); }
    ContractRegistrationHook(const ContractRegistrationHook&) = delete;
    ContractRegistrationHook& operator=(const ContractRegistrationHook&) = delete;
};

const ContractRegistrationHook gContractRegistrationHook;

}  // namespace
