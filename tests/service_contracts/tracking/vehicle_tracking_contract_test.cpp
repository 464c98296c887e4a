// The vehicle-tracking contract (unit WSIntegracaoRavex): its journal, the
// three bindings of the service, every class as the provider publishes it,
// the marks without presence flag, and what the classes free.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/soap/registries.h"
#include "platform/soap/simple_types.h"
#include "service_contracts/tracking/vehicle_tracking_contract_types.h"
#include "service_contracts/wire_types/provider_hosts.h"
#include "support/contract_class_view.h"
#include "support/contract_journal_check.h"
#include "support/freeing_probe.h"

namespace {

namespace soap = quelm::soap;
namespace Ravex = quelm::service_contracts::tracking::WSIntegracaoRavex;
using quelm::testing_support::freedProbes;
using quelm::testing_support::freeingProbe;
using FreeLog = std::vector<std::string>;
using quelm::testing_support::itemNameEntries;
using quelm::testing_support::membersInFreeingOrder;
using quelm::testing_support::ownProperty;
using quelm::testing_support::registeredItemNames;
using soap::InvokeOption;
using soap::RegistryOperation;

// The expected namespace is put together from the shared host constant and a fixed path. It serves
// the types and all three bindings, and it is also the stem of the SOAP actions, so an action is
// this text plus a slash and the operation name.
const std::string kTrackingNamespace =
    "http://" + std::string(quelm::service_contracts::kTrackingProviderHost) + "/sivirafull/Service.asmx";

// Each test that needs the registries builds its own contract, so the journal and the registries
// it reads are filled by Ravex::registerContract for that test, and the exact call counts hold
// whatever order the tests run in.
struct RegisteredContract : quelm::testing_support::JournaledContract {
    RegisteredContract() : JournaledContract(&Ravex::registerContract) {}
};

// Looks through the contract's own registration rows by the type's local name, not its XML name:
// "ReturnDataset2" finds the second data set, though both data sets are published as
// "ReturnDataset". An unknown name gives nullptr.
const soap::TypeInfo* typeNamed(std::string_view name) {
    for (const auto& row : Ravex::typeRegistrations())
        if (row.type().name == name) return &row.type();
    return nullptr;
}

// The kind is tested before the downcast because the registration rows mix classes with array
// types, and a static_cast of a descriptor that is not a ClassInfo would be undefined. An unknown
// name and a type of another kind both give nullptr, so callers that dereference the result must
// be sure of the name.
const soap::ClassInfo* classNamed(std::string_view name) {
    const soap::TypeInfo* type = typeNamed(name);
    return type && type->kind == soap::TypeKind::Class ? static_cast<const soap::ClassInfo*>(type) : nullptr;
}

// The 51 types in the order the provider's registration gives them.
const std::vector<std::string> kRegistrationOrder = {
    "sgrRetornaReservasClienteResult2",
    "ReturnDataset",
    "ReturnDataset2",
    "ArrayOfEntrega",
    "ArrayOfTable1",
    "sgrRetornaReservasCliente",
    "sgrRetornaReservasClienteResult",
    "ArrayOfDestinatarioProgramacao",
    "sgrAdicionarProgramacaoResult",
    "Retorno2",
    "Retorno",
    "Table1",
    "sgrCancelaProgramacaoResult2",
    "sgrCancelaProgramacaoResult",
    "sgrEditarProgramacaoResult",
    "programacao",
    "DestinatarioProgramacao",
    "Viagem",
    "ArrayOfAnomalia2",
    "ArrayOfAnomalia",
    "ArrayOfItemAnomalia",
    "Anomalia",
    "CoordenadaRoteiro",
    "Indicadores",
    "ArrayOfCoordenadaRoteiro",
    "RoteiroViagem",
    "ArrayOfEntregaPlanejada",
    "ViagemPlanejada",
    "EntregaPlanejada",
    "StatusVeiculo2",
    "StatusVeiculo",
    "ItemAnomalia",
    "ArrayOfNotaEntregue2",
    "ArrayOfNotaEntregue",
    "NotaEntregue",
    "ArrayOfIndicadores",
    "Pessoa",
    "Motorista",
    "Item",
    "ArrayOfNotaFiscal",
    "Entrega",
    "ArrayOfItem",
    "NotaFiscal",
    "ArrayOfItemDevolucao",
    "RetornoDevolucao",
    "ItemDevolucao",
    "ArrayOfRetornoDevolucao2",
    "ArrayOfRetornoDevolucao",
    "Cliente",
    "Transportadora",
    "Produto"
};

// Reads the journal in three passes: the number of calls by operation, the first seven calls one
// by one for the bindings, then the names of the registered types in the order of their calls.
TEST(VehicleTracking, TheJournalHoldsThreeBindingsThenTheTypesInTheProvidersOrder) {
    RegisteredContract contract;
    const auto calls = contract.journal.calls();
    // The whole map is compared, so a call of an operation not listed fails as surely as a wrong
    // count. The numbers agree with each other: 3 + 3 + 1 + 35 + 16 + 6 gives the 64 calls, and 35
    // classes plus 16 other types give the 51 names of kRegistrationOrder.
    std::map<RegistryOperation, std::size_t> counts;
    for (const auto& call : calls) ++counts[call.operation];
    EXPECT_EQ(calls.size(), 64u);
    EXPECT_EQ(counts, (std::map<RegistryOperation, std::size_t>{{RegistryOperation::RegisterInterface, 3},
                                                                {RegistryOperation::RegisterDefaultSOAPAction, 3},
                                                                {RegistryOperation::RegisterInvokeOptions, 1},
                                                                {RegistryOperation::RegisterXSClass, 35},
                                                                {RegistryOperation::RegisterXSInfo, 16},
                                                                {RegistryOperation::RegisterExternalPropName, 6}}));

    // SOAP, then GET, then POST; each HTTP binding only its interface and an empty action.
    const soap::InterfaceInfo* soapBinding = &Ravex::SiviraFullWebServiceSoap::info();
    const soap::InterfaceInfo* get = &Ravex::SiviraFullWebServiceHttpGet::info();
    const soap::InterfaceInfo* post = &Ravex::SiviraFullWebServiceHttpPost::info();
    // Calls are matched by the address of the interface descriptor, not by its name. Only the SOAP
    // binding has a third call, for its invoke options, which makes 3 + 2 + 2 = 7 entries.
    const std::vector<std::pair<RegistryOperation, const void*>> bindings = {
        {RegistryOperation::RegisterInterface, soapBinding}, {RegistryOperation::RegisterDefaultSOAPAction, soapBinding},
        {RegistryOperation::RegisterInvokeOptions, soapBinding}, {RegistryOperation::RegisterInterface, get},
        {RegistryOperation::RegisterDefaultSOAPAction, get}, {RegistryOperation::RegisterInterface, post},
        {RegistryOperation::RegisterDefaultSOAPAction, post}};
    // This must be fatal: the loop below indexes the journal by the positions of the expected list
    // and would read past its end if fewer calls had been recorded.
    ASSERT_GE(calls.size(), bindings.size());
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(calls[index].operation, bindings[index].first);
        EXPECT_EQ(calls[index].descriptor, bindings[index].second);
    }
    quelm::testing_support::expectContractJournalOrder(calls, {soapBinding, get, post});

