// The cargo contract's registration as a whole: the journal's totals and
// order, the interface ICargas with its binding, and the entries of its
// operations and parameters.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "support/contract_journal_check.h"
#include "platform/soap/namespaces.h"
#include "platform/soap/registries.h"
#include "service_contracts/cargo/cargo_contract.h"
#include "service_contracts/registration/contract_registration.h"

namespace {

namespace soap = quelm::soap;
namespace WSCargas = quelm::service_contracts::cargo::WSCargas;
using soap::RegistryOperation;

// Held as std::string because the tests join them with + and search them. kDataContract serves as
// a prefix that a namespace must start with, while kArrays is matched as a whole URI.
const std::string kDataContract(soap::kDataContractNamespaceBase);
const std::string kArrays(soap::kSerializationArraysNamespace);
const std::string kService(soap::kDefaultServiceNamespace);

// An operation the journal never recorded gets no key, so the callers' counts.at() throws and
// fails the test instead of yielding zero.
std::map<RegistryOperation, std::size_t> countByOperation(const soap::RegistryJournal& journal) {
    std::map<RegistryOperation, std::size_t> counts;
    for (const auto& call : journal.calls()) ++counts[call.operation];
    return counts;
}

// The journal is declared before the registries, so it outlives them while they point to it. It is
// detached after the first registration, which keeps the second run further down out of the
// recorded calls.
TEST(CargasInterface, TheJournalHoldsTheWholeContractInOrder) {
    soap::RegistryJournal journal;
    soap::Registries registries;
    registries.attachJournal(&journal);
    WSCargas::registerContract(registries);
    registries.attachJournal(nullptr);

    const auto counts = countByOperation(journal);
    EXPECT_EQ(counts.at(RegistryOperation::RegisterInterface), 1u);
    EXPECT_EQ(counts.at(RegistryOperation::RegisterDefaultSOAPAction), 1u);
    EXPECT_EQ(counts.at(RegistryOperation::RegisterInvokeOptions), 1u);
    EXPECT_EQ(counts.at(RegistryOperation::RegisterMethodInfo), 101u);
    EXPECT_EQ(counts.at(RegistryOperation::RegisterParamInfo), 187u);  // 86 parameters, 101 return elements
    EXPECT_EQ(counts.at(RegistryOperation::RegisterXSClass), 468u);
    EXPECT_EQ(counts.at(RegistryOperation::RegisterXSInfo), 180u);
    EXPECT_EQ(counts.at(RegistryOperation::RegisterExternalPropName), 117u);
    quelm::testing_support::expectContractJournalOrder(journal.calls(), {&WSCargas::ICargas::info()});

    // 35 data-contract namespaces and the serialization-arrays namespace.
    std::set<std::string> namespaces;
    for (const auto& entry : registries.types.entries()) namespaces.insert(entry.uri);
    EXPECT_EQ(namespaces.size(), 36u);
    EXPECT_EQ(namespaces.count(kArrays), 1u);
    for (const auto& uri : namespaces) {
        if (uri == kArrays) continue;
        // rfind with start position 0 can match nowhere but at the beginning, so this is a
        // starts-with test that doesn't scan the whole URI.
        EXPECT_EQ(uri.rfind(kDataContract, 0), 0u) << uri;
    }

    // A second run changes nothing the registries hold.
    const auto entries = registries.types.entries().size();
    WSCargas::registerContract(registries);
    EXPECT_EQ(registries.types.entries().size(), entries);
    // Methods must not pile up either: a second run that appended them would give 202 here.
    EXPECT_EQ(registries.invocation.interfaceEntry(WSCargas::ICargas::info())->methods.size(), 101u);
}

TEST(CargasInterface, CargoRegistersBeforeEveryPartnerContract) {
    soap::RegistryJournal journal;
    soap::Registries registries;
    registries.attachJournal(&journal);
    quelm::service_contracts::registerContracts(registries);
    registries.attachJournal(nullptr);
    const auto calls = journal.calls();
    // The start values make the final comparison strict. With no foreign call, firstOther stays at
    // calls.size() and the test passes; with an empty journal or no cargo call at the front,
    // lastCargo 0 is not below firstOther 0 and it fails.
    std::size_t lastCargo = 0, firstOther = calls.size();
    for (std::size_t index = 0; index < calls.size(); ++index) {
        // Both casts are formed before the kind of descriptor is known. Just the pointer chosen by
        // the operation below may be dereferenced, since the other has the wrong type.
        const auto* type = static_cast<const soap::TypeInfo*>(calls[index].descriptor);
        const auto* intf = static_cast<const soap::InterfaceInfo*>(calls[index].descriptor);
        // The choice rests on the order of the RegistryOperation enumerators: those up to and
        // including RegisterParamInfo describe an interface, the later ones a type. A new
        // enumerator must go on the right side of that boundary.
        const soap::ContractScope* scope =
            calls[index].operation <= RegistryOperation::RegisterParamInfo ? intf->scope : type->scope;
        // Scopes are told apart by address. If cargo fills indexes 0 to 4 and another contract
        // starts at 5, the check is 4 < 5; a cargo call at 6 would make it 6 < 5 and fail.
        if (scope == &WSCargas::kContractScope) lastCargo = index;
        else firstOther = std::min(firstOther, index);
    }
    EXPECT_LT(lastCargo, firstOther);
}

TEST(CargasInterface, BindingOfICargas) {
    soap::Registries registries;
    WSCargas::registerContract(registries);
    const soap::InterfaceInfo& cargas = WSCargas::ICargas::info();
    EXPECT_EQ(cargas.guid, "{84AE44A1-D31A-3469-0250-07F89224BC94}");
    EXPECT_EQ(cargas.operations.size(), 101u);
    EXPECT_EQ(cargas.operations.front().name, "GerarEncaixeRetira");
    EXPECT_EQ(cargas.operations.back().name, "AtualizarPrevisaoEntrega");
    std::size_t parameters = 0;
    for (const auto& operation : cargas.operations) parameters += operation.parameters.size();
    // Counts declared parameters, not registry entries: 157 are declared, yet the journal test
    // expects entries for 86, so 71 parameters have none.
    EXPECT_EQ(parameters, 157u);

    const auto entry = registries.invocation.interfaceEntry(cargas);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->nameSpace, kService);
    EXPECT_EQ(entry->wsdlEncoding, "utf-8");
    // The whole option set is compared, so an additional option fails just as a missing one does.
    EXPECT_EQ(entry->options, (soap::InvokeOptions{soap::InvokeOption::ioDocument,
                                                   soap::InvokeOption::ioHasDefaultSOAPAction,
                                                   soap::InvokeOption::ioHasNamespace}));
    EXPECT_EQ(registries.invocation.soapAction(cargas, "RecebimentoBooking"), kService + "ICargas/RecebimentoBooking");
}

