// The invocation registry's operations and lookups: first registration wins,
// repeated method and parameter registrations, case-insensitive names, SOAP
// action patterns, invoke options, unknown interfaces, scopes and the journal.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/soap/registries.h"

namespace {

namespace soap = quelm::soap;
using soap::InvokeOption;

// Checks the registry that keeps, per interface descriptor, the namespace, options, SOAP action
// pattern and the data of methods and parameters. An interface is known by the address of its
// descriptor, which also points to the scope it is removed with. registerInterface has to come
// first, since the other register calls change nothing for an interface not yet known; the lookups
// then read back what was stored. An attached journal takes down the calls themselves, also those
// without effect. Each test builds its own registry, so no registration passes from one test to
// the next.
constexpr soap::ContractScope kScopeA{"UnitA"};
constexpr soap::ContractScope kScopeB{"UnitB"};
constexpr soap::InterfaceInfo kCargas{"ICargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}", &kScopeA, {}};
constexpr soap::InterfaceInfo kOther{"IOther", "", &kScopeB, {}};
constexpr soap::InterfaceInfo kNeverRegistered{"INever", "", &kScopeA, {}};

const std::string kNs = "http://tempuri.org/";

TEST(InvocationRegistry, InterfaceKeepsItsFirstRegistration) {
    soap::InvocationRegistry registry;
    registry.registerInterface(kCargas, kNs, "utf-8");
    // Differs in both namespace and encoding, so a repeat that overwrote either one would show
    // below.
    registry.registerInterface(kCargas, "urn:other", "ISO-8859-1");
    auto entry = registry.interfaceEntry(kCargas);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->nameSpace, kNs);
    EXPECT_EQ(entry->wsdlEncoding, "utf-8");
    EXPECT_EQ(entry->options, (soap::InvokeOptions{InvokeOption::ioHasNamespace}));
    EXPECT_EQ(registry.interfaces(), (std::vector<const soap::InterfaceInfo*>{&kCargas}));
}

TEST(InvocationRegistry, BindingGivesActionsAndOptions) {
    soap::InvocationRegistry registry;
    registry.registerInterface(kCargas, kNs, "utf-8");
    registry.registerDefaultSOAPAction(kCargas, kNs + "ICargas/%operationName%");
    // Adds to the option set instead of replacing it: the flags set by the two calls before it are
    // still there in the check that follows.
    registry.registerInvokeOptions(kCargas, InvokeOption::ioDocument);
    EXPECT_EQ(registry.interfaceEntry(kCargas)->options,
              (soap::InvokeOptions{InvokeOption::ioDocument, InvokeOption::ioHasDefaultSOAPAction,
                                   InvokeOption::ioHasNamespace}));
    // The operation name takes the place of %operationName% and the rest of the pattern is kept as
    // registered.
    EXPECT_EQ(registry.soapAction(kCargas, "RecebimentoBooking"), kNs + "ICargas/RecebimentoBooking");

    // An empty pattern is a registration too: every action is empty.
    registry.registerInterface(kOther, "urn:x", "");
    registry.registerDefaultSOAPAction(kOther, "");
    // The flag, not the text of the pattern, tells an empty pattern from none at all.
    EXPECT_TRUE(registry.interfaceEntry(kOther)->options.has(InvokeOption::ioHasDefaultSOAPAction));
    EXPECT_FALSE(registry.interfaceEntry(kOther)->options.has(InvokeOption::ioDocument));
    EXPECT_EQ(registry.soapAction(kOther, "execute"), "");

    // Unlike registerInterface, a later default action replaces the earlier one. The placeholder
    // occurs twice and both are filled, so "op" gives "urn:x#op/op".
    registry.registerDefaultSOAPAction(kOther, "urn:x#%operationName%/%operationName%");
    EXPECT_EQ(registry.soapAction(kOther, "op"), "urn:x#op/op");
}