    std::vector<std::string> types;
    // Classes and array types are registered through different operations but share one sequence.
    // Both are gathered in a single pass to keep the order between them, for example ArrayOfTable1
    // directly before the class sgrRetornaReservasCliente.
    for (const auto& call : calls)
        if (call.operation == RegistryOperation::RegisterXSClass || call.operation == RegistryOperation::RegisterXSInfo)
            types.push_back(call.subject);
    EXPECT_EQ(types, kRegistrationOrder);
    // Gives a type's position in the journal. A name that is not there yields types.size(), which
    // is past every real position.
    auto at = [&](std::string_view name) { return std::find(types.begin(), types.end(), name) - types.begin(); };
    // The twins are listed by hand because a trailing digit alone does not mark one: Table1 ends
    // in a digit too, yet it has no namesake and keeps its full name in XML.
    const std::set<std::string> twins = {"Retorno2",         "StatusVeiculo2",       "sgrCancelaProgramacaoResult2",
                                         "sgrRetornaReservasClienteResult2", "ReturnDataset2", "ArrayOfAnomalia2",
                                         "ArrayOfNotaEntregue2", "ArrayOfRetornoDevolucao2"};
    for (const std::string& twin : twins) {
        SCOPED_TRACE(twin);
        const std::string namesake = twin.substr(0, twin.size() - 1);
        // ReturnDataset2 is the exception, registered directly after its namesake. The other seven
        // come earlier, though not always next to it: sgrRetornaReservasClienteResult2 is at
        // position 0 and its namesake at 6. For the class twins among those seven the order also
        // puts the base before the class derived from it, as with Retorno2 and Retorno.
        if (twin == "ReturnDataset2") {
            EXPECT_EQ(at(twin), at(namesake) + 1);
        } else {
            EXPECT_LT(at(twin), at(namesake));
        }
    }