// An empty options string and nullopt mean different things: the first expects an entry without
// options, the second expects no entry at all. The flags default to 0 for nullopt rows, where they
// are not compared.
struct ParameterCase {
    std::string_view operation;
    std::string_view parameter;
    std::optional<std::string> options;  // nullopt: no entry
    soap::XmlFlags flags = 0;
};

std::string inNamespace(std::string_view clrNamespace) {
    return "[Namespace=\"" + soap::dataContractNamespace(clrNamespace) + "\"]";
}

TEST(CargasInterface, EntriesOfOperationsAndParameters) {
    soap::Registries registries;
    WSCargas::registerContract(registries);
    const soap::InterfaceInfo& cargas = WSCargas::ICargas::info();

    // The lookup name is all lower case on purpose: it must still find the method, and the entry
    // must return the declared spelling, GerarEncaixeRetira.
    const auto method = registries.invocation.methodEntry(cargas, "gerarencaixeretira");
    ASSERT_TRUE(method);
    EXPECT_EQ(method->internalName, "GerarEncaixeRetira");
    EXPECT_EQ(method->returnName, "[ReturnName=\"GerarEncaixeRetiraResult\"]");
    EXPECT_EQ(method->returnFlags, 0x0005);

    const std::string zur = inNamespace("ZUR.WebService");
    // Entries belong to an operation and parameter together, not to the parameter name.
    // faixaInicial has an entry under AtualizarFaixaTemperatura and none under
    // CriarFaixaTemperatura.
    const ParameterCase cases[] = {
        {"GerarEncaixeRetira", "GerarEncaixeRetiraResult", zur, 0x0004},
        {"GerarEncaixeRetira", "carregamentoIntegracao",
         inNamespace("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), 0x0004},
        {"AgruparCargas", "ProtocoloCargas", "[Namespace=\"" + kArrays + "\", ArrayItemName=\"int\"]", 0x0004},
        {"AtualizarPLPeObejtoPostalCorreios", "postagensCorreios",
         "[Namespace=\"" + soap::dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga") +
             "\", ArrayItemName=\"PostagemCorreios\"]",
         0x0004},
        {"AverbarCarga", "protocoloIntegracaoCarga", std::nullopt},
        {"AverbarCarga", "codigoBooking", std::nullopt},
        {"AverbarCarga", "numeroBooking", "", 0x0004},
        {"AverbarCarga", "codigoOrdemServico", std::nullopt},
        {"AverbarCarga", "numeroOrgemServico", "", 0x0004},
        {"AverbarCarga", "forma", inNamespace("Dominio.Enumeradores"), 0},
        {"AverbarCarga", "novoValorMercadoria", std::nullopt},
        {"AverbarCarga", "AverbarCargaResult", zur, 0x0004},
        {"FecharCarga", "protocoloIntegracaoCarga", std::nullopt},
        {"BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", "", 0x0004},
        {"AtualizarFaixaTemperatura", "faixaInicial", "", 0x0004},
        {"CriarFaixaTemperatura", "faixaInicial", std::nullopt},
        {"CriarFaixaTemperatura", "codigoIntegracao", "", 0x0004},
        {"InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada", std::nullopt},
        {"AtualizarValorFrete", "valorFrete", inNamespace("Dominio.ObjetosDeValor.Embarcador.Frete"), 0x0004},
        {"AtualizarPrevisaoEntrega", "AtualizarPrevisaoEntregaResult", zur, 0x0004},
    };
    for (const ParameterCase& row : cases) {
        SCOPED_TRACE(std::string(row.operation) + "." + std::string(row.parameter));
        const auto entry = registries.invocation.paramEntry(cargas, row.operation, row.parameter);
        // Presence is compared first so that a nullopt row can leave the loop before anything is
        // dereferenced. A mismatch ends the test, leaving later rows unchecked.
        ASSERT_EQ(entry.has_value(), row.options.has_value());
        if (!entry) continue;
        EXPECT_EQ(entry->options, *row.options);
        EXPECT_EQ(entry->flags, row.flags);
        EXPECT_EQ(entry->externalName, "");
    }
    // Method data and return element only.
    for (std::string_view operation : {"FecharCarga", "BuscarCargasPorTransportador"}) {
        const auto entry = registries.invocation.methodEntry(cargas, operation);
        ASSERT_TRUE(entry) << operation;
        // The single entry is the return element, so declared parameters of these operations have
        // left no entry. The size must be asserted before parameters[0] is read.
        ASSERT_EQ(entry->parameters.size(), 1u) << operation;
        EXPECT_EQ(entry->parameters[0].internalName, std::string(operation) + "Result");
    }
}

}  // namespace
