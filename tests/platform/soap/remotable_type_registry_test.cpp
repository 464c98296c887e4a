// The remotable-type registry: XML names and namespaces by descriptor, first
// registration wins, equally named classes of two contracts, item names and
// unregistering a contract's scope.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/soap/data_contract.h"
#include "platform/soap/namespaces.h"
#include "platform/soap/option_strings.h"
#include "platform/soap/registries.h"
#include "platform/soap/type_of.h"
#include "platform/soap/type_registration.h"
#include "support/registry_snapshot.h"

namespace contract_a {
namespace soap = quelm::soap;
// Checks the registry that ties type descriptors to XML names and namespaces, in both directions.
// Two small contracts, each with its own scope, declare classes of the same name, so the tests can
// tell identity by descriptor from identity by name. Types are registered by single calls or by
// static tables, then looked up by type or by name, and leave again with their contract's scope.
// The order of registration matters throughout: the earliest entry still present answers a lookup,
// and a class must be known before item names can be added to it.
QUELM_SOAP_CONTRACT_SCOPE("ContractA")
class Pessoa2;
// The field list below uses the array types and the array is made of Pessoa2, so the class is
// declared ahead and the array macros come before its definition.
QUELM_SOAP_OBJECT_ARRAY(ArrayOfPessoa, Pessoa2)
QUELM_SOAP_VALUE_ARRAY(ArrayOfstring, soap::String)
QUELM_SOAP_ENUM(TipoPessoa, Fisica, Juridica)
#define QUELM_FIELDS_A_Pessoa2(X)                                \
    X(VALUE, Nome, soap::String, soap::kNoMark, "")               \
    X(OBJECTS, Filhos, ArrayOfPessoa, soap::kNoMark, "Pessoa")    \
    X(VALUES, Apelidos, ArrayOfstring, soap::kNoMark, "string")   \
    X(OBJECTS, SemItem, ArrayOfPessoa, soap::kNoMark, "")
QUELM_SOAP_CLASS(Pessoa2, soap::Remotable, QUELM_FIELDS_A_Pessoa2)
QUELM_SOAP_ELEMENT_CLASS(Pessoa, Pessoa2)
QUELM_SOAP_DEFINE_ARRAY(ArrayOfPessoa)
QUELM_SOAP_DEFINE_ARRAY(ArrayOfstring)
QUELM_SOAP_DEFINE_ENUM(TipoPessoa, "Fisica", "Juridica")
QUELM_SOAP_DEFINE_CLASS(Pessoa2, QUELM_FIELDS_A_Pessoa2)
QUELM_SOAP_DEFINE_ELEMENT_CLASS(Pessoa)
}  // namespace contract_a

namespace contract_b {
namespace soap = quelm::soap;
// This Pessoa2 shares only its name with the one of contract_a: it has other fields, another
// descriptor and another scope.
QUELM_SOAP_CONTRACT_SCOPE("ContractB")
#define QUELM_FIELDS_B_Pessoa2(X) X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")
QUELM_SOAP_CLASS(Pessoa2, soap::Remotable, QUELM_FIELDS_B_Pessoa2)
QUELM_SOAP_DEFINE_CLASS(Pessoa2, QUELM_FIELDS_B_Pessoa2)
}  // namespace contract_b