    // Every type in the one tracking namespace; each twin under its namesake's XML name.
    for (const auto& entry : contract.registries.types.entries()) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(entry.uri, kTrackingNamespace);
        // Dropping the last character turns StatusVeiculo2 into StatusVeiculo, while a type
        // outside the twin set must be published under its unchanged name. Two registered types
        // can therefore share one XML name, which is why lookups by name in these tests use the
        // local one.
        EXPECT_EQ(entry.xmlName(), twins.count(entry.name) ? entry.name.substr(0, entry.name.size() - 1) : entry.name);
    }
}

// Checks the registry entries of the three bindings first, then compares the HTTP operations with
// the SOAP operations of the same name, and last the SOAP results that depart from the usual
// pattern.
TEST(VehicleTracking, OneServiceThreeBindings) {
    RegisteredContract contract;
    const soap::InvocationRegistry& invocation = contract.registries.invocation;
    const soap::InterfaceInfo& soapBinding = Ravex::SiviraFullWebServiceSoap::info();
    const soap::InterfaceInfo& get = Ravex::SiviraFullWebServiceHttpGet::info();
    const soap::InterfaceInfo& post = Ravex::SiviraFullWebServiceHttpPost::info();
    EXPECT_EQ(soapBinding.guid, "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}");
    EXPECT_EQ(get.guid, "{B967EE7D-5068-8102-A688-E873E4CF59D9}");
    EXPECT_EQ(post.guid, "{6C49A10C-1583-6431-6EDC-3E776CC236E0}");
    EXPECT_EQ(soapBinding.operations.size(), 27u);
    EXPECT_EQ(kTrackingNamespace.substr(0, 7), "http://");
    EXPECT_TRUE(kTrackingNamespace.ends_with("/sivirafull/Service.asmx"));

    const auto soapEntry = invocation.interfaceEntry(soapBinding);
    ASSERT_TRUE(soapEntry);
    EXPECT_EQ(soapEntry->nameSpace, kTrackingNamespace);
    EXPECT_EQ(soapEntry->wsdlEncoding, "utf-8");
    EXPECT_EQ(soapEntry->options,
              (soap::InvokeOptions{InvokeOption::ioDocument, InvokeOption::ioHasDefaultSOAPAction,
                                   InvokeOption::ioHasNamespace}));
    // The registry builds the action from the default action and the operation name, so this
    // checks the pattern on one operation in place of all 27.
    EXPECT_EQ(invocation.soapAction(soapBinding, "RetornarStatusVeiculo"),
              kTrackingNamespace + "/RetornarStatusVeiculo");
    EXPECT_TRUE(soapEntry->methods.empty());

    for (const soap::InterfaceInfo* http : {&get, &post}) {
        SCOPED_TRACE(http->name);
        const auto entry = invocation.interfaceEntry(*http);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->nameSpace, kTrackingNamespace);
        EXPECT_EQ(entry->wsdlEncoding, "utf-8");
        EXPECT_EQ(entry->defaultSoapAction, "");
        // ioDocument is absent here, in line with the journal, where the single
        // RegisterInvokeOptions call belongs to the SOAP binding. The default action counts as
        // present although it is empty, because an empty one is registered explicitly for each
        // HTTP binding.
        EXPECT_EQ(entry->options,
                  (soap::InvokeOptions{InvokeOption::ioHasDefaultSOAPAction, InvokeOption::ioHasNamespace}));
        EXPECT_TRUE(entry->methods.empty());
    }

    // The HTTP bindings: 11 of the SOAP binding's operations with the same
    // parameter names, every parameter text, the unnumbered results.
    const std::map<std::string_view, std::string_view> httpResults = {
        {"sgrCancelaProgramacao", "sgrCancelaProgramacaoResult"},
        {"sgrRetornaReservasCliente", "sgrRetornaReservasClienteResult"},
        {"Autenticar", "Retorno"},
        {"GravarLog", ""},
        {"RetornarViagemDevolucao", "ArrayOfRetornoDevolucao"},
        {"CancelarViagem", "Retorno"},
        {"RetornarAnomalias", "ArrayOfAnomalia"},
        {"RetornarNFsEntregues", "ArrayOfNotaEntregue"},
        {"RetornarStatusVeiculo", "StatusVeiculo"},
        {"ConsultarPlacaDisponivel", "StatusVeiculo"},
        {"CancelarViagemPlanejada", "Retorno"}};
    ASSERT_EQ(get.operations.size(), 11u);
    // GET and POST must point at the very same operation table, not at equal copies. That is why
    // the loop below walks the operations of GET only.
    EXPECT_EQ(post.operations.data(), get.operations.data());
    for (const soap::OperationInfo& operation : get.operations) {
        SCOPED_TRACE(operation.name);
        // Fatal, since at() on the next line throws for a name the table does not hold. Together
        // with the size check of 11 it ties the binding's operations to the table.
        ASSERT_TRUE(httpResults.count(operation.name));
        const std::string_view result = httpResults.at(operation.name);
        // An empty result text in the table stands for an operation that returns nothing.
        // GravarLog is the one such entry, and it must be a procedure in the SOAP binding as well.
        EXPECT_EQ(operation.isProcedure(), result.empty());
        const soap::OperationInfo* soapOperation = soapBinding.operation(operation.name);
        ASSERT_NE(soapOperation, nullptr);
        EXPECT_EQ(soapOperation->isProcedure(), result.empty());
        // A procedure has no result type to ask for, so the result checks are skipped for
        // GravarLog. For Autenticar they expect Retorno here and Retorno2 in the SOAP binding,
        // both mapped to the same namespace and XML name.
        if (!result.empty()) {
            EXPECT_EQ(operation.result().name, result);
            // The SOAP binding's result is the numbered twin, written under the same XML name.
            EXPECT_EQ(soapOperation->result().name, std::string(result) + "2");
            EXPECT_EQ(contract.registries.types.typeToURI(operation.result()),
                      contract.registries.types.typeToURI(soapOperation->result()));
        }
        // The counts must agree before the loop, which uses one index for both parameter lists.
        // Names are compared pairwise, so the order of the parameters counts too.
        ASSERT_EQ(operation.parameters.size(), soapOperation->parameters.size());
        for (std::size_t index = 0; index < operation.parameters.size(); ++index) {
            EXPECT_EQ(operation.parameters[index].name, soapOperation->parameters[index].name);
            EXPECT_EQ(&operation.parameters[index].type(), &soap::String::info());
        }
    }
    // Where the SOAP binding types them otherwise.
    const auto soapType = [&](std::string_view operation, std::size_t index) {
        // The index counts from zero, so 3 means the fourth parameter. The name must be an
        // operation of the SOAP binding and the index must lie below its parameter count.
        return &soapBinding.operation(operation)->parameters[index].type();
    };
    EXPECT_EQ(soapType("sgrCancelaProgramacao", 3), &soap::Integer::info());
    EXPECT_EQ(soapType("RetornarAnomalias", 3), &soap::Boolean::info());
    EXPECT_EQ(soapType("sgrRetornaReservasCliente", 4), &soap::XSDateTime::classInfo());
    EXPECT_EQ(soapBinding.operation("GravarLog")->parameters.size(), 4u);

    // sgrImportarProgramacao answers like sgrAdicionarProgramacao; sgrEditarProgramacao has
    // its own result, whose data set is the twin ReturnDataset2.
    EXPECT_EQ(&soapBinding.operation("sgrImportarProgramacao")->result(), classNamed("sgrAdicionarProgramacaoResult"));
    // Results are compared by descriptor address. The address of a result type is never null, so a
    // name that classNamed could not find would fail here and not pass unnoticed.
    EXPECT_EQ(&soapBinding.operation("sgrAdicionarProgramacao")->result(), classNamed("sgrAdicionarProgramacaoResult"));
    const soap::ClassInfo* edited = classNamed("sgrEditarProgramacaoResult");
    EXPECT_EQ(&soapBinding.operation("sgrEditarProgramacao")->result(), edited);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(&ownProperty(*edited, "ReturnDataset")->type(), classNamed("ReturnDataset2"));
}