TEST(InvocationRegistry, OperationsOnAnUnregisteredInterfaceDoNothing) {
    soap::RegistryJournal journal;
    soap::InvocationRegistry registry;
    registry.setJournal(&journal);
    registry.registerDefaultSOAPAction(kNeverRegistered, "a");
    registry.registerInvokeOptions(kNeverRegistered, InvokeOption::ioDocument);
    registry.registerMethodInfo(kNeverRegistered, "Op", "", "[ReturnName=\"OpResult\"]", 5);
    registry.registerParamInfo(kNeverRegistered, "Op", "p", "", "", 4);
    EXPECT_FALSE(registry.interfaceEntry(kNeverRegistered));
    EXPECT_FALSE(registry.soapAction(kNeverRegistered, "Op"));
    EXPECT_FALSE(registry.methodEntry(kNeverRegistered, "Op"));
    EXPECT_TRUE(registry.interfaces().empty());
    // One record for each of the four register calls; the lookups in between leave no trace.
    EXPECT_EQ(journal.size(), 4u);  // the calls were made all the same
}

TEST(InvocationRegistry, MethodInfoIsKeyedByNameWithoutRegardToCase) {
    soap::InvocationRegistry registry;
    registry.registerInterface(kCargas, kNs, "utf-8");
    registry.registerMethodInfo(kCargas, "GerarEncaixeRetira", "", "[ReturnName=\"GerarEncaixeRetiraResult\"]", 5);
    registry.registerParamInfo(kCargas, "GerarEncaixeRetira", "carregamentoIntegracao", "", "[Namespace=\"a\"]", 4);
    // A repeat under another spelling replaces the data and keeps the parameters.
    registry.registerMethodInfo(kCargas, "GERARENCAIXERETIRA", "ext", "[ReturnName=\"R\"]", 9);

    auto method = registry.methodEntry(kCargas, "gerarencaixeretira");
    ASSERT_TRUE(method);
    // The entry keeps the spelling of its first registration, though the repeat and the lookup
    // each used another.
    EXPECT_EQ(method->internalName, "GerarEncaixeRetira");
    EXPECT_TRUE(method->hasMethodInfo);
    EXPECT_EQ(method->externalName, "ext");
    EXPECT_EQ(method->returnName, "[ReturnName=\"R\"]");
    // Method flags are replaced, not combined: 5 and 9 joined bit by bit would give 13.
    EXPECT_EQ(method->returnFlags, 9);
    ASSERT_EQ(method->parameters.size(), 1u);
    EXPECT_EQ(registry.interfaceEntry(kCargas)->methods.size(), 1u);
}

TEST(InvocationRegistry, RepeatedParamInfoReplacesNamesAndAddsFlags) {
    soap::InvocationRegistry registry;
    registry.registerInterface(kCargas, kNs, "utf-8");
    // Parameter data for an operation without method info creates its entry.
    registry.registerParamInfo(kCargas, "AverbarCarga", "forma", "", "[Namespace=\"enum\"]", 0);
    registry.registerParamInfo(kCargas, "AverbarCarga", "numeroBooking", "", "", 4);
    // Both names match without regard to case, so this changes the existing "forma" instead of
    // adding a third parameter.
    registry.registerParamInfo(kCargas, "averbarcarga", "FORMA", "wire", "[Namespace=\"other\"]", 8);
    // Empty strings count as data here: they clear "wire" and the namespace option set by the call
    // before.
    registry.registerParamInfo(kCargas, "AverbarCarga", "forma", "", "", 1);

    auto method = registry.methodEntry(kCargas, "AverbarCarga");
    ASSERT_TRUE(method);
    // An entry created by parameter data alone is marked as such, so it can be told from an
    // operation with registered method info.
    EXPECT_FALSE(method->hasMethodInfo);
    // Four calls leave two parameters, in the order in which their names first came.
    ASSERT_EQ(method->parameters.size(), 2u);
    EXPECT_EQ(method->parameters[0].internalName, "forma");
    EXPECT_EQ(method->parameters[1].internalName, "numeroBooking");
    auto forma = registry.paramEntry(kCargas, "AVERBARCARGA", "Forma");
    ASSERT_TRUE(forma);
    EXPECT_EQ(forma->externalName, "");
    EXPECT_EQ(forma->options, "");
    // The flags of the three calls for this parameter add up bit by bit: 0, then 8, then 1 give
    // 0x9.
    EXPECT_EQ(forma->flags, 0x9);
    EXPECT_FALSE(registry.paramEntry(kCargas, "AverbarCarga", "codigoBooking"));
}

