// The cargo-manifest contract (unit WSMDFe): its journal, the interface
// IMDFe with the entries of its operations, every class as the service
// publishes it, the companies registered in swapped namespaces, and what its
// records free.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/soap/namespaces.h"
#include "platform/soap/registries.h"
#include "platform/soap/simple_types.h"
#include "platform/soap/xs_date_time.h"
#include "platform/soap/xs_decimal.h"
#include "service_contracts/partners/cargo_manifest_contract_types.h"
#include "service_contracts/partners/load_invoice_contract_types.h"
#include "support/contract_class_view.h"
#include "support/contract_journal_check.h"
#include "support/freeing_probe.h"
#include "support/provider_contract_cases.h"

namespace {

namespace soap = quelm::soap;
namespace WSMDFe = quelm::service_contracts::partners::WSMDFe;
namespace wire = WSMDFe::wire;  // the field lists name their types by wire identity
using quelm::testing_support::freedProbes;
using quelm::testing_support::inNamespace;
using quelm::testing_support::membersInFreeingOrder;
using quelm::testing_support::ownProperty;
using soap::RegistryOperation;
using FreeLog = std::vector<std::string>;

// Base of the SOAP action: the service namespace is followed by the interface name, a slash and
// the operation name.
const std::string kService(soap::kDefaultServiceNamespace);

// Hands the contract's registration function to the shared fixture, which exposes the journal and
// the registries it filled. Each test creates its own instance, so these checks don't depend on
// what was registered in the process-wide registries.
struct RegisteredContract : quelm::testing_support::JournaledContract {
    RegisteredContract() : JournaledContract(&WSMDFe::registerContract) {}
};

// Shortens the calls below and names each probe with the label that appears in the freedProbes()
// log when it is destroyed.
template <class T>
std::unique_ptr<T> probe(std::string label) {
    return quelm::testing_support::freeingProbe<T>(std::move(label));
}


// The types in the order the service registers them (its item names
// follow their classes).
const std::vector<std::string> kRegistrationOrder = {
    "ArrayOfValePedagio", "ArrayOfVeiculo", "ArrayOfEquipamento", "ArrayOfCIOT", "ArrayOfMDFe",
    "TipoInclusaoPedagioBaseCalculoICMS", "TipoModalMDFe", "DirecaoViagemMultimodal", "TipoEmbarcacao",
    "ModoCompraValePedagioTarget", "TipoVeiculo", "TipoMotorista", "TipoCarroceria", "TipoRodado",
    "TipoPropriedadeVeiculo", "TipoProprietarioVeiculo", "StatusMDFe", "UnidadeMedida", "TipoCompraValePedagio",
    "TipoPessoa", "TipoModeloVeicularCarga", "TipoDocumentoRetorno", "ModalPropostaMultimodal",
    "TipoPropostaMultimodal", "TipoCobrancaMultimodal", "ArrayOfstring", "TipoComunicacaoRastreador2",
    "TipoComunicacaoRastreador", "CIOT2", "CIOT", "Banco2", "Banco", "Proprietario2", "Proprietario", "ArrayOfint",
    "Regiao2", "Pais2", "SegmentoVeiculo2", "SegmentoVeiculo", "TecnologiaRastreador2", "TecnologiaRastreador",
    "PaginacaoOfMDFeUBGeyIFJ2", "PaginacaoOfMDFeUBGeyIFJ", "ProtocoloMDFeManual2", "ProtocoloMDFeManual",
    "CentroResultado2", "CentroResultado", "ValePedagio2", "ValePedagio", "StreamBody", "MDFe2", "MDFe", "Empresa3",
    "Localidade2", "Localidade", "Equipamento2", "Equipamento", "Marca2", "Marca",
    "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU",
    "RetornoOfStatusMDFeCgwIm_SdB2", "RetornoOfStatusMDFeCgwIm_SdB", "RetornoOfboolean2", "RetornoOfboolean",
    "RetornoOfstring2", "RetornoOfstring", "RetornoOfMDFeUBGeyIFJ2", "RetornoOfMDFeUBGeyIFJ",
    "RetornoOfProtocoloMDFeManualUBGeyIFJ2", "RetornoOfProtocoloMDFeManualUBGeyIFJ", "Certificado2", "Certificado",
    "Modelo2", "Modelo", "TipoContaBanco", "TipoPagamentoCIOT", "Escolaridade", "TipoParentesco", "EstadoCivil",
    "TipoFavorecidoCIOT", "IndicadorIE", "TipoServicoMultimodal", "ParametroRateioFormula",
    "TipoEmissaoCTeDocumentos", "RegimeTributario", "Empresa", "Pessoa2", "Pessoa", "Navio2", "Schedule2", "Schedule",
    "ArrayOfSchedule", "Viagem2", "TerminalPorto2", "ArrayOfAnexo", "MotoristaContato2", "Anexo2",
    "ArrayOfTerminalPorto", "MDFeAquaviario2", "MDFeAquaviario", "Porto2", "Porto", "Anexo", "TerminalPorto", "Navio",
    "Viagem", "MotoristaContato", "MesoRegiao2", "MesoRegiao", "OrgaoEmissorRG", "ArrayOfModeloVeicular",
    "EnderecoDadosComplementares2", "EnderecoDadosComplementares", "Endereco2", "Endereco", "Regiao", "Pais",
    "DadosBancarios2", "DadosBancarios", "ArrayOfMotoristaContato", "Empresa4", "Empresa2", "ArrayOfDadosBancarios",
    "Motorista2", "Motorista", "ArrayOfMotorista", "MDFeManual2", "MDFeManual", "Veiculo2", "Veiculo",
    "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", "ArrayOfDivisaoCapacidadeModeloVeicular",
    "ModeloVeicular2", "ModeloVeicular", "UnidadeDeMedida2", "UnidadeDeMedida", "TipoOperacao2", "TipoOperacao",
    "ArrayOfTipoOperacao", "GrupoPessoa2", "GrupoPessoa"};

TEST(CargoManifest, TheJournalHoldsTheInterfaceThenTheTypes) {
    RegisteredContract contract;
    const auto calls = contract.journal.calls();
    // The two terms are the two halves of the journal. The interface side has 1 + 1 + 1 + 11 + 28
    // = 42 calls, the type side 94 + 49 + 21 = 164. The assertion also protects the loop over the
    // first 42 calls from reading past the end.
    ASSERT_EQ(calls.size(), 42u + 164u);
    // The 94 classes are 47 type classes, each with its element class. The 49 other types are 32
    // enumerations plus 17 more: the 16 ArrayOf names and StreamBody in kRegistrationOrder. Adding
    // a record therefore raises RegisterXSClass by two.
    const std::map<RegistryOperation, std::size_t> expected{
        {RegistryOperation::RegisterInterface, 1},
        {RegistryOperation::RegisterDefaultSOAPAction, 1},
        {RegistryOperation::RegisterInvokeOptions, 1},
        {RegistryOperation::RegisterMethodInfo, 11},
        {RegistryOperation::RegisterParamInfo, 28},
        {RegistryOperation::RegisterXSClass, 94},
        {RegistryOperation::RegisterXSInfo, 17 + 32},
        {RegistryOperation::RegisterExternalPropName, 21}};
    // Whole maps are compared, so a call of a kind not listed fails as well as a wrong count.
    EXPECT_EQ(quelm::testing_support::callCounts(calls), expected);
    quelm::testing_support::expectContractJournalOrder(calls, {&WSMDFe::IMDFe::info()});
    // Keeps the names of registered classes and other types and drops the external property names
    // between them. The result has 94 + 49 = 143 names and must match kRegistrationOrder one by
    // one, so moving a registration fails even though the counts stay right.
    std::vector<std::string> types;
    for (const auto& call : calls)
        if (call.operation == RegistryOperation::RegisterXSClass || call.operation == RegistryOperation::RegisterXSInfo)
            types.push_back(call.subject);
    EXPECT_EQ(types, kRegistrationOrder);
    // Relies on the interface operations coming first in the enumeration, up to RegisterParamInfo.
    // As the counts above allow exactly 42 such calls, filling the first 42 positions with them
    // also proves that none comes after a type.
    for (std::size_t index = 0; index < 42; ++index)
        EXPECT_LE(calls[index].operation, RegistryOperation::RegisterParamInfo) << index;

    // 13 data-contract namespaces besides the message and serialization-arrays ones.
    std::set<std::string> namespaces;
    for (const auto& entry : contract.registries.types.entries()) namespaces.insert(entry.uri);
    // The set merges types that share a namespace, so this counts distinct URIs: 13 data-contract
    // ones, the message namespace and the serialization-arrays namespace, 15 in all.
    EXPECT_EQ(namespaces.size(), 13u + 2u);
    EXPECT_TRUE(namespaces.count(std::string(soap::kMessageNamespace)));
    EXPECT_TRUE(namespaces.count(std::string(soap::kSerializationArraysNamespace)));
    // The singular Enumerador is a namespace of its own, separate from Dominio.Enumeradores and
    // from the Enumeradores under Embarcador. Correcting it to the plural would move its types to
    // another URI.
    EXPECT_TRUE(namespaces.count(soap::dataContractNamespace("Dominio.ObjetosDeValor.Enumerador")));
}

// Checks the interface in two layers: first what its descriptor declares, then what the invocation
// registry holds for the binding, the SOAP actions, the returns and single parameters.
TEST(CargoManifest, BindingAndEntriesOfIMDFe) {
    RegisteredContract contract;
    const soap::InvocationRegistry& invocation = contract.registries.invocation;
    const soap::InterfaceInfo& mdfe = WSMDFe::IMDFe::info();
    EXPECT_EQ(mdfe.guid, "{5C66A51F-2581-396D-29FE-2EF0CA825275}");
    EXPECT_EQ(mdfe.operations.size(), 11u);
    quelm::testing_support::expectDocumentLiteralBinding(invocation, mdfe);
    EXPECT_EQ(invocation.soapAction(mdfe, "ConsultaStatusMDFePorChaveCTe"),
              kService + "IMDFe/ConsultaStatusMDFePorChaveCTe");
    quelm::testing_support::expectEnvelopeReturns(invocation, mdfe);

    // The options separate three situations: nullopt means that the lookup finds nothing, an empty
    // string means an entry without options, and other text must match exactly.
    struct ParameterCase {
        std::string_view operation;
        std::string_view parameter;
        std::optional<std::string> options;
        soap::XmlFlags flags;
    };
    const std::string enumeradores = inNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
    // The rows show how an entry depends on the parameter's type. Enumerations carry a namespace
    // with flags 0, the two manifest records a namespace with 0x0004. Two dates differ as well:
    // dataInicial has an entry, dataEvento has none. The file parameter is the one row that lies
    // in the message namespace.
    const ParameterCase cases[] = {
        {"BuscarMDFes", "protocoloIntegracaoCarga", std::nullopt, 0},
        {"BuscarMDFes", "tipoDocumentoRetorno", enumeradores, 0},
        {"BuscarMDFesPorPeriodo", "dataInicial", "", 0x0004},
        {"BuscarMDFesPorMDFeManual", "tipoDocumentoRetorno", enumeradores, 0},
        {"EnviarArquivoXMLMDFe", "arquivo", "[Namespace=\"" + std::string(soap::kMessageNamespace) + "\"]", 0},
        {"SolicitarEmissaoMDFe", "mdfeManual", inNamespace("Dominio.ObjetosDeValor.WebService.MDFe"), 0x0004},
        {"EnviarMDFeAquaviario", "mdfeAquaviario", inNamespace("Dominio.ObjetosDeValor.WebService.MDFe"), 0x0004},
        {"AtualizarSituacaoMDFeAquaviario", "chaveMDFe", "", 0x0004},
        {"AtualizarSituacaoMDFeAquaviario", "statusMDFe", inNamespace("Dominio.Enumeradores"), 0},
        {"AtualizarSituacaoMDFeAquaviario", "dataEvento", std::nullopt, 0},
        {"AtualizarSituacaoMDFeAquaviario", "motivo", "", 0x0004},
    };
    for (const ParameterCase& row : cases) {
        SCOPED_TRACE(std::string(row.operation) + "." + std::string(row.parameter));
        const auto parameter = invocation.paramEntry(mdfe, row.operation, row.parameter);
        // Both sides must agree on presence before the entry is read. A nullopt row ends at the
        // continue below, so its flags of 0 are just a filler.
        ASSERT_EQ(parameter.has_value(), row.options.has_value());
        if (!parameter) continue;
        EXPECT_EQ(parameter->options, *row.options);
        EXPECT_EQ(parameter->flags, row.flags);
    }
    // Six parameters, five entries and the return element.
    const auto update = invocation.methodEntry(mdfe, "AtualizarSituacaoMDFeAquaviario");
    ASSERT_TRUE(update);
    // The number six appears twice for different reasons. The descriptor declares six parameters;
    // the registry also holds six items, but these are five parameters plus the return element.
    // dataEvento is the parameter without an entry, so comparing sizes alone would not reveal the
    // difference, and the names are compared instead.
    EXPECT_EQ(mdfe.operation("AtualizarSituacaoMDFeAquaviario")->parameters.size(), 6u);
    std::vector<std::string> names;
    for (const auto& parameter : update->parameters) names.push_back(parameter.internalName);
    EXPECT_EQ(names, (std::vector<std::string>{"chaveMDFe", "statusMDFe", "protocolo", "mensagemRetornoSefaz", "motivo",
                                               "AtualizarSituacaoMDFeAquaviarioResult"}));
}

// The 47 type classes in the order of their bullets.
const std::vector<quelm::testing_support::PublishedClass> kClasses = {
    {"PaginacaoOfMDFeUBGeyIFJ2", "PaginacaoOfMDFeUBGeyIFJ", "ZUR.WebService", "PaginacaoOfMDFeUBGeyIFJ", 2, {"Itens"}, {{"Itens", "MDFe"}}},
    {"RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", 5, {"Objeto"}, {}},
    {"RetornoOfStatusMDFeCgwIm_SdB2", "RetornoOfStatusMDFeCgwIm_SdB", "ZUR.WebService", "RetornoOfStatusMDFeCgwIm_SdB", 5, {}, {}},
    {"RetornoOfboolean2", "RetornoOfboolean", "ZUR.WebService", "RetornoOfboolean", 5, {}, {}},
    {"RetornoOfstring2", "RetornoOfstring", "ZUR.WebService", "RetornoOfstring", 5, {}, {}},
    {"RetornoOfMDFeUBGeyIFJ2", "RetornoOfMDFeUBGeyIFJ", "ZUR.WebService", "RetornoOfMDFeUBGeyIFJ", 5, {"Objeto"}, {}},
    {"RetornoOfProtocoloMDFeManualUBGeyIFJ2", "RetornoOfProtocoloMDFeManualUBGeyIFJ", "ZUR.WebService", "RetornoOfProtocoloMDFeManualUBGeyIFJ", 5, {"Objeto"}, {}},
    {"ProtocoloMDFeManual2", "ProtocoloMDFeManual", "Dominio.ObjetosDeValor.WebService.MDFe", "ProtocoloMDFeManual", 1, {}, {}},
    {"MDFe2", "MDFe", "Dominio.ObjetosDeValor.WebService.MDFe", "MDFe", 16, {"DataAutorizacao", "TransportadoraEmitente"}, {{"ChavesDeCTe", "string"}, {"ProtocolosDeCTe", "int"}}},
    {"MDFeAquaviario2", "MDFeAquaviario", "Dominio.ObjetosDeValor.WebService.MDFe", "MDFeAquaviario", 12, {"TerminaisDestino", "TerminaisOrigem", "Destino", "MDFe", "Origem", "PortoDesembarque", "PortoEmbarque", "TransportadoraEmitente", "Viagem"}, {{"TerminaisDestino", "TerminalPorto"}, {"TerminaisOrigem", "TerminalPorto"}}},
    {"MDFeManual2", "MDFeManual", "Dominio.ObjetosDeValor.WebService.MDFe", "MDFeManual", 5, {"ListaCIOT", "ListaValePedagio", "Motoristas", "Veiculo"}, {{"ListaCIOT", "CIOT"}, {"ListaValePedagio", "ValePedagio"}, {"Motoristas", "Motorista"}, {"ProtocolosDasCargas", "int"}}},
    {"CIOT2", "CIOT", "Dominio.ObjetosDeValor.MDFe", "CIOT", 2, {}, {}},
    {"ValePedagio2", "ValePedagio", "Dominio.ObjetosDeValor.MDFe", "ValePedagio", 7, {"ValorValePedagio"}, {}},
    {"TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota", "TipoComunicacaoRastreador", 2, {}, {}},
    {"Proprietario2", "Proprietario", "Dominio.ObjetosDeValor.Embarcador.Frota", "Proprietario", 7, {"FornecedorValePedagio", "ResponsavelValePedagio", "TransportadorTerceiro", "ValorValePedagio"}, {}},
    {"SegmentoVeiculo2", "SegmentoVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", "SegmentoVeiculo", 2, {}, {}},
    {"TecnologiaRastreador2", "TecnologiaRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota", "TecnologiaRastreador", 3, {}, {}},
    {"Equipamento2", "Equipamento", "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento", 17, {"CapacidadeTanque", "CentroResultado", "Hodometro", "Horimetro"}, {}},
    {"Marca2", "Marca", "Dominio.ObjetosDeValor.Embarcador.Frota", "Marca", 4, {}, {}},
    {"Modelo2", "Modelo", "Dominio.ObjetosDeValor.Embarcador.Frota", "Modelo", 7, {"Marca"}, {}},
    {"Veiculo2", "Veiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", 54, {"Anexos", "Equipamentos", "Motoristas", "Reboques", "CapacidadeMaximaTanque", "CentroResultado", "GrupoPessoaSegmento", "Modelo", "ModeloVeicular", "Proprietario", "SegmentoVeiculo", "TecnologiaRastreador", "TipoComunicacaoRastreador", "Transportador", "ValorContainerAverbacao"}, {{"Anexos", "Anexo"}, {"Equipamentos", "Equipamento"}, {"Motoristas", "Motorista"}, {"Reboques", "Veiculo"}}},
    {"CentroResultado2", "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", 2, {}, {}},
    {"Banco2", "Banco", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco", 2, {}, {}},
    {"Certificado2", "Certificado", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado", 3, {"DataFim", "DataInicio"}, {}},
    {"Pessoa2", "Pessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Pessoa", 43, {"DadosBancarios", "Endereco", "GrupoPessoa", "MesoRegiao"}, {}},
    {"DadosBancarios2", "DadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios", 6, {"Banco", "PortadorConta"}, {}},
    {"Empresa4", "Empresa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa2", 19, {"Certificado", "DadosBancarios", "Endereco"}, {}},
    {"GrupoPessoa2", "GrupoPessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa", 4, {"ModelosVeiculares", "TiposOperacaoes"}, {{"ModelosVeiculares", "ModeloVeicular"}, {"TiposOperacaoes", "TipoOperacao"}}},
    {"Regiao2", "Regiao", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Regiao", 4, {}, {}},
    {"Pais2", "Pais", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais", 3, {}, {}},
    {"EnderecoDadosComplementares2", "EnderecoDadosComplementares", "Dominio.ObjetosDeValor.Embarcador.Localidade", "EnderecoDadosComplementares", 4, {}, {}},
    {"Endereco2", "Endereco", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Endereco", 18, {"Cidade", "DadosComplementares"}, {}},
    {"Empresa3", "Empresa", "Dominio.ObjetosDeValor", "Empresa", 37, {}, {}},
    {"Localidade2", "Localidade", "Dominio.ObjetosDeValor", "Localidade", 9, {"Pais", "Regiao"}, {}},
    {"MesoRegiao2", "MesoRegiao", "Dominio.ObjetosDeValor.WebService", "MesoRegiao", 2, {}, {}},
    {"Navio2", "Navio", "Dominio.ObjetosDeValor.Embarcador.Carga", "Navio", 10, {}, {}},
    {"Schedule2", "Schedule", "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule", 9, {"PortoAtracacao", "TerminalAtracacao"}, {}},
    {"Viagem2", "Viagem", "Dominio.ObjetosDeValor.Embarcador.Carga", "Viagem", 16, {"Schedules", "Navio", "PortoAtracacao", "TerminalAtracacao"}, {{"Schedules", "Schedule"}}},
    {"TerminalPorto2", "TerminalPorto", "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto", 12, {"Porto", "Terminal"}, {}},
    {"MotoristaContato2", "MotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato", 6, {}, {}},
    {"Anexo2", "Anexo", "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo", 3, {}, {}},
    {"Porto2", "Porto", "Dominio.ObjetosDeValor.Embarcador.Carga", "Porto", 13, {"Empresa", "Localidade"}, {}},
    {"Motorista2", "Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", 30, {"ListaContatos", "ListaDadosBancarios", "DadosBancarios", "Endereco", "Transportador"}, {{"ListaContatos", "MotoristaContato"}, {"ListaDadosBancarios", "DadosBancarios"}}},
    {"DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular", 6, {"Capacidade", "UnidadeDeMedida"}, {}},
    {"ModeloVeicular2", "ModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular", 7, {"DivisaoCapacidade", "QuantidadeExtraExcedenteTolerado"}, {{"DivisaoCapacidade", "DivisaoCapacidadeModeloVeicular"}}},
    {"UnidadeDeMedida2", "UnidadeDeMedida", "Dominio.ObjetosDeValor.Embarcador.Carga", "UnidadeDeMedida", 3, {}, {}},
    {"TipoOperacao2", "TipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao", 11, {}, {{"CNPJsDaOperacao", "string"}, {"CNPJsDestinatariosNaoAutorizados", "string"}}},
};

// Runs each row of kClasses through the shared check. A row gives the type class, its XML name,
// its data-contract namespace, the element class, the number of properties, the members it frees
// in order, and the item name of each array. For example, Empresa4 is published as Empresa, has
// the element class Empresa2 and 19 properties.
TEST(CargoManifest, EveryClassAsTheServicePublishesIt) {
    // Guards against a row being dropped from the table, which the loop would pass over silently.
    // The 47 rows, with a type and an element class each, account for the 94 class registrations
    // in the journal.
    ASSERT_EQ(kClasses.size(), 47u);
    RegisteredContract contract;
    const soap::RemotableTypeRegistry& types = contract.registries.types;
    for (const auto& row : kClasses) quelm::testing_support::expectPublishedClass(types, WSMDFe::typeRegistrations(), row);
    // Lists the element classes whose own name differs from the XML name. In kClasses this is the
    // case for one row, Empresa4, whose element class Empresa2 is published as Empresa; a second
    // renamed class would lengthen the list.
    EXPECT_EQ(quelm::testing_support::externallyNamedElementClasses(types), (std::vector<std::string>{"Empresa2=Empresa"}));
}

// Two different records share the XML name Empresa and are told apart by namespace alone. This
// contract and the load-invoice contract number them in opposite ways, so Empresa3 in one is the
// counterpart of Empresa4 in the other. Code that moves values between the contracts must go by
// namespace, not by class name.
TEST(CargoManifest, TheCompaniesLieInTheLoadInvoiceContractsSwappedNamespaces) {
    namespace WSNFe = quelm::service_contracts::partners::WSNFe;
    RegisteredContract manifest;
    // The second contract gets registries of its own. In shared ones, both contracts would
    // register the same URI and name pairs, and the lookups below would no longer show each
    // contract's own answer.
    quelm::testing_support::JournaledContract invoice(&WSNFe::registerContract);
    const std::string pessoas = soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas");
    const std::string objetos = soap::dataContractNamespace("Dominio.ObjetosDeValor");
    const soap::RemotableTypeRegistry& types = manifest.registries.types;
    // From class to XML name the mapping is many to one: the type class Empresa4 and the element
    // class Empresa2 both answer with the same pair, and so do Empresa3 and Empresa in the other
    // namespace.
    EXPECT_EQ(types.typeToURI(WSMDFe::Empresa4::classInfo()), (soap::XmlTypeName{pessoas, "Empresa"}));
    EXPECT_EQ(types.typeToURI(WSMDFe::Empresa2::classInfo()), (soap::XmlTypeName{pessoas, "Empresa"}));
    EXPECT_EQ(types.typeToURI(WSMDFe::Empresa3::classInfo()), (soap::XmlTypeName{objetos, "Empresa"}));
    EXPECT_EQ(types.typeToURI(WSMDFe::Empresa::classInfo()), (soap::XmlTypeName{objetos, "Empresa"}));
    // The way back has to pick one of the two classes registered under the pair. It must return
    // the type class, Empresa4 or Empresa3, and not the element class.
    EXPECT_EQ(types.uriToClass(pessoas, "Empresa"), &WSMDFe::Empresa4::classInfo());
    EXPECT_EQ(types.uriToClass(objetos, "Empresa"), &WSMDFe::Empresa3::classInfo());
    std::size_t companies = 0;
    for (const auto& entry : types.entries()) companies += entry.xmlName() == "Empresa" ? 1 : 0;
    // Two namespaces times a type class and an element class give four entries. The count also
    // shows that registering a second class under an existing name doesn't replace the first.
    EXPECT_EQ(companies, 4u);
    // The same wire types, numbered the other way round in the load-invoice contract.
    const soap::RemotableTypeRegistry& invoiceTypes = invoice.registries.types;
    EXPECT_EQ(invoiceTypes.typeToURI(WSNFe::Empresa3::classInfo()), (soap::XmlTypeName{pessoas, "Empresa"}));
    EXPECT_EQ(invoiceTypes.typeToURI(WSNFe::Empresa4::classInfo()), (soap::XmlTypeName{objetos, "Empresa"}));
    // Compares the counterparts crosswise: Empresa4 here with Empresa3 there, and the reverse. The
    // table above gives 19 and 37 properties for this contract's two, so comparing classes of
    // equal name would fail.
    EXPECT_EQ(WSMDFe::Empresa4::classInfo().properties.size(), WSNFe::Empresa3::classInfo().properties.size());
    EXPECT_EQ(WSMDFe::Empresa3::classInfo().properties.size(), WSNFe::Empresa4::classInfo().properties.size());
}

// Spot checks for details that the class table doesn't cover: the exact type, flags and item name
// of selected fields, then the namespace, size and one value of selected enumerations.
TEST(CargoManifest, FieldAndEnumerationAnchors) {
    // Holds references to the descriptors, because a type is identified by the address of its
    // descriptor. Two classes published under the same XML name still count as different types
    // here.
    struct KindCase {
        const soap::ClassInfo& cls;
        std::string_view property;
        const soap::TypeInfo& type;
        soap::XmlFlags flags;
        std::string_view itemName;
    };
    // The two flag combinations used below: optional alone for the numeric, enumeration and
    // date-time rows, optional and nillable for strings, arrays and records. TipoCompra breaks the
    // pattern, as an enumeration that is nillable too.
    const soap::XmlFlags optional = soap::kOptional, reference = soap::kOptional | soap::kNillable;
    // The carrier fields are easy to mix up: TransportadoraEmitente is an Empresa3 in the waterway
    // manifest but an Empresa4 in MDFe2. The dates of MDFe2 differ as well, with DataAutorizacao
    // an XSDateTime object and DataEmissao a plain string.
    const KindCase cases[] = {
        {WSMDFe::Veiculo2::classInfo(), "Transportador", WSMDFe::Empresa4::classInfo(), reference, ""},
        {WSMDFe::MDFeAquaviario2::classInfo(), "TransportadoraEmitente", WSMDFe::Empresa3::classInfo(), reference, ""},
        {WSMDFe::MDFe2::classInfo(), "TransportadoraEmitente", WSMDFe::Empresa4::classInfo(), reference, ""},
        {WSMDFe::MDFe2::classInfo(), "DataAutorizacao", soap::XSDateTime::classInfo(), optional, ""},
        {WSMDFe::MDFe2::classInfo(), "DataEmissao", soap::String::info(), reference, ""},
        {WSMDFe::MDFe2::classInfo(), "ProtocolosDeCTe", WSMDFe::ArrayOfint::info(), reference, "int"},
        {WSMDFe::MDFe2::classInfo(), "StatusMDFe", soap::typeOf<WSMDFe::StatusMDFe>(), optional, ""},
        {WSMDFe::MDFeManual2::classInfo(), "ProtocolosDasCargas", WSMDFe::ArrayOfint::info(), reference, "int"},
        {WSMDFe::ProtocoloMDFeManual2::classInfo(), "protocoloMDFeManual", soap::Integer::info(), optional, ""},
        {WSMDFe::ValePedagio2::classInfo(), "TipoCompra", soap::typeOf<WSMDFe::TipoCompraValePedagio>(), reference, ""},
        {WSMDFe::RetornoOfStatusMDFeCgwIm_SdB2::classInfo(), "Objeto", soap::typeOf<WSMDFe::StatusMDFe>(), optional, ""},
    };
    for (const KindCase& row : cases) {
        SCOPED_TRACE(std::string(row.cls.name) + "." + std::string(row.property));
        const soap::PropertyInfo* property = ownProperty(row.cls, row.property);
        // A misspelt or removed field gives a null pointer here. The assertion stops the test
        // before the lines below dereference it.
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(&property->type(), &row.type);
        EXPECT_EQ(property->flags, row.flags);
        EXPECT_EQ(property->itemName, row.itemName);
    }

    // The ordinal counts from 0 and selects the value to compare, so it has to stay below count.
    struct EnumCase {
        const soap::TypeInfo& type;
        std::string_view nameSpace;
        std::size_t count;
        std::size_t ordinal;
        std::string_view value;
    };
    // Five rows check the last value, with an ordinal of count - 1, such as 55 of 56 for
    // TipoEmbarcacao. Together with the count this exposes a value added, lost or moved at the
    // end. TipoDocumentoRetorno checks position 2 of 4 and ParametroRateioFormula the first
    // position.
    const EnumCase enumerations[] = {
        {soap::typeOf<WSMDFe::TipoEmbarcacao>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 56, 55, "Psv"},
        {soap::typeOf<WSMDFe::StatusMDFe>(), "Dominio.Enumeradores", 13, 12, "EventoInclusaoMotoristaEnviado"},
        {soap::typeOf<WSMDFe::OrgaoEmissorRG>(), "Dominio.ObjetosDeValor.Enumerador", 17, 16, "SEJUSP"},
        {soap::typeOf<WSMDFe::TipoDocumentoRetorno>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 4, 2, "XML"},
        {soap::typeOf<WSMDFe::TipoModalMDFe>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3, 2, "Aquaviario"},
        {soap::typeOf<WSMDFe::TipoCobrancaMultimodal>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 6, 5,
         "CTEAquaviario"},
        {soap::typeOf<WSMDFe::ParametroRateioFormula>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 12, 0, "todos"},
    };
    const auto registrations = WSMDFe::typeRegistrations();
    for (const EnumCase& row : enumerations) {
        SCOPED_TRACE(row.type.name);
        // The namespace belongs to the registration and not to the type descriptor, so the
        // registration has to be found first, by the type itself.
        const auto* registration = soap::findRegistration(registrations, row.type);
        ASSERT_NE(registration, nullptr);
        EXPECT_EQ(registration->nameSpace.uri(), soap::dataContractNamespace(row.nameSpace));
        // The downcast is valid just because the table contains nothing but enumerations; a row
        // with a class or an array type would make it undefined behaviour.
        const auto& values = static_cast<const soap::EnumInfo&>(row.type).values;
        // Has to be an assertion: a shorter list would otherwise let the ordinal index past the
        // end in the next line.
        ASSERT_EQ(values.size(), row.count);
        EXPECT_EQ(values[row.ordinal], row.value);
    }
}

// Each part clears the shared log, lets a record go out of scope in an inner block and then
// compares the log. The comparison must stay outside the block, because the record frees its
// members when the block ends.
TEST(CargoManifestFreeing, CompaniesManifestsAndTheirPages) {
    freedProbes().clear();
    {
        WSMDFe::Empresa4 record;
        WIRE_FIELDS_Embarcador_Pessoas_Empresa(FILL_WITH_PROBES)
    }
    EXPECT_EQ(freedProbes(), (FreeLog{"Certificado", "DadosBancarios", "Endereco"}));
    // The other company record has 37 properties but none that it must free, so there is nothing
    // to fill with probes and the class information is checked instead.
    EXPECT_TRUE(membersInFreeingOrder(WSMDFe::Empresa3::classInfo()).empty());

    // A paged envelope frees its page, the page its manifests, each manifest its date and carrier.
    freedProbes().clear();
    {
        WSMDFe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 envelope;
        auto page = probe<WSMDFe::PaginacaoOfMDFeUBGeyIFJ2>("page");
        WSMDFe::ArrayOfMDFe::Items manifests;
        // The loop variable is a std::string and not a const char*, which makes the label +
        // ".DataAutorizacao" concatenations possible.
        for (const std::string label : {"first", "second"}) {
            auto manifest = probe<WSMDFe::MDFe2>(label);
            manifest->set_DataAutorizacao(probe<soap::XSDateTime>(label + ".DataAutorizacao"));
            manifest->set_TransportadoraEmitente(probe<WSMDFe::Empresa4>(label + ".TransportadoraEmitente"));
            manifests.push_back(std::move(manifest));
        }
        // Ownership moves upwards step by step: the manifests into the page, then the page into
        // the envelope. After that the envelope is the sole owner, and destroying it must free the
        // whole tree.
        page->set_Itens(std::move(manifests));
        envelope.set_Objeto(std::move(page));
        // Setting false still marks the field as present, while Mensagem, which is not touched,
        // stays unspecified.
        envelope.set_Status(false);
        EXPECT_TRUE(envelope.Status_Specified());
        EXPECT_FALSE(envelope.Mensagem_Specified());
    }
    // The log follows the tree depth first. Each probe reports itself before its members, and the
    // first manifest is finished, with its date and carrier, before the second begins.
    EXPECT_EQ(freedProbes(), (FreeLog{"page", "first", "first.DataAutorizacao", "first.TransportadoraEmitente", "second",
                                      "second.DataAutorizacao", "second.TransportadoraEmitente"}));

    // A waterway manifest frees both terminal lists, then its seven objects.
    freedProbes().clear();
    {
        WSMDFe::MDFeAquaviario2 record;
        WIRE_FIELDS_WebService_MDFe_MDFeAquaviario(FILL_WITH_PROBES)
    }
    // Eleven entries: two for each of the two lists, then seven objects. The expected labels are
    // [0] and [2], with none for position 1. Both lists come before the first object, in the order
    // given for this class in kClasses.
    EXPECT_EQ(freedProbes(), (FreeLog{"TerminaisDestino[0]", "TerminaisDestino[2]", "TerminaisOrigem[0]",
                                      "TerminaisOrigem[2]", "Destino", "MDFe", "Origem", "PortoDesembarque",
                                      "PortoEmbarque", "TransportadoraEmitente", "Viagem"}));
}

// Unlike the tests above, this one registers nothing itself and reads the process-wide registries
// as module loading left them. The result depends on both contracts being registered there, so it
// can change if their registration order does.
TEST(CargoManifest, AfterTheModuleLoadsTheLoadInvoiceContractAnswersTheSharedTollVoucher) {
    namespace WSNFe = quelm::service_contracts::partners::WSNFe;
    const soap::RemotableTypeRegistry& process = soap::processRegistries().types;
    const std::string mdfe = soap::dataContractNamespace("Dominio.ObjetosDeValor.MDFe");
    // Both contracts publish ValePedagio in this namespace, but a lookup by name can return just
    // one class, and that is the load-invoice contract's. The manifest's own class still maps to
    // the shared name, as the next check shows, so the two directions are not inverses here.
    EXPECT_EQ(process.uriToClass(mdfe, "ValePedagio"), &WSNFe::ValePedagio2::classInfo());
    EXPECT_EQ(process.typeToURI(WSMDFe::ValePedagio2::classInfo()), (soap::XmlTypeName{mdfe, "ValePedagio"}));
    // Types only this contract publishes answer with its own classes.
    EXPECT_EQ(process.uriToClass(soap::dataContractNamespace("Dominio.ObjetosDeValor.WebService.MDFe"), "MDFe"),
              &WSMDFe::MDFe2::classInfo());
    // CIOT lies in the same namespace as the shared ValePedagio and still resolves to this
    // contract's class. The answer is decided for each pair of namespace and name, not for a
    // namespace as a whole.
    EXPECT_EQ(process.uriToClass(mdfe, "CIOT"), &WSMDFe::CIOT2::classInfo());
}

}  // namespace