// One row of expectations for a class. Rows are found by the local name in cls, and the lists name
// properties exactly as the descriptor spells them.
struct ClassCase {
    std::string_view cls;
    std::string_view xmlName;
    std::string_view base;  // "" for the runtime's base
    // Counts only the properties the class declares itself. Retorno therefore has 0, while its
    // base Retorno2 has 3.
    std::size_t propertyCount;
    // The order matters, since the list is compared as a whole. In programacao the array
    // destinatarios comes first, then vlPeso and the three dates; texts and plain numbers do not
    // appear.
    std::vector<std::string_view> freed;  // object arrays, then objects, then documents
    // Pairs an array property with the element name registered for its items, such as Table with
    // Table1. The table holds six such pairs in all, matching the six RegisterExternalPropName
    // calls in the journal. An array property without a pair, such as Entregas of Viagem, must
    // have no registered item name.
    std::vector<std::pair<std::string_view, std::string_view>> itemNames;
    std::vector<std::string_view> nillable;  // numbers, Booleans, date-times, decimals marked [nillable]
};

// The 35 classes in the order of their bullets.
const std::vector<ClassCase> kClasses = {
    {"sgrRetornaReservasClienteResult2", "sgrRetornaReservasClienteResult", "", 1, {"sgrRetornaReservasCliente"}, {}, {}},
    {"ReturnDataset", "ReturnDataset", "", 1, {"schema"}, {}, {}},
    {"ReturnDataset2", "ReturnDataset", "", 1, {"schema"}, {}, {}},
    {"sgrRetornaReservasCliente", "sgrRetornaReservasCliente", "", 1, {"Table"}, {{"Table", "Table1"}}, {}},
    {"sgrRetornaReservasClienteResult", "sgrRetornaReservasClienteResult", "sgrRetornaReservasClienteResult2", 0, {}, {}, {}},
    {"sgrAdicionarProgramacaoResult", "sgrAdicionarProgramacaoResult", "", 3, {"ReturnDataset"}, {}, {}},
    {"Retorno2", "Retorno", "", 3, {}, {}, {}},
    {"Retorno", "Retorno", "Retorno2", 0, {}, {}, {}},
    {"Table1", "Table1", "", 24, {"DTINCL", "DTPREVORIG", "DTPREVCHEGADA", "DTULTPOS"}, {}, {}},
    {"sgrCancelaProgramacaoResult2", "sgrCancelaProgramacaoResult", "", 2, {}, {}, {}},
    {"sgrCancelaProgramacaoResult", "sgrCancelaProgramacaoResult", "sgrCancelaProgramacaoResult2", 0, {}, {}, {}},
    {"sgrEditarProgramacaoResult", "sgrEditarProgramacaoResult", "", 3, {"ReturnDataset"}, {}, {}},
    {"programacao", "programacao", "", 9, {"destinatarios", "vlPeso", "dtPrevIniCarreg", "dtPrevFimCarreg", "dtConfirmacao"}, {{"destinatarios", "DestinatarioProgramacao"}}, {"vlPeso"}},
    {"DestinatarioProgramacao", "DestinatarioProgramacao", "", 9, {"dtPrevChegada", "vlProdutoDestinatario"}, {}, {"vlProdutoDestinatario"}},
    {"Viagem", "Viagem", "", 32, {"Entregas", "EstimativaInicio", "EstimativaFim", "Peso", "Valor", "Cubagem", "InicioCarregamento", "FimCarregamento", "InicioPreFrio"}, {}, {"IdCliente", "IdEmbarcador", "IdUnidade", "IdCooperativa", "IdTransportadora", "TemperaturaMinima", "TemperaturaMaxima", "Peso", "Valor", "Cubagem", "InicioCarregamento", "FimCarregamento", "InicioPreFrio"}},
    {"Anomalia", "Anomalia", "", 21, {"ItensDevolvidos"}, {{"ItensDevolvidos", "ItemAnomalia"}}, {}},
    {"CoordenadaRoteiro", "CoordenadaRoteiro", "", 3, {"Latitude", "Longitude"}, {}, {}},
    {"Indicadores", "Indicadores", "", 8, {"EfetividadeNF", "Devolucao", "Reentrega", "ViagensAprovadasFrio", "Homologacao", "Largada"}, {}, {}},
    {"RoteiroViagem", "RoteiroViagem", "", 4, {"Coordenadas"}, {{"Coordenadas", "CoordenadaRoteiro"}}, {}},
    {"ViagemPlanejada", "ViagemPlanejada", "", 24, {"Entregas", "DataCriacao", "DataEstimada", "PesoTotal", "PesoLiquidoTotal", "CubagemTotal", "ValorTotal", "DataConfirmacao"}, {{"Entregas", "EntregaPlanejada"}}, {"DataConfirmacao", "IdEmbarcador", "IdUnidade", "IdCooperativa", "IdTransportadora"}},
    {"EntregaPlanejada", "EntregaPlanejada", "", 14, {"DataCriacao", "PesoTotal", "PesoLiquidoTotal", "CubagemTotal", "ValorTotal", "EstimativaInicio", "EstimativaFim"}, {}, {}},
    {"StatusVeiculo2", "StatusVeiculo", "", 3, {}, {}, {}},
    {"StatusVeiculo", "StatusVeiculo", "StatusVeiculo2", 0, {}, {}, {}},
    {"ItemAnomalia", "ItemAnomalia", "", 12, {"QtdeDevolvida", "PesoBrutoDevolvido", "PesoLiquidoDevolvido"}, {}, {"QtdeDevolvida", "PesoBrutoDevolvido", "PesoLiquidoDevolvido"}},
    {"NotaEntregue", "NotaEntregue", "", 10, {"InicioEntrega", "ConclusaoEntrega"}, {}, {}},
    {"Pessoa", "Pessoa", "", 6, {}, {}, {}},
    {"Motorista", "Motorista", "", 24, {"DataAdmissao", "DataDemissao", "LicencaMotoristaVencimento", "DataLicenca", "DataValidadeCNH"}, {}, {"DataAdmissao", "DataDemissao", "LicencaMotoristaVencimento", "DataLicenca", "DataValidadeCNH"}},
    {"Item", "Item", "", 15, {"Quantidade", "ValorUnitario", "PesoUnitario", "PesoTotalBruto", "PesoTotalLiquido", "PesoLiquidoUnitario", "CubagemUnitaria", "ValidoAte", "FabricadoEm"}, {}, {"ValidoAte", "FabricadoEm"}},
    {"Entrega", "Entrega", "", 21, {"NotasFiscais", "Latitude", "Longitude", "EstimativaInicio", "EstimativaFim", "Peso", "Cubagem", "Valor"}, {}, {"Latitude", "Longitude", "Peso", "Cubagem", "Valor", "TempoEntrega"}},
    {"NotaFiscal", "NotaFiscal", "", 37, {"Itens", "EstimativaInicio", "EstimativaFim", "Peso", "PesoLiquido", "Cubagem", "Valor"}, {}, {"Serie", "Peso", "PesoLiquido", "Cubagem", "Valor", "DivisaoEmpresarial", "NumeroPedido"}},
    {"RetornoDevolucao", "RetornoDevolucao", "", 10, {"ItensDevolvidos"}, {{"ItensDevolvidos", "ItemDevolucao"}}, {}},
    {"ItemDevolucao", "ItemDevolucao", "", 8, {"QtdeDevolvida", "ValorDevolvido", "PesoBrutoDevolvido", "PesoLiquidoDevolvido", "CubagemDevolida"}, {}, {"QtdeDevolvida", "ValorDevolvido", "PesoBrutoDevolvido", "PesoLiquidoDevolvido", "CubagemDevolida"}},
    {"Cliente", "Cliente", "", 10, {"Latitude", "Longitude"}, {}, {}},
    {"Transportadora", "Transportadora", "", 20, {}, {}, {}},
    {"Produto", "Produto", "", 7, {"Peso", "Cubagem", "Valor"}, {}, {"Peso", "Cubagem", "Valor"}},
};

