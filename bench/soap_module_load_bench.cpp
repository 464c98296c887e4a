// Module load time spent on the SOAP contract registrations.
//
// BM_ContractRegistration registers every contract of the load sequence into
// fresh registries (and frees them); its counter ratio_vs_raw compares that
// with the raw baseline measured in the same run: appending the same calls'
// texts to a plain vector, with no lock, no index and no rules. The
// registries keep a contract's static tables until they are first asked:
// BM_ContractRegistrationAndFirstLookup adds that first question, which
// builds every entry.
// BM_ModuleUnloadAndLoad runs the module's real unload and load steps on the
// process registries (registrations plus the bank-collection maps).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/soap/registries.h"
#include "service_contracts/registration/contract_registration.h"

namespace {

namespace soap = quelm::soap;
namespace contracts = quelm::service_contracts;

std::vector<soap::RegistryCall> recordedCalls() {
    soap::RegistryJournal journal;
    soap::Registries registries;
    registries.attachJournal(&journal);
    contracts::registerContracts(registries);
    registries.attachJournal(nullptr);
    return journal.calls();
}

struct RawEntry {
    const void* key;
    std::vector<std::string> texts;
};

double rawBaselineSeconds(const std::vector<soap::RegistryCall>& calls, benchmark::IterationCount iterations) {
    const auto start = std::chrono::steady_clock::now();
    for (benchmark::IterationCount i = 0; i < iterations; ++i) {
        std::vector<RawEntry> table;
        for (const auto& call : calls) table.push_back({call.descriptor, call.arguments});
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ContractRegistration(benchmark::State& state) {
    const auto calls = recordedCalls();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        soap::Registries registries;
        contracts::registerContracts(registries);
        benchmark::DoNotOptimize(&registries);
    }
    const double loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rawSeconds = rawBaselineSeconds(calls, state.iterations());
    state.counters["registry_calls"] = static_cast<double>(calls.size());
    state.counters["ratio_vs_raw"] = rawSeconds > 0 ? loadSeconds / rawSeconds : 0;
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(calls.size()));
}
BENCHMARK(BM_ContractRegistration);

void BM_ContractRegistrationAndFirstLookup(benchmark::State& state) {
    for (auto _ : state) {
        soap::Registries registries;
        contracts::registerContracts(registries);
        benchmark::DoNotOptimize(registries.types.size() + registries.invocation.interfaces().size());
    }
}
BENCHMARK(BM_ContractRegistrationAndFirstLookup);

void BM_ModuleUnloadAndLoad(benchmark::State& state) {
    for (auto _ : state) {
        contracts::unregisterAll();
        contracts::registerAll();
    }
    const soap::Registries& process = soap::processRegistries();
    state.counters["registrations"] =
        static_cast<double>(process.types.size() + process.invocation.interfaces().size());
}
BENCHMARK(BM_ModuleUnloadAndLoad);

}  // namespace

BENCHMARK_MAIN();
