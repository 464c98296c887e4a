// The module's contract registration: the fixed load order, load and unload,
// and a walk over every registered contract checking what the kit promises
// (presence flags, owned trees, item names, every type an operation names
// registered).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/contract_journal_check.h"
#include "support/registry_snapshot.h"
#include "platform/soap/registries.h"
#include "service_contracts/partners/bank_collection_field_maps.h"
#include "service_contracts/registration/contract_registration.h"

namespace {

namespace soap = quelm::soap;
namespace contracts = quelm::service_contracts;
namespace maps = quelm::service_contracts::partners::UDeDadosParaJSON;

std::vector<std::string> unitNames() {
    std::vector<std::string> names;
    for (const auto& unit : contracts::contractUnits()) names.emplace_back(unit.unitName);
    return names;
}

std::set<const soap::ContractScope*> moduleScopes() {
    std::set<const soap::ContractScope*> scopes;
    for (const auto& unit : contracts::contractUnits())
        if (unit.scope) scopes.insert(unit.scope);
    return scopes;
}

std::size_t registrationsOfModule(const soap::Registries& registries) {
    const auto scopes = moduleScopes();
    std::size_t count = 0;
    for (const auto* info : registries.invocation.interfaces()) count += scopes.count(info->scope);
    for (const auto& entry : registries.types.entries()) count += scopes.count(entry.info->scope);
    return count;
}

TEST(ContractRegistration, UnitsFollowTheFixedLoadOrder) {
    // Cargo first, then the partner contracts in the layout order.
    EXPECT_EQ(unitNames(), (std::vector<std::string>{
                               "WSCargas", "WSNFe", "WSCTe", "WSMDFe", "WSIntegracaoRavex", "ApisulLog",
                               "WSIntegracaoSafeTrace", "InvoiceCareServices1", "WS_PamCard", "U_RoterizacaoVisilogWS",
                               "WS_CEP", "WS_MDE", "U_AverbacaoSeguroATM", "UDeDadosParaJSON"}));
    for (const auto& unit : contracts::contractUnits()) {
        SCOPED_TRACE(unit.unitName);
        EXPECT_EQ(unit.scope != nullptr, unit.registerContract != nullptr);
        if (unit.scope) {
            EXPECT_EQ(unit.scope->unitName, unit.unitName);
        }
        EXPECT_EQ(unit.initialize != nullptr, unit.finalize != nullptr);
    }
}

TEST(ContractRegistration, TheSequenceRegistersUnitAfterUnit) {
    soap::RegistryJournal journal;
    soap::Registries registries;
    registries.attachJournal(&journal);
    contracts::registerContracts(registries);
    registries.attachJournal(nullptr);

    // The unit of each call, runs collapsed: every unit appears once, in order.
    std::vector<std::string> order;
    for (const auto& call : journal.calls()) {
        const soap::ContractScope* scope =
            call.operation <= soap::RegistryOperation::RegisterParamInfo
                ? static_cast<const soap::InterfaceInfo*>(call.descriptor)->scope
                : static_cast<const soap::TypeInfo*>(call.descriptor)->scope;
        ASSERT_NE(scope, nullptr);
        if (order.empty() || order.back() != scope->unitName) order.emplace_back(scope->unitName);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"WSCargas", "WSNFe", "WSCTe", "WSMDFe", "WSIntegracaoRavex", "ApisulLog", "WSIntegracaoSafeTrace",
                                               "InvoiceCareServices1", "WS_PamCard", "U_RoterizacaoVisilogWS",
                                               "WS_CEP", "WS_MDE", "U_AverbacaoSeguroATM"}));
    // Cargo: 3 binding, 101 method and 187 parameter entries, 468 classes,
    // 180 arrays and enumerations, 117 item names. Load invoice: 119
    // interface calls, 174 classes, 80 arrays and enumerations, 32 item
    // names. Transport document: 155 interface calls, 238 classes, 111 arrays
    // and enumerations, 53 item names. Cargo manifest: 42 interface calls, 94 classes, 49 arrays and
    // enumerations, 21 item names. Tracking: 7 binding calls,
    // 51 types, 6 item names. Risk: 3 binding, 12 method and 23 parameter
    // entries, 107 types, 29 item names.
    EXPECT_EQ(journal.size(), 1056u + 405u + 557u + 206u + 64u + 174u + 21u + 10u);
    EXPECT_EQ(registries.invocation.interfaces().size(), 10u + 5u);
    EXPECT_EQ(registries.types.size(), 648u + 254u + 349u + 143u + 51u + 107u + 9u);
}