// Runs every row of kClasses against the class descriptor and the type registry, then derives the
// flags expected of each property from its type, so that only the nillable exceptions have to be
// written out in the table.
TEST(VehicleTracking, EveryClassAsTheProviderPublishesIt) {
    ASSERT_EQ(kClasses.size(), 35u);
    RegisteredContract contract;
    const soap::RemotableTypeRegistry& types = contract.registries.types;
    for (const ClassCase& row : kClasses) {
        SCOPED_TRACE(row.cls);
        const soap::ClassInfo* cls = classNamed(row.cls);
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(types.typeToURI(*cls), (soap::XmlTypeName{kTrackingNamespace, std::string(row.xmlName)}));
        // A class without a base is shown as an empty text so that it can be compared with the
        // table. Only four of the numbered twins serve as a base; ReturnDataset2 stands alone.
        EXPECT_EQ(cls->baseClass() ? cls->baseClass()->name : "", row.base);
        EXPECT_EQ(cls->properties.size(), row.propertyCount);
        EXPECT_EQ(membersInFreeingOrder(*cls), row.freed);
        EXPECT_EQ(registeredItemNames(types, *cls), itemNameEntries(row.itemNames));

        // Text, arrays and objects of the contract optional; numbers,
        // Booleans, date-times and decimals required or nillable; the schema a ref.
        for (const soap::PropertyInfo& property : cls->properties) {
            SCOPED_TRACE(property.name);
            const soap::TypeInfo& type = property.type();
            // The scope pointer tells the contract's own arrays and objects from the runtime's
            // types. XSDecimal and XSDateTime are objects as well, but they belong to the runtime
            // and so fall to the nillable or required case below.
            const bool contractMember = type.scope == &Ravex::kContractScope;
            if (property.kind == soap::PropertyKind::Document) {
                EXPECT_EQ(property.flags, soap::kRef);
            } else if (&type == &soap::String::info() || contractMember) {
                EXPECT_EQ(property.flags, soap::kOptional);
            } else {
                // A property missing from the row's list must be required, so an unlisted nillable
                // fails as well as a wrongly listed one. For example, Peso is nillable in Viagem,
                // while DTINCL in Table1 is required.
                const bool nillable =
                    std::find(row.nillable.begin(), row.nillable.end(), property.name) != row.nillable.end();
                EXPECT_EQ(property.flags, nillable ? soap::kNillable : soap::kRequired);
            }
        }
    }
}

