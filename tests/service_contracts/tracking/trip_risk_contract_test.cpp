// The trip risk-management contract (unit ApisulLog): its journal, the
// interface ISMP with the entries of its operations, every class as the
// provider publishes it, the kinds of the model fields, and what the derived
// classes free.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/soap/namespaces.h"
#include "platform/soap/registries.h"
#include "platform/soap/simple_types.h"
#include "service_contracts/tracking/trip_risk_contract_types.h"
#include "support/contract_class_view.h"
#include "support/contract_journal_check.h"
#include "support/freeing_probe.h"

namespace {

namespace soap = quelm::soap;
namespace Apisul = quelm::service_contracts::tracking::ApisulLog;
using quelm::testing_support::freedProbes;
using quelm::testing_support::freeingProbe;
using FreeLog = std::vector<std::string>;
using quelm::testing_support::itemNameEntries;
using quelm::testing_support::membersInFreeingOrder;
using quelm::testing_support::ownProperty;
using quelm::testing_support::registeredItemNames;
using soap::RegistryOperation;

// Held as a std::string so that a test can append to it directly. The SOAP action check adds
// "ISMP/InserePontoSMP" with no separator in between, so the constant has to bring its own
// trailing one.
const std::string kService(soap::kDefaultServiceNamespace);

// Hands the contract's registration function to the base fixture and adds nothing else. Tests read
// the inherited journal and registries right after construction, so registration has to be
// finished once the constructor returns. The tests that need a registered contract each build
// their own object, which keeps the journal counts from adding up across tests.
struct RegisteredContract : quelm::testing_support::JournaledContract {
    RegisteredContract() : JournaledContract(&Apisul::registerContract) {}
};

// Searches the contract's own registration rows rather than a registry, so it also works in tests
// that build no RegisteredContract. The match is on the full type name, which keeps "Coordenada"
// and "Coordenada2" apart. The result points at the class description itself, and callers compare
// it by address with what classInfo() returns.
const soap::ClassInfo* classNamed(std::string_view name) {
    for (const auto& row : Apisul::typeRegistrations()) {
        const soap::TypeInfo& type = row.type();
        // The kind is tested before the cast because the rows mix classes with arrays, and
        // static_cast does no check of its own. Asking for "ArrayOfCoordenada" therefore skips its
        // row and ends in a null result instead of a wrongly typed pointer.
        if (type.kind == soap::TypeKind::Class && type.name == name) return static_cast<const soap::ClassInfo*>(&type);
    }
    // An unknown name gives null, so callers assert on the result before they dereference it.
    return nullptr;
}

// Builds the complete option text of an entry that carries a namespace and nothing more. Tests
// compare it for equality, not as a substring, so an entry that also names its array items, as
// listPontoSMP does, never equals it.
std::string inNamespace(std::string_view clrNamespace) {
    return "[Namespace=\"" + soap::dataContractNamespace(clrNamespace) + "\"]";
}

// The 107 types in the order the provider's registration gives them.
const std::vector<std::string> kRegistrationOrder = {
    "ArrayOfPreSMPPontoModeloIntegracao",
    "ArrayOfPreSMPVeiculoModeloIntegracao",
    "ArrayOfPreSMPRastreadorModeloIntegracao",
    "ArrayOfPreSMPMotoristaModeloIntegracao",
    "ArrayOfPreSMPPontoCargaModeloIntegracao",
    "ArrayOfSMPPlanoViagemModeloIntegracao",
    "ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao",
    "ArrayOfSMPResumidaModeloIntegracao",
    "ArrayOfTipoCargaModeloIntegracao",
    "ArrayOfSMPPontoReprogramacaoModeloIntegracao",
    "ArrayOfMotoristaModeloIntegracao",
    "ArrayOfSMPPontoModeloIntegracao",
    "ArrayOfVeiculoModeloIntegracao",
    "ArrayOfRastreadorModeloIntegracao",
    "BaseModeloIntegracao2",
    "BaseModeloIntegracao",
    "SMPModeloIntegracao2",
    "SMPModeloIntegracao",
    "ReprogramaSMPModeloIntegracao2",
    "SMPResumidaModeloIntegracao2",
    "TipoCargaModeloIntegracao2",
    "SMPPlanoViagemPontoInteresseModeloIntegracao2",
    "PreSMPCarregamentoModeloIntegracao2",
    "SMPPlanoViagemModeloIntegracao2",
    "PreSMPModeloIntegracao2",
    "PreSMPModeloIntegracao",
    "PreSMPMotoristaModeloIntegracao2",
    "PreSMPMotoristaModeloIntegracao",
    "PreSMPPontoCargaModeloIntegracao2",
    "PreSMPPontoCargaModeloIntegracao",
    "SMPPontoCargaModeloIntegracao2",
    "SMPPontoCargaModeloIntegracao",
    "Coordenada2",
    "Coordenada",
    "MotoristaModeloIntegracao2",
    "MotoristaModeloIntegracao",
    "RastreadorModeloIntegracao2",
    "RastreadorModeloIntegracao",
    "VeiculoModeloIntegracao2",
    "VeiculoModeloIntegracao",
    "PreSMPVeiculoModeloIntegracao2",
    "PreSMPVeiculoModeloIntegracao",
    "PreSMPRastreadorModeloIntegracao2",
    "PreSMPRastreadorModeloIntegracao",
    "ArrayOfSMPPontoCargaModeloIntegracao",
    "ArrayOfSMPPontoDocumentoSMPModeloIntegracao",
    "SMPPontoDocumentoSMPModeloIntegracao2",
    "SMPPontoDocumentoSMPModeloIntegracao",
    "ArrayOfCoordenada",
    "SMPPontoModeloIntegracao2",
    "SMPPontoModeloIntegracao",
    "SMPPontoReprogramacaoModeloIntegracao2",
    "PreSMPPontoModeloIntegracao2",
    "PreSMPPontoModeloIntegracao",
    "BuscaTiposCargaModeloIntegracao2",
    "BuscaTiposCargaModeloIntegracao",
    "FinalizaSMPModeloIntegracao2",
    "FinalizaSMPModeloIntegracao",
    "BuscaTipoCargaModeloIntegracao2",
    "BuscaTipoCargaModeloIntegracao",
    "CancelaSMPModeloIntegracao2",
    "CancelaSMPModeloIntegracao",
    "ArrayOfFiltroBuscaSMPPlanoViagem",
    "BuscaSMPPlanoViagemModeloIntegracao2",
    "BuscaSMPPlanoViagemModeloIntegracao",
    "FiltroBuscaSMPPlanoViagem2",
    "BuscaSMPModeloIntegracao2",
    "BuscaSMPModeloIntegracao",
    "FiltroBuscaSMPPlanoViagem",
    "SMPPontoReprogramacaoModeloIntegracao",
    "RetornoMensagem2",
    "ArrayOfRetornoMensagem",
    "RetornoModelo2",
    "RetornoMensagemModelo2",
    "RetornoInserePreSMP2",
    "RetornoInserePreSMP",
    "RetornoReprogramaSMP2",
    "RetornoReprogramaSMP",
    "RetornoAtualizaPreSMPCarregamento2",
    "RetornoAtualizaPreSMPCarregamento",
    "ReprogramaSMPModeloIntegracao",
    "TipoCargaModeloIntegracao",
    "SMPResumidaModeloIntegracao",
    "SMPPlanoViagemModeloIntegracao",
    "PreSMPCarregamentoModeloIntegracao",
    "SMPPlanoViagemPontoInteresseModeloIntegracao",
    "RetornoMensagemModelo",
    "RetornoFinalizaSMP2",
    "RetornoFinalizaSMP",
    "RetornoInserePontoSMP2",
    "RetornoInserePontoSMP",
    "RetornoBuscaTiposCarga2",
    "RetornoBuscaTiposCarga",
    "RetornoBuscaSMPPlanoViagem2",
    "RetornoBuscaSMPPlanoViagem",
    "RetornoBuscaTipoCarga2",
    "RetornoBuscaTipoCarga",
    "RetornoCancelaSMP2",
    "RetornoCancelaSMP",
    "RetornoMensagem",
    "RetornoModelo",
    "RetornoInsereSMP2",
    "RetornoInsereSMP",
    "RetornoBuscaListaSMP2",
    "RetornoBuscaListaSMP",
    "RetornoBuscaSMP2",
    "RetornoBuscaSMP"
};

// Per operation: its class or array parameter ("" when none) and the
// namespaces of that parameter and of the return element.
struct OperationCase {
    // Also the source of the return element's name: the tests append "Result", so "InsereSMP"
    // leads to "InsereSMPResult".
    std::string_view operation;
    // Names only the parameter that gets a registry entry of its own. The plain ones, such as
    // token and the idSMP of InserePontoSMP, have no entry and are left out here. An empty value
    // makes the tests skip the parameter checks and expect one entry less.
    std::string_view parameter;
    // Given as the CLR namespace; inNamespace and dataContractNamespace turn it into the
    // registered URI. It is not read when the parameter is empty, as for BuscaListaSMP.
    std::string_view parameterNamespace;
    // Kept apart from the parameter's namespace because the two differ in each row that has both,
    // and because InserePreSMP returns from another namespace than the rest.
    std::string_view returnNamespace;
};

// The row order is part of the expectation. One test walks this table by index beside the
// operations of ISMP, and another derives the expected journal sequence from it, so a new
// operation belongs at the position where the interface declares it.
const OperationCase kOperations[] = {
    {"InsereSMP", "smp", "ApisulLog.Integracao.Modelo", "ApisulLog.Integracao.Modelo.Retorno"},
    {"BuscaSMP", "buscaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "ApisulLog.Integracao.Modelo.Retorno"},
    {"BuscaListaSMP", "", "", "ApisulLog.Integracao.Modelo.Retorno"},
    {"CancelaSMP", "cancelaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada",
     "ApisulLog.Integracao.Modelo.Retorno"},
    {"InserePontoSMP", "listPontoSMP", "ApisulLog.Integracao.Modelo", "ApisulLog.Integracao.Modelo.Retorno"},
    {"FinalizaSMP", "finalizaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada",
     "ApisulLog.Integracao.Modelo.Retorno"},
    {"BuscaTiposCarga", "buscaTiposCargaModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada",
     "ApisulLog.Integracao.Modelo.Retorno"},
    {"BuscaTipoCarga", "buscaTipoCargaModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada",
     "ApisulLog.Integracao.Modelo.Retorno"},
    {"BuscaSMPPlanoViagem", "buscaSMPPlanoViagem", "ApisulLog.Integracao.Modelo.Chamada",
     "ApisulLog.Integracao.Modelo.Retorno"},
    {"AtualizaPreSMPCarregamento", "preSMPModeloIntegracao", "ApisulLog.Integracao.Modelo",
     "ApisulLog.Integracao.Modelo.Retorno"},
    {"ReprogramaSMP", "reprogramacaoModeloIntegracao", "ApisulLog.Integracao.Modelo",
     "ApisulLog.Integracao.Modelo.Retorno"},
    {"InserePreSMP", "preSMP", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP",
     "ApisulLog.Negocio.Integracao.Modelo.Retorno"},
};

// Checks the registration from coarse to fine: how many calls of each kind, then the sequence of
// the operation entries, then the sequence of the types, and last the XML names and namespaces
// that the registry ends up with.
TEST(TripRisk, TheJournalHoldsTheInterfaceItsOperationsThenTheTypes) {
    RegisteredContract contract;
    const auto calls = contract.journal.calls();
    std::map<RegistryOperation, std::size_t> counts;
    // A kind not seen before starts at zero and is then counted. Since the whole map is compared
    // below, a call of an unexpected kind shows up as an extra key even if the other counts are
    // right.
    for (const auto& call : calls) ++counts[call.operation];
    // The 38 calls for the interface are 3 for the binding, 12 methods and 23 parameters. The 136
    // calls for the types are 88 classes, 19 arrays and 29 property names. Adding a type or an
    // operation changes one of these sums as well as the map below.
    EXPECT_EQ(calls.size(), 38u + 136u);
    // The 23 parameter entries are 12 return elements plus 11 class or array parameters, as
    // BuscaListaSMP has none. The 88 classes and 19 arrays make up the 107 names of
    // kRegistrationOrder, and the 29 property names equal the number of itemNames pairs in
    // kClasses.
    EXPECT_EQ(counts, (std::map<RegistryOperation, std::size_t>{{RegistryOperation::RegisterInterface, 1},
                                                                {RegistryOperation::RegisterDefaultSOAPAction, 1},
                                                                {RegistryOperation::RegisterInvokeOptions, 1},
                                                                {RegistryOperation::RegisterMethodInfo, 12},
                                                                {RegistryOperation::RegisterParamInfo, 23},
                                                                {RegistryOperation::RegisterXSClass, 88},
                                                                {RegistryOperation::RegisterXSInfo, 19},
                                                                {RegistryOperation::RegisterExternalPropName, 29}}));
    quelm::testing_support::expectContractJournalOrder(calls, {&Apisul::ISMP::info()});

    // After the binding, per operation: its method entry, its class or array
    // parameter, its return element.
    std::vector<std::string> expected, actual;
    // Yields two lines for BuscaListaSMP and three for each other operation, 35 in all, which is
    // the length of the journal range read next. For InsereSMP they are "method InsereSMP",
    // "parameter smp" and "parameter InsereSMPResult".
    for (const OperationCase& row : kOperations) {
        expected.push_back("method " + std::string(row.operation));
        if (!row.parameter.empty()) expected.push_back("parameter " + std::string(row.parameter));
        expected.push_back("parameter " + std::string(row.operation) + "Result");
    }
    // Indices 0 to 2 hold the interface, its default SOAP action and its invoke options; the 12 +
    // 23 operation entries fill 3 to 37. The second bound is needed because the size check above
    // is an EXPECT, which lets the test go on with a shorter journal.
    for (std::size_t index = 3; index < 38 && index < calls.size(); ++index) {
        const auto& call = calls[index];
        // A method entry carries its own name as the first argument, while a parameter entry has
        // its name in second place. Using at() turns a call with too few arguments into an
        // exception, and so a failed test, instead of a read past the end.
        actual.push_back(call.operation == RegistryOperation::RegisterMethodInfo ? "method " + call.arguments.at(0)
                                                                                 : "parameter " + call.arguments.at(1));
    }
    EXPECT_EQ(actual, expected);

    // Classes and arrays go into one list, in journal order, because the provider's order
    // interleaves them: ArrayOfCoordenada, for instance, stands between two classes. Property name
    // entries are passed over, as they register no type.
    std::vector<std::string> types;
    for (const auto& call : calls)
        if (call.operation == RegistryOperation::RegisterXSClass || call.operation == RegistryOperation::RegisterXSInfo)
            types.push_back(call.subject);
    EXPECT_EQ(types, kRegistrationOrder);

    // Seven namespaces; every numbered class written under its namesake's name.
    std::set<std::string> namespaces;
    for (const auto& entry : contract.registries.types.entries()) {
        namespaces.insert(entry.uri);
        // Only the last character decides. "Coordenada2" has to be written as "Coordenada", while
        // "Coordenada" and the array types keep the name they have. Two classes thus share one XML
        // name, and a later test fixes which of them a lookup returns.
        const bool numbered = entry.name.back() == '2';
        EXPECT_EQ(entry.xmlName(), numbered ? entry.name.substr(0, entry.name.size() - 1) : entry.name) << entry.name;
    }
    // Comparing sets catches both directions: a type registered under an eighth namespace, and a
    // listed namespace that no type uses any more.
    std::set<std::string> expectedNamespaces;
    for (const char* clr : {"ApisulLog.Integracao.Modelo", "ApisulLog.Integracao.Modelo.Chamada",
                            "ApisulLog.Modelo.Filtro.SMPPlanoViagem", "ApisulLog.Modelo.Retorno",
                            "ApisulLog.Integracao.Modelo.Retorno", "ApisulLog.Negocio.Integracao.Modelo.Retorno",
                            "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP"})
        expectedNamespaces.insert(soap::dataContractNamespace(clr));
    EXPECT_EQ(namespaces, expectedNamespaces);
}

// Looks at the interface from two sides: the static description of ISMP, and the entry that
// registering it leaves in the invocation registry.
TEST(TripRisk, BindingOfISMP) {
    RegisteredContract contract;
    const soap::InterfaceInfo& smp = Apisul::ISMP::info();
    EXPECT_EQ(smp.guid, "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}");
    // Has to be an ASSERT, since the loop below indexes kOperations with positions taken from the
    // interface. A surplus operation would otherwise read past the end of the table.
    ASSERT_EQ(smp.operations.size(), std::size(kOperations));
    for (std::size_t index = 0; index < smp.operations.size(); ++index) {
        const soap::OperationInfo& operation = smp.operations[index];
        SCOPED_TRACE(operation.name);
        EXPECT_EQ(operation.name, kOperations[index].operation);
        // Stops the test before front() is called on an empty list, which would be undefined
        // behaviour.
        ASSERT_FALSE(operation.parameters.empty());
        EXPECT_EQ(operation.parameters.front().name, "token");
        // Type descriptions are compared by address. That works because info() hands out the same
        // object each time, so two types that merely share a name would still count as different.
        EXPECT_EQ(&operation.parameters.front().type(), &soap::Integer::info());
        // Each operation returns a value, which is why each one also has a "Result" entry in the
        // journal and in the registry.
        EXPECT_FALSE(operation.isProcedure());
    }
    const auto entry = contract.registries.invocation.interfaceEntry(smp);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->nameSpace, kService);
    EXPECT_EQ(entry->wsdlEncoding, "utf-8");
    EXPECT_EQ(entry->documentation, "");
    EXPECT_EQ(entry->externalName, "");
    // The options are compared as a whole set, so an additional option fails the test just as a
    // missing one does.
    EXPECT_EQ(entry->options, (soap::InvokeOptions{soap::InvokeOption::ioDocument,
                                                   soap::InvokeOption::ioHasDefaultSOAPAction,
                                                   soap::InvokeOption::ioHasNamespace}));
    // No action is registered per operation; the journal holds a single default for the interface.
    // This checks that asking for one operation gives the service namespace, the interface name
    // and the operation name, in that order.
    EXPECT_EQ(contract.registries.invocation.soapAction(smp, "InserePontoSMP"), kService + "ISMP/InserePontoSMP");
}

// Reads back by name what the journal test saw as a sequence: the return name and flags of each
// method, the options of its class or array parameter, and those of its return element. It also
// checks that plain parameters leave no entry behind.
TEST(TripRisk, EntriesOfOperationsAndParameters) {
    RegisteredContract contract;
    const soap::InvocationRegistry& invocation = contract.registries.invocation;
    const soap::InterfaceInfo& smp = Apisul::ISMP::info();
    for (const OperationCase& row : kOperations) {
        SCOPED_TRACE(row.operation);
        const std::string result = std::string(row.operation) + "Result";
        const auto method = invocation.methodEntry(smp, row.operation);
        // The assertion on the lookup result guards the dereferences that follow. It ends the
        // whole test, so operations after a missing one are not examined in that run.
        ASSERT_TRUE(method);
        EXPECT_EQ(method->returnName, "[ReturnName=\"" + result + "\"]");
        EXPECT_EQ(method->returnFlags, 0x0005);
        // Counts registered entries, not the parameters of the call. InsereSMP has two, smp and
        // InsereSMPResult, and BuscaListaSMP has just its result. The token that each operation
        // takes first is in neither number.
        EXPECT_EQ(method->parameters.size(), row.parameter.empty() ? 1u : 2u);
        // An Integer parameter needs no namespace or item name, so it is expected to have no entry
        // at all, rather than one with empty options.
        EXPECT_FALSE(invocation.paramEntry(smp, row.operation, "token"));
        if (!row.parameter.empty()) {
            const auto parameter = invocation.paramEntry(smp, row.operation, row.parameter);
            ASSERT_TRUE(parameter);
            // The only array among the parameters. Its options also name the element that wraps
            // each item, so the namespace-only text of inNamespace would not match. The item name
            // is the unnumbered one, SMPPontoModeloIntegracao, as it is the name written in the
            // XML.
            if (row.parameter == "listPontoSMP") {
                EXPECT_EQ(parameter->options, "[Namespace=\"" + soap::dataContractNamespace(row.parameterNamespace) +
                                                  "\", ArrayItemName=\"SMPPontoModeloIntegracao\"]");
            } else {
                EXPECT_EQ(parameter->options, inNamespace(row.parameterNamespace));
            }
            EXPECT_EQ(parameter->flags, 0x0004);
            EXPECT_EQ(parameter->externalName, "");
        }
        // The return element is registered like a parameter and is found by its name, not by a
        // position.
        const auto returned = invocation.paramEntry(smp, row.operation, result);
        ASSERT_TRUE(returned);
        EXPECT_EQ(returned->options, inNamespace(row.returnNamespace));
        EXPECT_EQ(returned->flags, 0x0004);
    }
    // The plain parameter beside the list has no entry either, which is why the method's entry
    // count stays at two.
    EXPECT_FALSE(invocation.paramEntry(smp, "InserePontoSMP", "idSMP"));
    const auto points = invocation.paramEntry(smp, "InserePontoSMP", "listPontoSMP");
    ASSERT_TRUE(points);
    EXPECT_EQ(points->options, "[Namespace=\"" + soap::dataContractNamespace("ApisulLog.Integracao.Modelo") +
                                   "\", ArrayItemName=\"SMPPontoModeloIntegracao\"]");

    // Only InserePreSMP speaks in the pre-SMP and business-return namespaces.
    const auto entry = invocation.interfaceEntry(smp);
    ASSERT_TRUE(entry);
    // For each of the two namespaces, collects one method name per parameter entry whose options
    // match exactly. InserePreSMP is expected once per namespace: its preSMP parameter uses the
    // first and its return element the second. Because a vector is used and not a set, a second
    // matching entry in the same method would fail too.
    for (const char* clr : {"ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "ApisulLog.Negocio.Integracao.Modelo.Retorno"}) {
        std::vector<std::string> users;
        for (const auto& method : entry->methods)
            for (const auto& parameter : method.parameters)
                if (parameter.options == inNamespace(clr)) users.push_back(method.internalName);
        EXPECT_EQ(users, std::vector<std::string>{"InserePreSMP"}) << clr;
    }
}

// One expected class. The numbered class of a pair carries the members, and its unnumbered
// namesake derives from it and adds none, so the rows of the unnumbered classes have a count of 0
// and empty lists.
struct ClassCase {
    // The registered type name, with the trailing 2 where there is one; it is the key for
    // classNamed.
    std::string_view cls;
    // The name in the XML, the same for both classes of a pair.
    std::string_view xmlName;
    std::string_view nameSpace;
    // The direct base only. RetornoInsereSMP2 names RetornoMensagemModelo2 here, and the step from
    // there to RetornoModelo2 is in that class's own row.
    std::string_view base;  // "" for the runtime's base
    // Inherited properties are not counted. SMPPontoReprogramacaoModeloIntegracao2 has 1 here,
    // although it publishes 24 together with the 23 of its base.
    std::size_t propertyCount;              // declared by the class itself
    // The order is significant. Within each of the two groups the names are in character-code
    // order, so SMPModeloIntegracao2 lists its four arrays from Motoristas to Veiculos and only
    // then DataInicioViagem. Members owned by a base class belong to that class's row.
    std::vector<std::string_view> freed;    // its own object arrays, then its own objects
    // Pairs a property with the element name of its items. Arrays alone have one, so TipoCarga of
    // RetornoBuscaTipoCarga2, a single object, appears under freed but not here.
    std::vector<std::pair<std::string_view, std::string_view>> itemNames;
    // Lists only what differs from the default of its kind. Strings and the contract's own classes
    // and arrays are nillable anyway and must not be expected here; numbers, booleans and runtime
    // classes such as XSDateTime have to be listed when they are marked.
    std::vector<std::string_view> nillable;  // marked [optional, nillable]
};

// The 88 classes in the order of their bullets (calls and returns, then the model).
const std::vector<ClassCase> kClasses = {
    {"BuscaTiposCargaModeloIntegracao2", "BuscaTiposCargaModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "", 1, {}, {}, {}},
    {"BuscaTiposCargaModeloIntegracao", "BuscaTiposCargaModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "BuscaTiposCargaModeloIntegracao2", 0, {}, {}, {}},
    {"FinalizaSMPModeloIntegracao2", "FinalizaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "", 2, {}, {}, {}},
    {"FinalizaSMPModeloIntegracao", "FinalizaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "FinalizaSMPModeloIntegracao2", 0, {}, {}, {}},
    {"BuscaTipoCargaModeloIntegracao2", "BuscaTipoCargaModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "", 1, {}, {}, {}},
    {"BuscaTipoCargaModeloIntegracao", "BuscaTipoCargaModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "BuscaTipoCargaModeloIntegracao2", 0, {}, {}, {}},
    {"CancelaSMPModeloIntegracao2", "CancelaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "", 2, {}, {}, {}},
    {"CancelaSMPModeloIntegracao", "CancelaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "CancelaSMPModeloIntegracao2", 0, {}, {}, {}},
    {"BuscaSMPPlanoViagemModeloIntegracao2", "BuscaSMPPlanoViagemModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "", 1, {"BuscaSMPPlanoViagem"}, {{"BuscaSMPPlanoViagem", "FiltroBuscaSMPPlanoViagem"}}, {}},
    {"BuscaSMPPlanoViagemModeloIntegracao", "BuscaSMPPlanoViagemModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "BuscaSMPPlanoViagemModeloIntegracao2", 0, {}, {}, {}},
    {"BuscaSMPModeloIntegracao2", "BuscaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "", 3, {}, {}, {}},
    {"BuscaSMPModeloIntegracao", "BuscaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo.Chamada", "BuscaSMPModeloIntegracao2", 0, {}, {}, {}},
    {"FiltroBuscaSMPPlanoViagem2", "FiltroBuscaSMPPlanoViagem", "ApisulLog.Modelo.Filtro.SMPPlanoViagem", "", 2, {}, {}, {}},
    {"FiltroBuscaSMPPlanoViagem", "FiltroBuscaSMPPlanoViagem", "ApisulLog.Modelo.Filtro.SMPPlanoViagem", "FiltroBuscaSMPPlanoViagem2", 0, {}, {}, {}},
    {"RetornoMensagem2", "RetornoMensagem", "ApisulLog.Modelo.Retorno", "", 2, {}, {}, {}},
    {"RetornoModelo2", "RetornoModelo", "ApisulLog.Modelo.Retorno", "", 2, {"MensagensErro"}, {{"MensagensErro", "RetornoMensagem"}}, {}},
    {"RetornoMensagemModelo2", "RetornoMensagemModelo", "ApisulLog.Modelo.Retorno", "RetornoModelo2", 2, {"MensagensAviso", "MensagensSucesso"}, {{"MensagensAviso", "RetornoMensagem"}, {"MensagensSucesso", "RetornoMensagem"}}, {}},
    {"RetornoMensagemModelo", "RetornoMensagemModelo", "ApisulLog.Modelo.Retorno", "RetornoMensagemModelo2", 0, {}, {}, {}},
    {"RetornoMensagem", "RetornoMensagem", "ApisulLog.Modelo.Retorno", "RetornoMensagem2", 0, {}, {}, {}},
    {"RetornoModelo", "RetornoModelo", "ApisulLog.Modelo.Retorno", "RetornoModelo2", 0, {}, {}, {}},
    {"RetornoInserePreSMP2", "RetornoInserePreSMP", "ApisulLog.Negocio.Integracao.Modelo.Retorno", "RetornoMensagemModelo2", 2, {}, {}, {}},
    {"RetornoInserePreSMP", "RetornoInserePreSMP", "ApisulLog.Negocio.Integracao.Modelo.Retorno", "RetornoInserePreSMP2", 0, {}, {}, {}},
    {"RetornoReprogramaSMP2", "RetornoReprogramaSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoMensagemModelo2", 3, {}, {}, {}},
    {"RetornoReprogramaSMP", "RetornoReprogramaSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoReprogramaSMP2", 0, {}, {}, {}},
    {"RetornoAtualizaPreSMPCarregamento2", "RetornoAtualizaPreSMPCarregamento", "ApisulLog.Integracao.Modelo.Retorno", "RetornoMensagemModelo2", 2, {}, {}, {}},
    {"RetornoAtualizaPreSMPCarregamento", "RetornoAtualizaPreSMPCarregamento", "ApisulLog.Integracao.Modelo.Retorno", "RetornoAtualizaPreSMPCarregamento2", 0, {}, {}, {}},
    {"RetornoFinalizaSMP2", "RetornoFinalizaSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoModelo2", 1, {}, {}, {}},
    {"RetornoFinalizaSMP", "RetornoFinalizaSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoFinalizaSMP2", 0, {}, {}, {}},
    {"RetornoInserePontoSMP2", "RetornoInserePontoSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoMensagemModelo2", 0, {}, {}, {}},
    {"RetornoInserePontoSMP", "RetornoInserePontoSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoInserePontoSMP2", 0, {}, {}, {}},
    {"RetornoBuscaTiposCarga2", "RetornoBuscaTiposCarga", "ApisulLog.Integracao.Modelo.Retorno", "RetornoModelo2", 1, {"TiposCarga"}, {{"TiposCarga", "TipoCargaModeloIntegracao"}}, {}},
    {"RetornoBuscaTiposCarga", "RetornoBuscaTiposCarga", "ApisulLog.Integracao.Modelo.Retorno", "RetornoBuscaTiposCarga2", 0, {}, {}, {}},
    {"RetornoBuscaSMPPlanoViagem2", "RetornoBuscaSMPPlanoViagem", "ApisulLog.Integracao.Modelo.Retorno", "RetornoModelo2", 1, {"ListaSMPPlanoViagem"}, {{"ListaSMPPlanoViagem", "SMPPlanoViagemModeloIntegracao"}}, {}},
    {"RetornoBuscaSMPPlanoViagem", "RetornoBuscaSMPPlanoViagem", "ApisulLog.Integracao.Modelo.Retorno", "RetornoBuscaSMPPlanoViagem2", 0, {}, {}, {}},
    {"RetornoBuscaTipoCarga2", "RetornoBuscaTipoCarga", "ApisulLog.Integracao.Modelo.Retorno", "RetornoModelo2", 1, {"TipoCarga"}, {}, {}},
    {"RetornoBuscaTipoCarga", "RetornoBuscaTipoCarga", "ApisulLog.Integracao.Modelo.Retorno", "RetornoBuscaTipoCarga2", 0, {}, {}, {}},
    {"RetornoCancelaSMP2", "RetornoCancelaSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoModelo2", 1, {}, {}, {}},
    {"RetornoCancelaSMP", "RetornoCancelaSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoCancelaSMP2", 0, {}, {}, {}},
    {"RetornoInsereSMP2", "RetornoInsereSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoMensagemModelo2", 3, {}, {}, {}},
    {"RetornoInsereSMP", "RetornoInsereSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoInsereSMP2", 0, {}, {}, {}},
    {"RetornoBuscaListaSMP2", "RetornoBuscaListaSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoModelo2", 1, {"ListaResumidaSMPs"}, {{"ListaResumidaSMPs", "SMPResumidaModeloIntegracao"}}, {}},
    {"RetornoBuscaListaSMP", "RetornoBuscaListaSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoBuscaListaSMP2", 0, {}, {}, {}},
    {"RetornoBuscaSMP2", "RetornoBuscaSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoModelo2", 1, {"SMP"}, {}, {}},
    {"RetornoBuscaSMP", "RetornoBuscaSMP", "ApisulLog.Integracao.Modelo.Retorno", "RetornoBuscaSMP2", 0, {}, {}, {}},
    {"BaseModeloIntegracao2", "BaseModeloIntegracao", "ApisulLog.Integracao.Modelo", "", 0, {}, {}, {}},
    {"BaseModeloIntegracao", "BaseModeloIntegracao", "ApisulLog.Integracao.Modelo", "BaseModeloIntegracao2", 0, {}, {}, {}},
    {"SMPModeloIntegracao2", "SMPModeloIntegracao", "ApisulLog.Integracao.Modelo", "BaseModeloIntegracao2", 20, {"Motoristas", "Pontos", "Rastreadores", "Veiculos", "DataInicioViagem"}, {{"Motoristas", "MotoristaModeloIntegracao"}, {"Pontos", "SMPPontoModeloIntegracao"}, {"Rastreadores", "RastreadorModeloIntegracao"}, {"Veiculos", "VeiculoModeloIntegracao"}}, {"IdRota"}},
    {"SMPModeloIntegracao", "SMPModeloIntegracao", "ApisulLog.Integracao.Modelo", "SMPModeloIntegracao2", 0, {}, {}, {}},
    {"ReprogramaSMPModeloIntegracao2", "ReprogramaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo", "BaseModeloIntegracao2", 4, {"Pontos"}, {{"Pontos", "SMPPontoReprogramacaoModeloIntegracao"}}, {}},
    {"SMPResumidaModeloIntegracao2", "SMPResumidaModeloIntegracao", "ApisulLog.Integracao.Modelo", "", 7, {"DataInicioViagem"}, {}, {}},
    {"TipoCargaModeloIntegracao2", "TipoCargaModeloIntegracao", "ApisulLog.Integracao.Modelo", "", 2, {}, {}, {}},
    {"SMPPlanoViagemPontoInteresseModeloIntegracao2", "SMPPlanoViagemPontoInteresseModeloIntegracao", "ApisulLog.Integracao.Modelo", "", 5, {}, {}, {}},
    {"PreSMPCarregamentoModeloIntegracao2", "PreSMPCarregamentoModeloIntegracao", "ApisulLog.Integracao.Modelo", "BaseModeloIntegracao2", 9, {"Pontos", "Veiculos", "DataInicioCarregamento"}, {{"Pontos", "SMPPontoModeloIntegracao"}, {"Veiculos", "VeiculoModeloIntegracao"}}, {}},
    {"SMPPlanoViagemModeloIntegracao2", "SMPPlanoViagemModeloIntegracao", "ApisulLog.Integracao.Modelo", "", 17, {"Motoristas", "Pontos", "PontosInteresse", "Veiculos", "PrevisaoChegada", "PrevisaoInicio"}, {{"Motoristas", "MotoristaModeloIntegracao"}, {"Pontos", "SMPPontoModeloIntegracao"}, {"PontosInteresse", "SMPPlanoViagemPontoInteresseModeloIntegracao"}, {"Veiculos", "VeiculoModeloIntegracao"}}, {}},
    {"SMPPontoCargaModeloIntegracao2", "SMPPontoCargaModeloIntegracao", "ApisulLog.Integracao.Modelo", "BaseModeloIntegracao2", 8, {"ValorCarga"}, {}, {}},
    {"SMPPontoCargaModeloIntegracao", "SMPPontoCargaModeloIntegracao", "ApisulLog.Integracao.Modelo", "SMPPontoCargaModeloIntegracao2", 0, {}, {}, {}},
    {"Coordenada2", "Coordenada", "ApisulLog.Integracao.Modelo", "", 2, {}, {}, {}},
    {"Coordenada", "Coordenada", "ApisulLog.Integracao.Modelo", "Coordenada2", 0, {}, {}, {}},
    {"MotoristaModeloIntegracao2", "MotoristaModeloIntegracao", "ApisulLog.Integracao.Modelo", "BaseModeloIntegracao2", 9, {"DataInclusao"}, {}, {"DataInclusao", "IdPais"}},
    {"MotoristaModeloIntegracao", "MotoristaModeloIntegracao", "ApisulLog.Integracao.Modelo", "MotoristaModeloIntegracao2", 0, {}, {}, {}},
    {"RastreadorModeloIntegracao2", "RastreadorModeloIntegracao", "ApisulLog.Integracao.Modelo", "BaseModeloIntegracao2", 6, {}, {}, {}},
    {"RastreadorModeloIntegracao", "RastreadorModeloIntegracao", "ApisulLog.Integracao.Modelo", "RastreadorModeloIntegracao2", 0, {}, {}, {}},
    {"VeiculoModeloIntegracao2", "VeiculoModeloIntegracao", "ApisulLog.Integracao.Modelo", "BaseModeloIntegracao2", 26, {"Rastreadores"}, {{"Rastreadores", "RastreadorModeloIntegracao"}}, {"Altura", "AnoFabricacao", "AnoModelo", "Capacidade", "IdCor", "IdPerfil", "IdTipoCombustivel", "IdTipoFaturamento", "Largura", "Profundidade", "VelocidadeMedia"}},
    {"VeiculoModeloIntegracao", "VeiculoModeloIntegracao", "ApisulLog.Integracao.Modelo", "VeiculoModeloIntegracao2", 0, {}, {}, {}},
    {"SMPPontoDocumentoSMPModeloIntegracao2", "SMPPontoDocumentoSMPModeloIntegracao", "ApisulLog.Integracao.Modelo", "BaseModeloIntegracao2", 4, {"ListDocumentoSMP", "Valor"}, {{"ListDocumentoSMP", "SMPPontoDocumentoSMPModeloIntegracao"}}, {}},
    {"SMPPontoDocumentoSMPModeloIntegracao", "SMPPontoDocumentoSMPModeloIntegracao", "ApisulLog.Integracao.Modelo", "SMPPontoDocumentoSMPModeloIntegracao2", 0, {}, {}, {}},
    {"SMPPontoModeloIntegracao2", "SMPPontoModeloIntegracao", "ApisulLog.Integracao.Modelo", "BaseModeloIntegracao2", 23, {"Cargas", "Coordenadas", "Documentos", "JanelaFinal", "JanelaInicial", "PrevisaoChegada"}, {{"Cargas", "SMPPontoCargaModeloIntegracao"}, {"Coordenadas", "Coordenada"}, {"Documentos", "SMPPontoDocumentoSMPModeloIntegracao"}}, {"CodigoIBGECidade", "IdPontoGeografico", "JanelaFinal", "JanelaInicial", "PrevisaoChegada", "Raio", "TempoPermanencia"}},
    {"SMPPontoModeloIntegracao", "SMPPontoModeloIntegracao", "ApisulLog.Integracao.Modelo", "SMPPontoModeloIntegracao2", 0, {}, {}, {}},
    {"SMPPontoReprogramacaoModeloIntegracao2", "SMPPontoReprogramacaoModeloIntegracao", "ApisulLog.Integracao.Modelo", "SMPPontoModeloIntegracao2", 1, {}, {}, {}},
    {"SMPPontoReprogramacaoModeloIntegracao", "SMPPontoReprogramacaoModeloIntegracao", "ApisulLog.Integracao.Modelo", "SMPPontoReprogramacaoModeloIntegracao2", 0, {}, {}, {}},
    {"ReprogramaSMPModeloIntegracao", "ReprogramaSMPModeloIntegracao", "ApisulLog.Integracao.Modelo", "ReprogramaSMPModeloIntegracao2", 0, {}, {}, {}},
    {"TipoCargaModeloIntegracao", "TipoCargaModeloIntegracao", "ApisulLog.Integracao.Modelo", "TipoCargaModeloIntegracao2", 0, {}, {}, {}},
    {"SMPResumidaModeloIntegracao", "SMPResumidaModeloIntegracao", "ApisulLog.Integracao.Modelo", "SMPResumidaModeloIntegracao2", 0, {}, {}, {}},
    {"SMPPlanoViagemModeloIntegracao", "SMPPlanoViagemModeloIntegracao", "ApisulLog.Integracao.Modelo", "SMPPlanoViagemModeloIntegracao2", 0, {}, {}, {}},
    {"PreSMPCarregamentoModeloIntegracao", "PreSMPCarregamentoModeloIntegracao", "ApisulLog.Integracao.Modelo", "PreSMPCarregamentoModeloIntegracao2", 0, {}, {}, {}},
    {"SMPPlanoViagemPontoInteresseModeloIntegracao", "SMPPlanoViagemPontoInteresseModeloIntegracao", "ApisulLog.Integracao.Modelo", "SMPPlanoViagemPontoInteresseModeloIntegracao2", 0, {}, {}, {}},
    {"PreSMPModeloIntegracao2", "PreSMPModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "BaseModeloIntegracao2", 11, {"Motoristas", "Pontos", "Rastreadores", "Veiculos", "DataInicioViagem"}, {{"Motoristas", "PreSMPMotoristaModeloIntegracao"}, {"Pontos", "PreSMPPontoModeloIntegracao"}, {"Rastreadores", "PreSMPRastreadorModeloIntegracao"}, {"Veiculos", "PreSMPVeiculoModeloIntegracao"}}, {}},
    {"PreSMPModeloIntegracao", "PreSMPModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "PreSMPModeloIntegracao2", 0, {}, {}, {}},
    {"PreSMPMotoristaModeloIntegracao2", "PreSMPMotoristaModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "BaseModeloIntegracao2", 5, {}, {}, {}},
    {"PreSMPMotoristaModeloIntegracao", "PreSMPMotoristaModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "PreSMPMotoristaModeloIntegracao2", 0, {}, {}, {}},
    {"PreSMPPontoCargaModeloIntegracao2", "PreSMPPontoCargaModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "BaseModeloIntegracao2", 4, {"ValorCarga"}, {}, {}},
    {"PreSMPPontoCargaModeloIntegracao", "PreSMPPontoCargaModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "PreSMPPontoCargaModeloIntegracao2", 0, {}, {}, {}},
    {"PreSMPVeiculoModeloIntegracao2", "PreSMPVeiculoModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "BaseModeloIntegracao2", 23, {}, {}, {"Altura", "AnoFabricacao", "AnoModelo", "Autonomo", "Capacidade", "Emblemado", "IdCor", "IdPerfil", "IdTipoClassificacao", "IdTipoCombustivel", "IdTipoFaturamento", "Largura", "Profundidade"}},
    {"PreSMPVeiculoModeloIntegracao", "PreSMPVeiculoModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "PreSMPVeiculoModeloIntegracao2", 0, {}, {}, {}},
    {"PreSMPRastreadorModeloIntegracao2", "PreSMPRastreadorModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "BaseModeloIntegracao2", 5, {}, {}, {}},
    {"PreSMPRastreadorModeloIntegracao", "PreSMPRastreadorModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "PreSMPRastreadorModeloIntegracao2", 0, {}, {}, {}},
    {"PreSMPPontoModeloIntegracao2", "PreSMPPontoModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "BaseModeloIntegracao2", 20, {"Cargas", "Coordenadas", "JanelaFinal", "JanelaInicial", "PrevisaoChegada"}, {{"Cargas", "PreSMPPontoCargaModeloIntegracao"}, {"Coordenadas", "Coordenada"}}, {"CodigoIBGECidade", "JanelaFinal", "JanelaInicial", "PrevisaoChegada", "Raio", "TempoPermanencia"}},
    {"PreSMPPontoModeloIntegracao", "PreSMPPontoModeloIntegracao", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "PreSMPPontoModeloIntegracao2", 0, {}, {}, {}},
};

// Compares each row of kClasses with two sources: the class description, for base, properties and
// freeing order, and the registry, for the XML name, the item names and the lookup back from a
// name to a class.
TEST(TripRisk, EveryClassAsTheProviderPublishesIt) {
    // Guards the table itself. The loop only visits rows that exist, so a class dropped from the
    // table would otherwise go unchecked without any failure.
    ASSERT_EQ(kClasses.size(), 88u);
    RegisteredContract contract;
    const soap::RemotableTypeRegistry& types = contract.registries.types;
    for (const ClassCase& row : kClasses) {
        SCOPED_TRACE(row.cls);
        const soap::ClassInfo* cls = classNamed(row.cls);
        // The rest of the loop body dereferences the class, so a name that is not registered ends
        // the test here, with the row's name in the trace.
        ASSERT_NE(cls, nullptr);
        const soap::XmlTypeName written{soap::dataContractNamespace(row.nameSpace), std::string(row.xmlName)};
        EXPECT_EQ(types.typeToURI(*cls), written);
        // A class directly on the runtime's base reports no base class here, which is turned into
        // the empty text the table uses for that case.
        EXPECT_EQ(cls->baseClass() ? cls->baseClass()->name : "", row.base);
        EXPECT_EQ(cls->properties.size(), row.propertyCount);
        EXPECT_EQ(membersInFreeingOrder(*cls), row.freed);
        // Both sides go through support helpers that bring the table's pairs and the registry's
        // entries into the same form. A row with no pairs thereby also checks that no item name
        // was registered for the class.
        EXPECT_EQ(registeredItemNames(types, *cls), itemNameEntries(row.itemNames));
        // The numbered class answers lookups by its XML name.
        if (row.cls.ends_with('2')) {
            // Both classes of a pair are registered under the same URI and name, so the way back
            // is ambiguous. Asking for "Coordenada" has to give Coordenada2, the class that
            // declares the members. In kRegistrationOrder the numbered class of a pair comes ahead
            // of its namesake.
            EXPECT_EQ(types.uriToClass(written.uri, written.name), cls);
        }

        // In character-code order; unmarked properties carry their kind's default set.
        std::vector<std::string_view> names;
        for (const soap::PropertyInfo& property : cls->properties) {
            SCOPED_TRACE(property.name);
            names.push_back(property.name);
            const soap::TypeInfo& type = property.type();
            // Decides which properties are nillable without being listed: strings, and types whose
            // scope is this contract, meaning its own classes and arrays. XSDateTime and XSDecimal
            // come from the runtime and fall outside, although they are objects too.
            const bool reference = &type == &soap::String::info() || type.scope == &Apisul::kContractScope;
            const bool marked = std::find(row.nillable.begin(), row.nillable.end(), property.name) != row.nillable.end();
            // Traced on two dates: DataInicioViagem of SMPModeloIntegracao2 is not listed and must
            // be optional only, while JanelaFinal of SMPPontoModeloIntegracao2 is listed and must
            // be optional and nillable. Equality also rejects any further flag.
            EXPECT_EQ(property.flags,
                      reference || marked ? soap::kOptional | soap::kNillable : soap::XmlFlags{soap::kOptional});
        }
        // The comparison is by character code, so capitals sort ahead of small letters. Each class
        // is checked by itself; the order across a chain of bases is a matter for the return chain
        // test.
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    }
}

// The class table checks counts, flags and order but not the type behind a property. This test
// fixes the types that are easy to get wrong, such as a 64-bit id or a byte-sized type code, and
// then tries two of them through real setters and getters.
TEST(TripRisk, KindsOfTheModelFields) {
    struct KindCase {
        std::string_view cls;
        std::string_view property;
        // Compared by address with the property's type, so it has to be the object that info() or
        // classInfo() returns.
        const soap::TypeInfo* type;
        // The exact flag set, written out per row instead of being derived from the kind as in the
        // class table.
        soap::XmlFlags flags;
    };
    const soap::TypeInfo* int64 = &soap::Int64::info();
    const soap::TypeInfo* byte = &soap::Byte::info();
    const soap::TypeInfo* smallInt = &soap::SmallInt::info();
    const soap::TypeInfo* boolean = &soap::Boolean::info();
    // Short names for the two combinations in use. Nillable here includes optional, as the model
    // never marks a property nillable alone.
    const soap::XmlFlags optional = soap::kOptional, nillable = soap::kOptional | soap::kNillable;
    // Related fields stand close together on purpose: the same property name can differ between
    // the SMP and the pre-SMP class. IdTipoClassificacao, for example, is a SmallInt in both
    // vehicles but nillable only in the pre-SMP one.
    const KindCase cases[] = {
        {"SMPModeloIntegracao2", "IdSMP", int64, optional},
        {"BuscaSMPModeloIntegracao2", "IdSMP", int64, optional},
        {"RetornoInsereSMP2", "IdSMP", int64, optional},
        {"RetornoReprogramaSMP2", "IdSMP", int64, optional},
        {"SMPPontoModeloIntegracao2", "IdSMPPonto", int64, optional},
        {"SMPPontoCargaModeloIntegracao2", "IdSMPPonto", int64, optional},
        {"RastreadorModeloIntegracao2", "IdTipoComunicacao", byte, optional},
        {"PreSMPRastreadorModeloIntegracao2", "IdTipoComunicacao", byte, optional},
        {"VeiculoModeloIntegracao2", "IdTipoFaturamento", byte, nillable},
        {"SMPPontoModeloIntegracao2", "IdTipoPontoSMP", byte, optional},
        {"PreSMPPontoModeloIntegracao2", "IdTipoPontoSMP", byte, optional},
        {"SMPPontoDocumentoSMPModeloIntegracao2", "IdTipoDocumentoSMP", byte, optional},
        {"SMPModeloIntegracao2", "IdTipoOperacao", smallInt, optional},
        {"PreSMPModeloIntegracao2", "IdTipoOperacao", smallInt, optional},
        {"Coordenada2", "Latitude", &soap::Double::info(), optional},
        {"Coordenada2", "Longitude", &soap::Double::info(), optional},
        // The pre-SMP vehicle marks what the SMP vehicle leaves optional.
        {"VeiculoModeloIntegracao2", "Autonomo", boolean, optional},
        {"VeiculoModeloIntegracao2", "Emblemado", boolean, optional},
        {"VeiculoModeloIntegracao2", "IdTipoClassificacao", smallInt, optional},
        {"PreSMPVeiculoModeloIntegracao2", "Autonomo", boolean, nillable},
        {"PreSMPVeiculoModeloIntegracao2", "Emblemado", boolean, nillable},
        {"PreSMPVeiculoModeloIntegracao2", "IdTipoClassificacao", smallInt, nillable},
        {"MotoristaModeloIntegracao2", "DataInclusao", &soap::XSDateTime::classInfo(), nillable},
        {"SMPPontoCargaModeloIntegracao2", "ValorCarga", &soap::XSDecimal::classInfo(), optional},
    };
    for (const KindCase& row : cases) {
        SCOPED_TRACE(std::string(row.cls) + "." + std::string(row.property));
        const soap::ClassInfo* cls = classNamed(row.cls);
        ASSERT_NE(cls, nullptr);
        // Finds properties that the class declares itself, so each row must name the declaring
        // class and not one derived from it.
        const soap::PropertyInfo* property = ownProperty(*cls, row.property);
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(&property->type(), row.type);
        EXPECT_EQ(property->flags, row.flags);
    }
    // No null check is needed for the two vehicle classes used below: both occur in the cases
    // above, where the ASSERT would already have ended the test if either were missing.
    const soap::ClassInfo* preVehicle = classNamed("PreSMPVeiculoModeloIntegracao2");
    // The second expectation keeps the first one honest. A misspelt name would be absent from both
    // vehicles, so the test also demands that the SMP vehicle does have it.
    for (const char* absent : {"IdVeiculo", "Rastreadores", "VelocidadeMedia"}) {
        EXPECT_EQ(ownProperty(*preVehicle, absent), nullptr) << absent;
        EXPECT_NE(ownProperty(*classNamed("VeiculoModeloIntegracao2"), absent), nullptr) << absent;
    }

    Apisul::SMPModeloIntegracao2 smp;
    // A fresh object reports the id as not specified, which keeps "never set" distinct from a
    // value of 0. Calling the setter is what switches the flag.
    EXPECT_FALSE(smp.IdSMP_Specified());
    // 2 to the power of 40 is 1099511627776, beyond the 32-bit range. Cut down to 32 bits it would
    // become 0, so the getter check below only holds if the full width is stored.
    smp.set_IdSMP(std::int64_t{1} << 40);
    EXPECT_TRUE(smp.IdSMP_Specified());
    EXPECT_EQ(smp.get_IdSMP(), std::int64_t{1} << 40);
    Apisul::Coordenada2 point;
    // This value has no exact single-precision form. Had it passed through a float, the result
    // would differ by far more than the few last-place units that EXPECT_DOUBLE_EQ allows.
    point.set_Latitude(-23.5505);
    EXPECT_DOUBLE_EQ(point.get_Latitude(), -23.5505);
}

// Gives the names a class publishes including the inherited ones, in the order the runtime walks
// them. The class table, in contrast, looks at cls.properties, which holds a class's own
// properties alone.
std::vector<std::string> publishedNames(const soap::ClassInfo& cls) {
    std::vector<std::string> names;
    for (const soap::PropertyInfo* property : soap::publishedProperties(cls)) names.emplace_back(property->name);
    return names;
}

// Follows the results up their two levels of bases: RetornoModelo2 holds errors and the success
// flag, and RetornoMensagemModelo2 adds notices and success messages. Some results derive from the
// first and others from the second, and that choice decides which message lists a caller can
// receive.
TEST(TripRisk, ResultsExtendTheReturnChain) {
    const soap::ClassInfo* messages = classNamed("RetornoMensagemModelo2");
    const soap::ClassInfo* plain = classNamed("RetornoModelo2");
    ASSERT_NE(messages, nullptr);
    EXPECT_EQ(messages->baseClass(), plain);
    // This result adds nothing of its own, so all it publishes comes from its bases. The class
    // still has to exist, because it is registered with its own name and namespace.
    EXPECT_TRUE(Apisul::RetornoInserePontoSMP2::classInfo().properties.empty());
    EXPECT_EQ(Apisul::RetornoInserePontoSMP2::classInfo().baseClass(), messages);
    // The base's properties come first and the derived ones after them, each group sorted by
    // itself. That is why MensagensAviso follows TransacaoOk, which a single sort over all four
    // names would not produce.
    EXPECT_EQ(publishedNames(Apisul::RetornoInserePontoSMP2::classInfo()),
              (std::vector<std::string>{"MensagensErro", "TransacaoOk", "MensagensAviso", "MensagensSucesso"}));
    EXPECT_EQ(publishedNames(Apisul::RetornoFinalizaSMP2::classInfo()),
              (std::vector<std::string>{"MensagensErro", "TransacaoOk", "SMPFinalizada"}));
    EXPECT_EQ(publishedNames(Apisul::RetornoCancelaSMP2::classInfo()),
              (std::vector<std::string>{"MensagensErro", "TransacaoOk", "SMPCancelada"}));
    // The class declares exactly one property, so front() is SMPCancelada and not an inherited
    // one.
    EXPECT_EQ(&Apisul::RetornoCancelaSMP2::classInfo().properties.front().type(), &soap::Boolean::info());
    // Both derive from the plain return directly, skipping the level with notices and success
    // messages, which matches the shorter lists expected above.
    for (const soap::ClassInfo* result : {&Apisul::RetornoFinalizaSMP2::classInfo(), &Apisul::RetornoCancelaSMP2::classInfo()}) {
        EXPECT_EQ(result->baseClass(), plain) << result->name;
    }
    // The re-planned point adds one property to the ordinary point. StatusPonto has to be last
    // even though TempoPermanencia, a base property, sorts after it: inherited properties go ahead
    // of the class's own.
    const auto points = publishedNames(Apisul::SMPPontoReprogramacaoModeloIntegracao2::classInfo());
    EXPECT_EQ(points.size(), Apisul::SMPPontoModeloIntegracao2::classInfo().properties.size() + 1);
    EXPECT_EQ(points.back(), "StatusPonto");
}

// Builds results out of probes that write their label to a log when they are freed, lets them go
// out of scope, and compares the log. The order has to be that of the class table, own members
// first and then those of each base, whatever order the setters were called in.
TEST(TripRisk, ADerivedResultFreesItsOwnMembersThenItsBases) {
    FreeLog& freed = freedProbes();
    // The log is shared by the tests of this program, so entries left by an earlier one have to go
    // before anything is recorded.
    freed.clear();
    // Makes a list of three items with a null in the middle. Freeing has to pass over the gap and
    // go on, so "MensagensErro" must log [0] and [2] and nothing for [1].
    const auto messages = [&](const std::string& label) {
        Apisul::ArrayOfRetornoMensagem::Items items;
        items.push_back(freeingProbe<Apisul::RetornoMensagem2>(label + "[0]"));
        items.push_back(nullptr);
        items.push_back(freeingProbe<Apisul::RetornoMensagem2>(label + "[2]"));
        return items;
    };
    {
        // The lists are set in the order error, success, notice, which differs from the expected
        // freeing order. A release that merely followed or reversed the assignments would
        // therefore be noticed. The inner block ends the object's life before the log is read.
        Apisul::RetornoInsereSMP2 result;
        result.set_MensagensErro(messages("MensagensErro"));
        result.set_MensagensSucesso(messages("MensagensSucesso"));
        result.set_MensagensAviso(messages("MensagensAviso"));
        result.set_IdSMP(7);
    }
    // RetornoInsereSMP2 owns no objects itself. Its base RetornoMensagemModelo2 frees
    // MensagensAviso and MensagensSucesso, and RetornoModelo2, one level further up, frees
    // MensagensErro last.
    EXPECT_EQ(freed, (FreeLog{"MensagensAviso[0]", "MensagensAviso[2]", "MensagensSucesso[0]", "MensagensSucesso[2]",
                              "MensagensErro[0]", "MensagensErro[2]"}));

    // Without this the entries of the first part would stay in front of those of the second.
    freed.clear();
    {
        Apisul::RetornoBuscaSMP2 found;
        auto smp = freeingProbe<Apisul::SMPModeloIntegracao2>("SMP");
        // The date is attached before the SMP is moved into the result, because the local pointer
        // no longer owns the object after the move.
        smp->set_DataInicioViagem(freeingProbe<soap::XSDateTime>("DataInicioViagem"));
        found.set_SMP(std::move(smp));
        found.set_MensagensErro(messages("MensagensErro"));
    }
    // A probe logs its own label before its members are freed, so SMP precedes the date it owns.
    // The error list belongs to the base class and follows once the result's own member is
    // completely gone.
    EXPECT_EQ(freed, (FreeLog{"SMP", "DataInicioViagem", "MensagensErro[0]", "MensagensErro[2]"}));

    // A re-planned point frees what its base point owns.
    freed.clear();
    {
        // StatusPonto is a plain number that owns nothing, so each entry in the log has to come
        // from the inherited members.
        Apisul::SMPPontoReprogramacaoModeloIntegracao2 point;
        point.set_StatusPonto(2);
        point.set_JanelaFinal(freeingProbe<soap::XSDateTime>("JanelaFinal"));
        Apisul::ArrayOfCoordenada::Items coordinates;
        coordinates.push_back(freeingProbe<Apisul::Coordenada2>("Coordenada"));
        point.set_Coordenadas(std::move(coordinates));
    }
    // The coordinate list goes first although it was set second, since a class frees its object
    // arrays ahead of its single objects.
    EXPECT_EQ(freed, (FreeLog{"Coordenada", "JanelaFinal"}));
}

// A document can contain a list of further documents, so freeing one has to work down through all
// levels. Five documents on three levels are built, each with a decimal value of its own, which
// makes ten log entries.
TEST(TripRisk, ANestedDocumentListIsFreedWhole) {
    FreeLog& freed = freedProbes();
    freed.clear();
    // Takes the inner list by value and moves it on, so the new document becomes the owner of its
    // children. The value is labelled after its document, which lets the log show when each of the
    // two is freed.
    const auto document = [&](const std::string& label, Apisul::ArrayOfSMPPontoDocumentoSMPModeloIntegracao::Items inner) {
        auto doc = freeingProbe<Apisul::SMPPontoDocumentoSMPModeloIntegracao2>(label);
        doc->set_ListDocumentoSMP(std::move(inner));
        doc->set_Valor(freeingProbe<soap::XSDecimal>(label + ".Valor"));
        return doc;
    };
    {
        // Built from the innermost level outwards, since a list is handed over to its parent by a
        // move and has to be filled before that: A2a goes into A2, A1 and A2 go into A, and A and
        // B form the top list.
        Apisul::ArrayOfSMPPontoDocumentoSMPModeloIntegracao::Items deepest, middle, top;
        deepest.push_back(document("A2a", {}));
        middle.push_back(document("A1", {}));
        middle.push_back(document("A2", std::move(deepest)));
        top.push_back(document("A", std::move(middle)));
        top.push_back(document("B", {}));
        Apisul::SMPPontoModeloIntegracao2 point;
        point.set_Documentos(std::move(top));
    }
    // Each document logs itself, then its whole list, then its value. For A2 that gives A2, A2a,
    // A2a.Valor, A2.Valor. A.Valor therefore comes only after everything below A, and B starts
    // only when A is finished.
    EXPECT_EQ(freed, (FreeLog{"A", "A1", "A1.Valor", "A2", "A2a", "A2a.Valor", "A2.Valor", "A.Valor", "B", "B.Valor"}));
}

}  // namespace