namespace {

namespace soap = quelm::soap;

const std::string kPessoas = soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas");

TEST(RemotableTypeRegistry, ClassToUriGivesTheExternalNameElseTheName) {
    soap::RemotableTypeRegistry registry;
    // The third argument is the type's own name and the fourth the name written in messages, which
    // is the one the lookups use.
    registry.registerXSClass(contract_a::Pessoa2::classInfo(), kPessoas, "Pessoa2", "Pessoa");
    registry.registerXSClass(contract_a::Pessoa::classInfo(), kPessoas, "Pessoa");
    registry.registerXSInfo(contract_a::ArrayOfstring::info(), soap::kSerializationArraysNamespace);

    EXPECT_EQ(registry.typeToURI(contract_a::Pessoa2::classInfo()), (soap::XmlTypeName{kPessoas, "Pessoa"}));
    EXPECT_EQ(registry.typeToURI(contract_a::Pessoa::classInfo()), (soap::XmlTypeName{kPessoas, "Pessoa"}));
    // No name given: the type's own name.
    EXPECT_EQ(registry.typeToURI(contract_a::ArrayOfstring::info()),
              (soap::XmlTypeName{std::string(soap::kSerializationArraysNamespace), "ArrayOfstring"}));
    // ArrayOfPessoa is the type of registered fields, but registering Pessoa2 does not register it
    // along.
    EXPECT_FALSE(registry.typeToURI(contract_a::ArrayOfPessoa::info()));
    EXPECT_EQ(soap::kDataContractNamespaceBase, "http://schemas.datacontract.org/2004/07/");
    EXPECT_EQ(kPessoas, "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas");

    // The type class was registered first: it answers the lookup.
    EXPECT_EQ(registry.uriToClass(kPessoas, "Pessoa"), &contract_a::Pessoa2::classInfo());
    EXPECT_EQ(registry.uriToClass(kPessoas, "Pessoa2"), nullptr);  // "Pessoa2" is not written in messages
    // XML names are matched with regard to case, unlike the method and parameter names of the
    // invocation registry.
    EXPECT_EQ(registry.uriToClass(kPessoas, "pessoa"), nullptr);
    // The name is registered, but for an array descriptor and not a class, so only uriToType finds
    // it.
    EXPECT_EQ(registry.uriToClass(std::string(soap::kSerializationArraysNamespace), "ArrayOfstring"), nullptr);
    EXPECT_EQ(registry.uriToType(std::string(soap::kSerializationArraysNamespace), "ArrayOfstring"),
              &contract_a::ArrayOfstring::info());
}

TEST(RemotableTypeRegistry, SameTypeUnderTheSameNameKeepsTheFirstRegistration) {
    soap::RemotableTypeRegistry registry;
    const auto& tipo = contract_a::enumInfo(contract_a::TipoPessoa{});
    registry.registerXSInfo(tipo, "urn:first", "TipoPessoa");
    // The empty name becomes "TipoPessoa", which this type already has. Descriptor and name decide
    // what counts as a repeat; the differing namespace does not make a new entry.
    registry.registerXSInfo(tipo, "urn:second", "");  // same name once defaulted: ignored
    EXPECT_EQ(registry.size(), 1u);
    EXPECT_EQ(registry.typeToURI(tipo)->uri, "urn:first");

    // Under another name it is a second entry; lookups by type keep the first.
    registry.registerXSInfo(tipo, "urn:third", "Tipo");
    EXPECT_EQ(registry.size(), 2u);
    EXPECT_EQ(registry.typeToURI(tipo)->uri, "urn:first");
    EXPECT_EQ(registry.uriToType("urn:third", "Tipo"), &tipo);

    const auto entries = registry.entries();
    // No reference option or scalar mark was passed, so the entry holds the defaults.
    EXPECT_EQ(entries[0].multiRef, soap::MultiRefOption::ocDefault);
    EXPECT_FALSE(entries[0].isScalar);
}

TEST(RemotableTypeRegistry, EquallyNamedClassesOfTwoContractsStayApart) {
    soap::Registries registries;
    registries.types.registerXSClass(contract_a::Pessoa2::classInfo(), kPessoas, "Pessoa2", "Pessoa");
    registries.types.registerXSClass(contract_b::Pessoa2::classInfo(), kPessoas, "Pessoa2", "Pessoa");
    EXPECT_EQ(registries.types.size(), 2u);
    EXPECT_NE(&contract_a::Pessoa2::classInfo(), &contract_b::Pessoa2::classInfo());
    // Both classes claim the same namespace and name. Both entries are kept, but the one
    // registered first answers.
    EXPECT_EQ(registries.types.uriToClass(kPessoas, "Pessoa"), &contract_a::Pessoa2::classInfo());

    // Removing the first contract hands the XML name to the second.
    registries.unregisterScope(contract_a::kContractScope);
    EXPECT_EQ(registries.types.size(), 1u);
    EXPECT_FALSE(registries.types.isRegistered(contract_a::Pessoa2::classInfo()));
    EXPECT_EQ(registries.types.uriToClass(kPessoas, "Pessoa"), &contract_b::Pessoa2::classInfo());
}

// Unloading in the reverse order of loading: the contract registered last
// leaves with its names; the earlier one keeps the names it had first, and
// both can be registered and removed again.
TEST(RemotableTypeRegistry, TheContractRegisteredLastLeavesAndTheEarlierKeepsItsNames) {
    soap::Registries registries;
    // A reference to the group's own registry, so unregisterScope on the group acts on what is
    // registered here.
    auto& types = registries.types;
    types.registerXSClass(contract_a::Pessoa2::classInfo(), kPessoas, "Pessoa2", "Pessoa");
    types.registerXSInfo(contract_a::enumInfo(contract_a::TipoPessoa{}), kPessoas);
    types.registerXSClass(contract_b::Pessoa2::classInfo(), kPessoas, "Pessoa2", "Pessoa");
    // A second name for the same class, hence a fourth entry.
    types.registerXSClass(contract_b::Pessoa2::classInfo(), kPessoas, "Outra");

    registries.unregisterScope(contract_b::kContractScope);
    // Both entries of contract_b are gone, "Pessoa" as well as "Outra", which leaves the class and
    // the enumeration of contract_a.
    EXPECT_EQ(types.size(), 2u);
    EXPECT_FALSE(types.isRegistered(contract_b::Pessoa2::classInfo()));
    EXPECT_EQ(types.uriToClass(kPessoas, "Outra"), nullptr);
    EXPECT_EQ(types.uriToClass(kPessoas, "Pessoa"), &contract_a::Pessoa2::classInfo());
    EXPECT_EQ(types.uriToType(kPessoas, "TipoPessoa"), &contract_a::enumInfo(contract_a::TipoPessoa{}));

    types.registerXSClass(contract_b::Pessoa2::classInfo(), kPessoas, "Outra");
    EXPECT_EQ(types.uriToClass(kPessoas, "Outra"), &contract_b::Pessoa2::classInfo());
    ASSERT_TRUE(types.typeToURI(contract_b::Pessoa2::classInfo()));
    // Before the removal "Pessoa" was the first name of this class. That entry has not survived,
    // so the new registration is now its first.
    EXPECT_EQ(types.typeToURI(contract_b::Pessoa2::classInfo())->name, "Outra");
    registries.unregisterScope(contract_b::kContractScope);
    registries.unregisterScope(contract_a::kContractScope);
    EXPECT_EQ(types.size(), 0u);
    EXPECT_EQ(types.uriToClass(kPessoas, "Pessoa"), nullptr);
}

TEST(RemotableTypeRegistry, ItemNamesNeedTheirClassRegistered) {
    soap::RegistryJournal journal;
    soap::RemotableTypeRegistry registry;
    registry.setJournal(&journal);
    const auto& pessoa = contract_a::Pessoa2::classInfo();

    // The journal still records this call, although the registry keeps nothing of it.
    registry.registerExternalPropName(pessoa, "Filhos", "[ArrayItemName=\"Pessoa\"]");  // before the class: lost
    registry.registerXSClass(pessoa, kPessoas, "Pessoa2", "Pessoa");
    // Goes through the declared fields and adds an entry where the field list names an item:
    // "Pessoa" for Filhos and "string" for Apelidos.
    soap::registerItemNames(registry, pessoa);
    registry.registerExternalPropName(pessoa, "Filhos", "[ArrayItemName=\"Pessoa\"]");  // a repeat adds

    const auto names = registry.externalPropNames(pessoa);
    // Two entries from registerItemNames and one from the repeat; the call made before the class
    // was registered adds none.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].internalName, "Filhos");
    EXPECT_EQ(names[0].externalName, "[ArrayItemName=\"Pessoa\"]");
    EXPECT_EQ(names[1].internalName, "Apelidos");  // no entry for SemItem, which names no items
    EXPECT_EQ(names[1].externalName, "[ArrayItemName=\"string\"]");
    EXPECT_EQ(names[2].internalName, "Filhos");
    // Item names belong to the declaring class, not to its element class.
    EXPECT_TRUE(registry.externalPropNames(contract_a::Pessoa::classInfo()).empty());

    const auto calls = journal.calls();
    // The lost call, the class, the two item names of registerItemNames and the repeat make five,
    // so calls[1] is the class and calls[2] the first item name.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1].operation, soap::RegistryOperation::RegisterXSClass);
    EXPECT_EQ(calls[1].arguments,
              (std::vector<std::string>{kPessoas, "Pessoa2", "Pessoa", "false", "ocDefault"}));
    EXPECT_EQ(calls[2].arguments, (std::vector<std::string>{"Filhos", "[ArrayItemName=\"Pessoa\"]"}));
}

// kPessoas is a std::string built at run time and cannot be used in a constexpr table, so the rows
// take the short name and dataContract.
constexpr std::string_view kPessoasNamespace = "Dominio.ObjetosDeValor.Embarcador.Pessoas";
// Rows hold the address of a typeOf function instead of a descriptor, so the table is a
// compile-time constant and the descriptor is asked for only when a row is used.
constexpr soap::TypeRegistration kTableA[] = {
    {&soap::typeOf<contract_a::Pessoa2>, soap::dataContract(kPessoasNamespace), "Pessoa"},
    {&soap::typeOf<contract_a::ArrayOfstring>, soap::serializationArrays(), "ArrayOfstring"},
};
constexpr soap::TypeRegistration kTableB[] = {
    {&soap::typeOf<contract_b::Pessoa2>, soap::dataContract(kPessoasNamespace), "Pessoa"},
};
// One table holding the types of both contracts.
constexpr soap::TypeRegistration kTableAB[] = {
    {&soap::typeOf<contract_b::Pessoa2>, soap::dataContract(kPessoasNamespace), "Pessoa"},
    {&soap::typeOf<contract_a::Pessoa2>, soap::dataContract(kPessoasNamespace), "Pessoa"},
};

// Static tables wait for the first question, with the calls made after them
// queued behind them; the answers are those of the same registrations made
// at once (a journal attached), whichever contract leaves before anyone asks.
TEST(RemotableTypeRegistry, StaticTablesAnswerAsTheirRowsRegisteredAtOnce) {
    const auto& tipo = contract_a::enumInfo(contract_a::TipoPessoa{});
    // Mixes tables with single calls that depend on them: a repeat to be ignored, an item name
    // that needs its class, and a second name for a class from a table. Carried out ahead of the
    // tables, they would give other results.
    const auto separateTables = [&](soap::RemotableTypeRegistry& registry) {
        registry.registerStaticTable(kTableB);
        registry.registerStaticTable(kTableA);
        registry.registerXSClass(contract_a::Pessoa2::classInfo(), "urn:other", "Pessoa2");  // same name: ignored
        registry.registerXSInfo(tipo, kPessoas);
        registry.registerExternalPropName(contract_a::Pessoa2::classInfo(), "Filhos", "[ArrayItemName=\"P\"]");
        registry.registerXSClass(contract_b::Pessoa2::classInfo(), kPessoas, "Outra", "", true,
                                 soap::MultiRefOption::ocMultiRef);
    };
    // Here a single call comes before the table and another after it, and the table holds rows of
    // two scopes, so removing one contract must take only its own row.
    const auto oneTable = [&](soap::RemotableTypeRegistry& registry) {
        registry.registerXSInfo(tipo, "urn:first");
        registry.registerStaticTable(kTableAB);
        registry.registerXSInfo(tipo, "urn:second", "TipoPessoa");  // same name: ignored
    };
    // Nobody leaves, either contract alone, or both; with the two ways of filling this makes eight
    // comparisons.
    const std::vector<const soap::ContractScope*> removals[] = {
        {}, {&contract_a::kContractScope}, {&contract_b::kContractScope},
        {&contract_a::kContractScope, &contract_b::kContractScope}};
    // The two lambdas have different types, so std::function gives them a common one for the list.
    for (const auto& fill : {std::function<void(soap::RemotableTypeRegistry&)>(separateTables),
                             std::function<void(soap::RemotableTypeRegistry&)>(oneTable)}) {
        for (const auto& leaving : removals) {
            SCOPED_TRACE(leaving.size());
            soap::RegistryJournal journal;
            soap::RemotableTypeRegistry atOnce;
            // Must be attached before filling, since it is the journal that makes the table rows
            // register at once.
            atOnce.setJournal(&journal);
            fill(atOnce);
            atOnce.setJournal(nullptr);
            // oneTable makes just three calls, so more than three records show that the rows of
            // its table were recorded one by one.
            ASSERT_GT(journal.size(), 3u);
            atOnce.unregisterScopes(leaving);

            soap::RemotableTypeRegistry kept;
            fill(kept);
            // No lookup may come between filling and this call: a question would work off the
            // waiting tables, and removal from a registry with tables still waiting would go
            // untested.
            kept.unregisterScopes(leaving);
            EXPECT_EQ(quelm::testing_support::typeRegistrySnapshot(kept),
                      quelm::testing_support::typeRegistrySnapshot(atOnce));
        }
    }
    // What the snapshots hold: the first registration of a name stays in force.
    soap::RemotableTypeRegistry kept;
    separateTables(kept);
    // kTableB was given first, so its class holds the name, although kTableA has a row for the
    // same one.
    EXPECT_EQ(kept.uriToClass(kPessoas, "Pessoa"), &contract_b::Pessoa2::classInfo());
    // The later call with "urn:other" used the name the class already had and changed nothing.
    EXPECT_EQ(kept.typeToURI(contract_a::Pessoa2::classInfo())->uri, kPessoas);
    // The table row brought the item names of Filhos and Apelidos with it, and the explicit call
    // added a second one for Filhos.
    EXPECT_EQ(kept.externalPropNames(contract_a::Pessoa2::classInfo()).size(), 3u);
    // One row of kTableB, two of kTableA, the enumeration and "Outra"; the ignored repeat does not
    // count.
    EXPECT_EQ(kept.size(), 5u);
}

TEST(RemotableTypeRegistry, OptionStringsAreWrittenInTheRuntimeForm) {
    EXPECT_EQ(soap::returnNameOption("GerarEncaixeRetiraResult"), "[ReturnName=\"GerarEncaixeRetiraResult\"]");
    EXPECT_EQ(soap::namespaceOption("urn:a"), "[Namespace=\"urn:a\"]");
    // With an item name both settings share one pair of brackets, separated by a comma and a
    // space.
    EXPECT_EQ(soap::namespaceOption("urn:a", "int"), "[Namespace=\"urn:a\", ArrayItemName=\"int\"]");
    EXPECT_EQ(soap::arrayItemNameOption("fields"), "[ArrayItemName=\"fields\"]");
}

}  // namespace