// The names are compared as the provider spells them, gaps and odd spellings included, because a
// tidied name would no longer match the element in the message.
TEST(VehicleTracking, ElementNamesAreTheProvidersOwn) {
    const soap::ClassInfo* table = classNamed("Table1");
    ASSERT_NE(table, nullptr);
    std::vector<std::string_view> names;
    for (const auto& property : table->properties) names.push_back(property.name);
    const auto fourth = std::find(names.begin(), names.end(), "NRCONTROLEPROGRAMACAO4");
    ASSERT_NE(fourth, names.end());
    // The numbering jumps from 4 straight to 6. The next check makes sure that no element numbered
    // 5 stands anywhere else in the class either.
    EXPECT_EQ(*(fourth + 1), "NRCONTROLEPROGRAMACAO6");
    EXPECT_EQ(std::find(names.begin(), names.end(), "NRCONTROLEPROGRAMACAO5"), names.end());
    EXPECT_EQ(names.front(), "CDMONIT");
    EXPECT_EQ(names.back(), "PROGRAMADORINCLUSAO");
    EXPECT_NE(ownProperty(*classNamed("CoordenadaRoteiro"), "Orderm"), nullptr);
    EXPECT_NE(ownProperty(*classNamed("ItemDevolucao"), "CubagemDevolida"), nullptr);
}