TEST(InvocationRegistry, UnregisterScopeRemovesOnlyThatScope) {
    soap::InvocationRegistry registry;
    registry.registerInterface(kCargas, kNs, "utf-8");
    registry.registerInterface(kOther, "urn:x", "");
    // Takes out kCargas, whose descriptor points to kScopeA; kOther belongs to kScopeB and stays.
    registry.unregisterScope(kScopeA);
    EXPECT_EQ(registry.interfaces(), (std::vector<const soap::InterfaceInfo*>{&kOther}));
    // The first registration wins only while it is there. After the removal nothing is left of
    // kNs, so the new namespace is taken.
    registry.registerInterface(kCargas, "urn:again", "utf-8");  // may be registered anew
    EXPECT_EQ(registry.interfaceEntry(kCargas)->nameSpace, "urn:again");
}

TEST(InvocationRegistry, JournalRecordsEachCallWithItsArguments) {
    soap::RegistryJournal journal;
    soap::Registries registries;
    // Attaching through the group reaches its invocation registry, so the calls below need no
    // setJournal of their own.
    registries.attachJournal(&journal);
    registries.invocation.registerInterface(kCargas, kNs, "utf-8");
    registries.invocation.registerInvokeOptions(kCargas, InvokeOption::ioDocument);
    registries.invocation.registerMethodInfo(kCargas, "Op", "", "[ReturnName=\"OpResult\"]", 5);
    registries.invocation.registerParamInfo(kCargas, "Op", "OpResult", "", "[Namespace=\"z\"]", 4);
    const auto calls = journal.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].operation, soap::RegistryOperation::RegisterInterface);
    EXPECT_EQ(calls[0].descriptor, &kCargas);
    EXPECT_EQ(calls[0].subject, "ICargas");
    // The last two strings stand for arguments the call left out; the journal writes them as empty
    // text.
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{kNs, "utf-8", "", ""}));
    EXPECT_EQ(calls[1].arguments, (std::vector<std::string>{"ioDocument"}));
    // Arguments are kept as text, so the flags 5 appear as "5".
    EXPECT_EQ(calls[2].arguments, (std::vector<std::string>{"Op", "", "[ReturnName=\"OpResult\"]", "5"}));
    EXPECT_EQ(calls[3].arguments, (std::vector<std::string>{"Op", "OpResult", "", "[Namespace=\"z\"]", "4"}));
    EXPECT_EQ(soap::registryOperationName(calls[3].operation), "RegisterParamInfo");
    registries.attachJournal(nullptr);
    registries.invocation.registerInterface(kOther, "", "");
    // The registration made after detaching is not recorded, and the earlier records stay in the
    // journal.
    EXPECT_EQ(journal.size(), 4u);
}

TEST(InvocationRegistry, ConcurrentRegistrationsAllLand) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 50;
    // The 200 descriptors have equal contents and differ only by address, so the registry must
    // tell them apart by address. The vector gets its full size at once, because growing it later
    // could move the elements and leave registered pointers dangling.
    static std::vector<soap::InterfaceInfo> infos(kThreads * kPerThread, soap::InterfaceInfo{"I", "", &kScopeA, {}});
    soap::InvocationRegistry registry;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Each thread has its own slice, for example thread 2 takes 100 to 149, so the
                // threads share the registry but no descriptor.
                const auto& info = infos[t * kPerThread + i];
                registry.registerInterface(info, "urn:t", "utf-8");
                // Needs the registerInterface call just before it in the same thread; without it
                // the parameter would be dropped.
                registry.registerParamInfo(info, "Op", "p", "", "", 1u << (i % 4));
            }
        });
    // All threads must be done before the registry is read, and a std::thread destroyed while
    // still joinable ends the program.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(registry.interfaces().size(), infos.size());
    for (const auto& info : infos) ASSERT_TRUE(registry.paramEntry(info, "op", "P"));
}

}  // namespace