TEST(ContractRegistration, ModuleLoadRegisteredEverythingOnce) {
    ASSERT_TRUE(contracts::contractsRegistered());
    soap::Registries& process = soap::processRegistries();
    soap::Registries fresh;
    contracts::registerContracts(fresh);
    EXPECT_EQ(registrationsOfModule(process), registrationsOfModule(fresh));
    EXPECT_NE(maps::MapaTitulo(), nullptr);

    // A second load only counts; its matching unload leaves everything in place.
    soap::RegistryJournal journal;
    process.attachJournal(&journal);
    contracts::registerAll();
    contracts::unregisterAll();
    process.attachJournal(nullptr);
    EXPECT_EQ(journal.size(), 0u);
    EXPECT_TRUE(contracts::contractsRegistered());
    EXPECT_EQ(registrationsOfModule(process), registrationsOfModule(fresh));
}

TEST(ContractRegistration, UnloadRemovesTheModulesRegistrationsAndLoadRestoresThem) {
    soap::Registries& process = soap::processRegistries();
    const std::size_t loaded = registrationsOfModule(process);
    ASSERT_GT(loaded, 0u);

    contracts::unregisterAll();
    EXPECT_FALSE(contracts::contractsRegistered());
    EXPECT_EQ(registrationsOfModule(process), 0u);
    EXPECT_EQ(maps::MapaTitulo(), nullptr);
    EXPECT_EQ(maps::MapaConvenio(), nullptr);
    contracts::unregisterAll();  // unmatched: nothing happens
    EXPECT_FALSE(contracts::contractsRegistered());

    contracts::registerAll();  // back to the state the module's load left
    EXPECT_TRUE(contracts::contractsRegistered());
    EXPECT_EQ(registrationsOfModule(process), loaded);
    ASSERT_NE(maps::MapaTitulo(), nullptr);
    EXPECT_EQ(maps::MapaTitulo()->count(), 58u);
}

