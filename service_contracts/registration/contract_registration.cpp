/*
 * Keeps one ordered table of contract units and drives the process-wide registries from it. The
 * first registerAll walks the table forward, registering and initializing, and the last matching
 * unregisterAll walks it backward, finalizing units and then dropping their scopes together. A
 * load count under a mutex decides which call does the work. registerContracts runs only the
 * registration step, on registries the caller supplies, and leaves the count alone.
 */
#include "service_contracts/registration/contract_registration.h"

#include <mutex>
#include <ranges>
#include <vector>

#include "service_contracts/cargo/cargo_contract.h"
#include "service_contracts/partners/electronic_invoice_contract.h"
#include "service_contracts/partners/load_invoice_contract.h"
#include "service_contracts/partners/transport_document_contract.h"
#include "service_contracts/partners/cargo_insurance_endorsement_contract.h"
#include "service_contracts/partners/cargo_manifest_contract.h"
#include "service_contracts/partners/bank_collection_field_maps.h"
#include "service_contracts/partners/route_planning_contract.h"
#include "service_contracts/partners/postal_code_contract.h"
#include "service_contracts/partners/meat_traceability_contract.h"
#include "service_contracts/partners/received_invoice_contract.h"
#include "service_contracts/partners/freight_payment_contract.h"
#include "service_contracts/tracking/trip_risk_contract.h"
#include "service_contracts/tracking/vehicle_tracking_contract.h"

namespace quelm::service_contracts {

namespace {

namespace cargo = service_contracts::cargo;
namespace partners = service_contracts::partners;
namespace tracking = service_contracts::tracking;

// The scope and the registration function are template arguments, so both must be objects known at
// compile time with static storage. The unit can then keep the scope's address without owning it.
template <const soap::ContractScope& scope, void (*registration)(soap::Registries&)>
constexpr ContractUnit contract(std::string_view unitName) {
    return {unitName, &scope, registration, nullptr, nullptr};
}

// Slots whose contracts arrive with later work keep their place in the order.
constexpr ContractUnit pending(std::string_view unitName) { return {unitName}; }

// The load order. A pending slot is filled when its contract is built. The
// load-invoice interface (INFe) declares no interface identifier: its
// descriptor keeps the identifier empty, as InterfaceInfo allows, and nothing
// keys on it.
constexpr ContractUnit kUnits[] = {
    contract<cargo::WSCargas::kContractScope, &cargo::WSCargas::registerContract>("WSCargas"),  // always first
    contract<partners::WSNFe::kContractScope, &partners::WSNFe::registerContract>("WSNFe"),
    contract<partners::WSCTe::kContractScope, &partners::WSCTe::registerContract>("WSCTe"),
    contract<partners::WSMDFe::kContractScope, &partners::WSMDFe::registerContract>("WSMDFe"),
    contract<tracking::WSIntegracaoRavex::kContractScope, &tracking::WSIntegracaoRavex::registerContract>(
        "WSIntegracaoRavex"),
    contract<tracking::ApisulLog::kContractScope, &tracking::ApisulLog::registerContract>("ApisulLog"),
    contract<partners::WSIntegracaoSafeTrace::kContractScope, &partners::WSIntegracaoSafeTrace::registerContract>(
        "WSIntegracaoSafeTrace"),
    contract<partners::InvoiceCareServices1::kContractScope, &partners::InvoiceCareServices1::registerContract>(
        "InvoiceCareServices1"),
    contract<partners::WS_PamCard::kContractScope, &partners::WS_PamCard::registerContract>("WS_PamCard"),
    contract<partners::U_RoterizacaoVisilogWS::kContractScope, &partners::U_RoterizacaoVisilogWS::registerContract>(
        "U_RoterizacaoVisilogWS"),
    contract<partners::WS_CEP::kContractScope, &partners::WS_CEP::registerContract>("WS_CEP"),
    contract<partners::WS_MDE::kContractScope, &partners::WS_MDE::registerContract>("WS_MDE"),
    contract<partners::U_AverbacaoSeguroATM::kContractScope, &partners::U_AverbacaoSeguroATM::registerContract>(
        "U_AverbacaoSeguroATM"),
    {"UDeDadosParaJSON", nullptr, nullptr, &partners::UDeDadosParaJSON::buildMaps,
     &partners::UDeDadosParaJSON::freeMaps},
};

// Held through the whole load or unload, so a concurrent caller waits and cannot see a half-filled
// state. It is not recursive: a registration function or hook must not call registerAll,
// unregisterAll or contractsRegistered.
std::mutex gLoadMutex;
int gLoadCount = 0;

}  // namespace

// The span covers static data and never dangles. Callers must test the pointers, since
// UDeDadosParaJSON has neither a scope nor a registration function.
std::span<const ContractUnit> contractUnits() { return kUnits; }

// Takes no lock and runs no initialize hook, so contractsRegistered does not change after this
// call.
void registerContracts(soap::Registries& registries) {
    for (const ContractUnit& unit : kUnits)
        if (unit.registerContract) unit.registerContract(registries);
}

void registerAll() {
    std::lock_guard lock(gLoadMutex);
    // Tests the old value: the first call sees 0 and loads, while a second sees 1, leaves the
    // count at 2 and returns.
    if (gLoadCount++ > 0) return;
    soap::Registries& registries = soap::processRegistries();
    for (const ContractUnit& unit : kUnits) {
        if (unit.registerContract) unit.registerContract(registries);
        if (unit.initialize) unit.initialize();
    }
}

void unregisterAll() {
    std::lock_guard lock(gLoadMutex);
    // At zero the decrement is skipped, so an unmatched call cannot drive the count negative. With
    // a count of 2, the first call leaves 1 and returns, and the second reaches 0 and unloads.
    if (gLoadCount == 0 || --gLoadCount > 0) return;
    std::vector<const soap::ContractScope*> scopes;
    // Reverse of the load order: UDeDadosParaJSON frees its maps first and WSCargas comes last.
    for (const ContractUnit& unit : kUnits | std::views::reverse) {
        if (unit.finalize) unit.finalize();
        if (unit.scope) scopes.push_back(unit.scope);
    }
    // All at once: their entries leave the registries together.
    soap::processRegistries().unregisterScopes(scopes);
}

// The answer holds only for the moment of the call, since another thread may load or unload once
// the lock is released.
bool contractsRegistered() {
    std::lock_guard lock(gLoadMutex);
    return gLoadCount > 0;
}

}  // namespace quelm::service_contracts