// Contrasts a nillable number and a required date, which count as stored from the start, with an
// optional text that has to be assigned first.
TEST(VehicleTracking, NumbersAndDatesHaveNoPresenceFlag) {
    Ravex::Viagem trip;
    const soap::PropertyInfo* idCliente = ownProperty(Ravex::Viagem::classInfo(), "IdCliente");
    ASSERT_NE(idCliente, nullptr);
    EXPECT_EQ(&idCliente->type(), &soap::Integer::info());
    EXPECT_EQ(idCliente->flags, soap::kNillable);
    EXPECT_FALSE(idCliente->hasPresenceFlag());
    EXPECT_TRUE(idCliente->isStored(trip));  // stored on a new object
    trip.set_IdCliente(17);
    EXPECT_EQ(trip.get_IdCliente(), 17);

    // Text is optional: stored only once assigned, an empty text included.
    EXPECT_FALSE(trip.Identificador_Specified());
    // The empty text is chosen on purpose: it shows that the mark follows the assignment and not
    // the content, so an empty value can be told from one never set.
    trip.set_Identificador("");
    EXPECT_TRUE(trip.Identificador_Specified());

    const soap::PropertyInfo* included = ownProperty(Ravex::Table1::classInfo(), "DTINCL");
    ASSERT_NE(included, nullptr);
    EXPECT_EQ(&included->type(), &soap::XSDateTime::classInfo());
    // The literal values 0 here and 0x80 for the schema below pin the numbers themselves, where
    // the test over all classes compares with the named constants.
    EXPECT_EQ(included->flags, 0);
    EXPECT_TRUE(included->isStored(Ravex::Table1{}));

    const soap::PropertyInfo* schema = ownProperty(Ravex::ReturnDataset::classInfo(), "schema");
    ASSERT_NE(schema, nullptr);
    EXPECT_EQ(schema->kind, soap::PropertyKind::Document);
    EXPECT_EQ(schema->flags, 0x80);
    // The same property name has a different width in each class, Byte in Item and SmallInt in
    // Entrega, so the two cannot share one type.
    EXPECT_EQ(&ownProperty(Ravex::Item::classInfo(), "Sequencia")->type(), &soap::Byte::info());
    EXPECT_EQ(&ownProperty(Ravex::Entrega::classInfo(), "Sequencia")->type(), &soap::SmallInt::info());
}