// The contracts register their static tables and services as they are and
// the registries build them on the first question; the same registrations
// made one call at a time (a journal attached) must give the same answers,
// also when contracts leave before anyone asked, or after a first question
// halfway through the load.
TEST(ContractRegistration, RegistrationsKeptForTheFirstLookupAnswerAsTheCallsOneByOne) {
    const auto scopeOf = [](std::string_view unitName) {
        for (const auto& unit : contracts::contractUnits())
            if (unit.unitName == unitName) return unit.scope;
        return static_cast<const soap::ContractScope*>(nullptr);
    };
    std::vector<const soap::ContractScope*> everyScope;
    for (const auto& unit : contracts::contractUnits())
        if (unit.scope) everyScope.insert(everyScope.begin(), unit.scope);  // reverse load order, as at unload
    const struct {
        const char* name;
        std::vector<const soap::ContractScope*> leaving;
        bool askedHalfway;
    } cases[] = {
        {"all stay", {}, false},
        {"all stay, asked halfway", {}, true},
        {"the first leaves", {scopeOf("WSCargas")}, false},
        {"one in the middle leaves", {scopeOf("WSCTe")}, false},
        {"one in the middle leaves after a question", {scopeOf("WSMDFe")}, true},
        {"the last two with registrations of their own leave", {scopeOf("WS_MDE"), scopeOf("WS_CEP")}, false},
        {"all leave", everyScope, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        soap::RegistryJournal journal;
        soap::Registries oneByOne;
        oneByOne.attachJournal(&journal);
        contracts::registerContracts(oneByOne);
        oneByOne.attachJournal(nullptr);
        oneByOne.unregisterScopes(c.leaving);

        soap::Registries kept;
        std::size_t unitsRegistered = 0;
        for (const auto& unit : contracts::contractUnits()) {
            if (!unit.registerContract) continue;
            unit.registerContract(kept);
            if (c.askedHalfway && ++unitsRegistered == 2) {
                EXPECT_GT(kept.types.size(), 0u);
            }
        }
        kept.unregisterScopes(c.leaving);

        const auto expectedTypes = quelm::testing_support::typeRegistrySnapshot(oneByOne.types);
        const auto expectedInterfaces = quelm::testing_support::invocationRegistrySnapshot(oneByOne.invocation);
        EXPECT_EQ(quelm::testing_support::typeRegistrySnapshot(kept.types), expectedTypes);
        EXPECT_EQ(quelm::testing_support::invocationRegistrySnapshot(kept.invocation), expectedInterfaces);
        if (c.leaving.size() == everyScope.size()) {
            EXPECT_EQ(kept.types.size(), 0u);
            EXPECT_TRUE(kept.invocation.interfaces().empty());
        } else {
            EXPECT_GT(expectedTypes.size(), 1000u);
            EXPECT_GT(expectedInterfaces.size(), 100u);
        }
    }
}

// Fills every owned slot of `object` one level deep (arrays: two objects and
// a nil slot) and checks each filled property is then stored.
void fillOwnedSlots(soap::Remotable& object) {
    for (const soap::PropertyInfo* property : soap::publishedProperties(object.remotableClass())) {
        SCOPED_TRACE(property->name);
        if (property->kind == soap::PropertyKind::Object) {
            const auto& type = static_cast<const soap::ClassInfo&>(property->type());
            EXPECT_EQ(property->putObject(object, type.create()), nullptr);
            EXPECT_TRUE(property->isStored(object));
        } else if (property->kind == soap::PropertyKind::ObjectArray) {
            const auto& array = static_cast<const soap::ArrayInfo&>(property->type());
            const auto& element = static_cast<const soap::ClassInfo&>(array.element());
            std::vector<std::unique_ptr<soap::Remotable>> items;
            items.push_back(element.create());
            items.push_back(nullptr);
            items.push_back(element.create());
            EXPECT_TRUE(property->putObjects(object, std::move(items)).empty());
            EXPECT_TRUE(property->isStored(object));
        }
    }
}

TEST(ContractRegistration, EveryRegisteredContractHoldsTogether) {
    for (const auto& unit : contracts::contractUnits()) {
        if (!unit.registerContract) continue;
        SCOPED_TRACE(unit.unitName);
        soap::RegistryJournal journal;
        soap::Registries registries;
        registries.attachJournal(&journal);
        unit.registerContract(registries);
        registries.attachJournal(nullptr);
        quelm::testing_support::expectContractJournalOrder(journal.calls(), registries.invocation.interfaces());

        std::set<const soap::TypeInfo*> registered;
        for (const auto& entry : registries.types.entries()) {
            EXPECT_EQ(entry.info->scope, unit.scope);
            registered.insert(entry.info);
        }
        for (const auto& entry : registries.types.entries()) {
            if (entry.info->kind != soap::TypeKind::Class) continue;
            const auto& cls = static_cast<const soap::ClassInfo&>(*entry.info);
            SCOPED_TRACE(cls.name);
            // A new object stores only its properties without presence flag;
            // a filled one frees its whole tree (checked under the sanitizers).
            auto object = cls.create();
            for (const soap::PropertyInfo* property : soap::publishedProperties(cls))
                EXPECT_EQ(property->isStored(*object), !property->hasPresenceFlag()) << property->name;
            fillOwnedSlots(*object);
            object.reset();

            // Every array property naming its items has its item-name entry, in order.
            std::vector<std::string> expected, actual;
            for (const soap::PropertyInfo& property : cls.properties)
                if ((property.kind == soap::PropertyKind::ObjectArray ||
                     property.kind == soap::PropertyKind::ValueArray) &&
                    !property.itemName.empty())
                    expected.push_back(std::string(property.name) + "=[ArrayItemName=\"" +
                                       std::string(property.itemName) + "\"]");
            for (const auto& name : registries.types.externalPropNames(cls))
                actual.push_back(name.internalName + "=" + name.externalName);
            EXPECT_EQ(actual, expected);
            // Every class a property names is registered too.
            for (const soap::PropertyInfo* property : soap::publishedProperties(cls)) {
                const soap::TypeInfo& type = property->type();
                if (type.scope) {
                    EXPECT_TRUE(registered.count(&type)) << property->name << ": " << type.name;
                }
            }
        }
        // Every contract type an operation takes or returns is registered.
        for (const soap::InterfaceInfo* info : registries.invocation.interfaces()) {
            EXPECT_EQ(info->scope, unit.scope);
            EXPECT_FALSE(info->operations.empty());
            for (const auto& operation : info->operations) {
                for (const auto& parameter : operation.parameters) {
                    if (parameter.type().scope) {
                        EXPECT_TRUE(registered.count(&parameter.type())) << parameter.name;
                    }
                }
                if (operation.result && operation.result().scope) {
                    EXPECT_TRUE(registered.count(&operation.result())) << operation.name;
                }
            }
        }
    }
}

}  // namespace