// Each block builds a holder, lets it go out of scope and then reads the log. The log is shared by
// all probes, so it has to be emptied before every block or earlier names would remain in it.
TEST(VehicleTracking, WhatAHolderFrees) {
    FreeLog& freed = freedProbes();
    freed.clear();
    {
        // The holder is a probe too and logs its own name before those of its members. Motivo is
        // text and leaves no entry, so seven names are expected: the holder and its six decimals.
        auto indicators = freeingProbe<Ravex::Indicadores>("Indicadores");
        indicators->set_EfetividadeNF(freeingProbe<soap::XSDecimal>("EfetividadeNF"));
        indicators->set_Devolucao(freeingProbe<soap::XSDecimal>("Devolucao"));
        indicators->set_Reentrega(freeingProbe<soap::XSDecimal>("Reentrega"));
        indicators->set_ViagensAprovadasFrio(freeingProbe<soap::XSDecimal>("ViagensAprovadasFrio"));
        indicators->set_Homologacao(freeingProbe<soap::XSDecimal>("Homologacao"));
        indicators->set_Largada(freeingProbe<soap::XSDecimal>("Largada"));
        indicators->set_Motivo("chuva");
    }
    EXPECT_EQ(freed, (FreeLog{"Indicadores", "EfetividadeNF", "Devolucao", "Reentrega", "ViagensAprovadasFrio",
                              "Homologacao", "Largada"}));

    freed.clear();
    {
        // A number and a text are no freed members, so the holder's own name is the only entry.
        // This agrees with the empty freed list of Retorno2 in kClasses.
        auto answer = freeingProbe<Ravex::Retorno2>("Retorno2");
        answer->set_Id(3);
        answer->set_Mensagem("ok");
    }
    EXPECT_EQ(freed, FreeLog{"Retorno2"});

    // The data set releases its schema document and frees nothing else.
    freed.clear();
    // The schema document is not a probe and writes nothing to the log, so its end is seen through
    // a weak pointer. That pointer adds no owner and expires once the last shared one is gone.
    std::weak_ptr<soap::XmlDocument> watched;
    {
        auto dataset = freeingProbe<Ravex::ReturnDataset>("ReturnDataset");
        auto schema = std::make_shared<soap::XmlDocument>("<xs:schema/>");
        watched = schema;
        dataset->set_schema(std::move(schema));
        // Shows that the data set keeps the document alive after taking it over, without which the
        // expiry checked after the block would prove nothing about the data set.
        EXPECT_FALSE(watched.expired());
    }
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(freed, FreeLog{"ReturnDataset"});

    // A trip frees its deliveries, each with its invoices and their items.
    freed.clear();
    {
        // The trip is a plain object and not a probe, so its own name is not expected in the log.
        Ravex::Viagem trip;
        // The tree is built from the inside out, because each object is moved into its parent's
        // list and the local pointer must not be used after that: the item goes into the invoice,
        // the invoice into the delivery, the delivery into the trip.
        auto invoice = freeingProbe<Ravex::NotaFiscal>("NotaFiscal");
        Ravex::ArrayOfItem::Items items;
        items.push_back(freeingProbe<Ravex::Item>("Item"));
        invoice->set_Itens(std::move(items));
        invoice->set_Peso(freeingProbe<soap::XSDecimal>("NotaFiscal.Peso"));
        auto delivery = freeingProbe<Ravex::Entrega>("Entrega");
        Ravex::ArrayOfNotaFiscal::Items invoices;
        invoices.push_back(std::move(invoice));
        delivery->set_NotasFiscais(std::move(invoices));
        Ravex::ArrayOfEntrega::Items deliveries;
        deliveries.push_back(std::move(delivery));
        trip.set_Entregas(std::move(deliveries));
        trip.set_EstimativaInicio(freeingProbe<soap::XSDateTime>("EstimativaInicio"));
    }
    // The log runs depth first. The trip frees its array before its date, so Entrega comes first,
    // then its NotaFiscal, and within that the Item from the array before the decimal Peso.
    // EstimativaInicio, the trip's own member, comes last.
    EXPECT_EQ(freed, (FreeLog{"Entrega", "NotaFiscal", "Item", "NotaFiscal.Peso", "EstimativaInicio"}));
}

}  // namespace
