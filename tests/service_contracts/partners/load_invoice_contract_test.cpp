// The load-invoice contract (unit WSNFe): its journal in the service's three
// type steps, the interface INFe with the entries of its operations, every
// class as the service publishes it, the namesakes registered four times,
// and what its records free.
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
#include "service_contracts/cargo/cargo_contract_types.h"
#include "service_contracts/partners/load_invoice_contract_types.h"
#include "support/contract_class_view.h"
#include "support/contract_journal_check.h"
#include "support/freeing_probe.h"
#include "support/provider_contract_cases.h"

namespace {

namespace soap = quelm::soap;
namespace WSNFe = quelm::service_contracts::partners::WSNFe;
namespace wire = WSNFe::wire;  // the field lists name their types by wire identity
using quelm::testing_support::freedProbes;
using quelm::testing_support::inNamespace;
using quelm::testing_support::ownProperty;
using quelm::testing_support::probedArrayItems;
using soap::RegistryOperation;
using FreeLog = std::vector<std::string>;

// The expected SOAP action is this text joined directly to "INFe/VincularNotaFiscal". The join
// adds no separator, so one between the namespace and the interface name has to be part of the
// constant itself.
const std::string kService(soap::kDefaultServiceNamespace);

// Each test that declares one runs the contract's registration afresh and reads the outcome from
// its own journal and registries. Counts and first-registered answers therefore depend on this
// contract alone, unlike the process-wide registries that the last test reads.
struct RegisteredContract : quelm::testing_support::JournaledContract {
    RegisteredContract() : JournaledContract(&WSNFe::registerContract) {}
};

// Makes a T that writes its label to the freedProbes() log when it is freed. Because it comes back
// as a plain unique_ptr<T>, it can be handed to a record's setter like an ordinary field value,
// and the record then decides when the label appears in the log.
template <class T>
std::unique_ptr<T> probe(std::string label) {
    return quelm::testing_support::freeingProbe<T>(std::move(label));
}


// The types in the order the service registers them (its item names
// follow their classes).
const std::vector<std::string> kRegistrationOrder = {
    "ArrayOfNotaFiscal", "ArrayOfNotaFiscalChave", "ArrayOfCanhoto", "ArrayOfVolume", "ArrayOfCanhotoAvulso",
    "ArrayOfTokenNF", "ArrayOfProtocolos", "ArrayOfNotaFiscal2", "ArrayOfComponenteAdicional",
    "ArrayOfDadosNotaFiscal", "TipoTomador", "TipoPropostaFeeder", "UnidadeMedida", "TipoPessoa", "StatusNfe",
    "TipoComponenteFrete", "RetornoSolicitacaoCancelamento", "TipoDocumentoAverbacao", "TipoPagamento",
    "FormaAverbacaoCTE", "TipoProprietarioVeiculo", "TipoCompraValePedagio", "ArrayOfDadosBancarios",
    "ArrayOfTipoOperacao", "ArrayOfModeloVeicular", "DirecaoViagemMultimodal", "TipoCobrancaMultimodal",
    "TipoPropostaMultimodal", "ModalPropostaMultimodal", "TipoContaBanco", "TipoModeloVeicularCarga",
    "RegimeTributario", "TipoEmissaoCTeDocumentos", "ParametroRateioFormula", "TipoServicoMultimodal", "IndicadorIE",
    "TipoPropriedadeContainer", "Certificado2", "Certificado", "StreamBody", "PaginacaoOfProtocolosVQbIXuKl2",
    "PaginacaoOfProtocolosVQbIXuKl", "PaginacaoOfNotaFiscal6G1AQy_Sx2", "PaginacaoOfNotaFiscal6G1AQy_Sx",
    "PaginacaoOfCanhoto6G1AQy_Sx2", "PaginacaoOfCanhoto6G1AQy_Sx", "PaginacaoOfCanhotoAvulso6G1AQy_Sx2",
    "PaginacaoOfCanhotoAvulso6G1AQy_Sx", "PaginacaoOfDadosNotaFiscalgj5B5PAD2", "PaginacaoOfDadosNotaFiscalgj5B5PAD",
    "DadosBancarios2", "DadosBancarios", "Banco2", "Banco", "GrupoPessoa2", "GrupoPessoa", "MesoRegiao2",
    "MesoRegiao", "Empresa3", "Empresa", "EnderecoDadosComplementares2", "EnderecoDadosComplementares", "Endereco2",
    "Endereco", "ArrayOfstring", "Localidade2", "Localidade", "Regiao2", "Regiao", "Pais2", "Pais",
    "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", "DadosNotaFiscal2", "DadosNotaFiscal",
    "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU",
    "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU",
    "RetornoOfint2", "RetornoOfint", "RetornoOfstring2", "RetornoOfstring", "RetornoOfboolean2", "RetornoOfboolean",
    "Componente2", "Componente", "Protocolos4", "Protocolos", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2",
    "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
    "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2",
    "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2",
    "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2",
    "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", "CanhotoNotaFiscal2", "CanhotoNotaFiscal",
    "NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", "TipoCanhoto", "ClassificacaoNFe",
    "SituacaoDigitalizacaoCanhoto", "ComponenteAdicional2", "ComponenteAdicional", "FreteValor2", "FreteValor",
    "ValePedagio2", "ValePedagio", "ISS2", "ISS", "Lote2", "Lote", "Volume2", "Volume", "Equipamento2", "Equipamento",
    "ICMS2", "ICMS", "SituacaoCanhoto", "CanhotoAvulso2", "CanhotoAvulso", "Canhoto2", "Canhoto",
    "TipoPropriedadeVeiculo", "TipoRodado", "TipoCarroceria", "TipoParentesco", "TipoMotorista", "TipoServicoCarga",
    "TipoEmbarcacao", "TipoInclusaoPedagioBaseCalculoICMS", "Empresa4", "Empresa2", "ModoCompraValePedagioTarget",
    "TipoNotaFiscalIntegrada", "TokenNF2", "TokenNF", "NotaFiscalChave2", "NotaFiscalChave", "EstadoCivil",
    "TipoFilial", "SituacaoFilial", "ModalidadePagamentoFrete", "TipoFavorecidoCIOT", "TipoPagamentoCIOT", "Pessoa2",
    "Pessoa", "TipoVeiculo", "Marca2", "Marca", "Escolaridade", "TipoOperacaoNotaFiscal", "UsoMaterial",
    "SituacaoNFeSefaz", "Organizacao2", "Organizacao", "Filiais2", "Filiais", "ArrayOfOrganizacao", "ArrayOfProduto",
    "NotaFiscal3", "NotaFiscal", "PlanoDeConta2", "PlanoDeConta", "CentroResultado2", "CentroResultado",
    "ArrayOfFiliais", "EnderecoProduto2", "EnderecoProduto", "Filial2", "Filial", "ArrayOfEquipamento",
    "SegmentoVeiculo2", "SegmentoVeiculo", "TecnologiaRastreador2", "TecnologiaRastreador", "ArrayOfVeiculo",
    "Modelo2", "Modelo", "Proprietario2", "Proprietario", "MarcaProduto2", "MarcaProduto",
    "ArrayOfProdutoDivisaoCapacidade", "LinhaSeparacao2", "LinhaSeparacao", "FinalidadeProduto2", "FinalidadeProduto",
    "ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", "ArrayOfLote", "Produto2", "Produto", "TipoEmbalagem2",
    "TipoEmbalagem", "ArrayOfMotoristaContato", "MotoristaContato2", "Anexo2", "ArrayOfMotorista",
    "ArrayOfCargaPedidoProduto", "CargaPedidoProduto2", "CargaPedidoProduto", "Porto2", "Averbacao2", "CentroCusto2",
    "ArrayOfAnexo", "Veiculo2", "Veiculo", "TipoContainer2", "Container2", "OrgaoEmissorRG", "Motorista2",
    "ArrayOfContainer", "NotaFiscal4", "NotaFiscal2", "TipoOperacao2", "TipoCargaEmbarcador2", "UnidadeDeMedida2",
    "ArrayOfDivisaoCapacidadeModeloVeicular", "ModeloVeicular2", "DivisaoCapacidadeModeloVeicular2",
    "TipoCargaEmbarcador", "Anexo", "TipoOperacao", "DivisaoCapacidadeModeloVeicular", "UnidadeDeMedida",
    "CentroCusto", "Porto", "Averbacao", "Motorista", "MotoristaContato", "ModeloVeicular", "Transbordo2",
    "Transbordo", "Navio2", "Navio", "ArrayOfTransbordo", "Pedido2", "Pedido", "PropostaComercial2",
    "PropostaComercial", "TerminalPorto2", "TerminalPorto", "Container", "TipoContainer", "Schedule2", "Schedule",
    "ArrayOfSchedule", "Viagem2", "Viagem"};

// Reads one journal at three levels: how many calls of each kind were made, which types they named
// and in what order, and where one registration step gives way to the next. The fixed offsets
// further down hold only as long as the totals checked first are right.
TEST(LoadInvoice, TheJournalHoldsTheInterfaceThenTheThreeTypeSteps) {
    RegisteredContract contract;
    const auto calls = contract.journal.calls();
    // The interface part makes 1 + 1 + 1 + 34 + 82 = 119 calls and the type part 174 + 80 + 32 =
    // 286. This has to be an ASSERT, since the lines below index the journal up to position 331
    // and would read past the end of a shorter one.
    ASSERT_EQ(calls.size(), 119u + 286u);
    // Each sum keeps its sources apart. The 82 parameter calls are 48 parameters that need an
    // entry plus one return element for each of the 34 operations. The 174 classes are the 87 rows
    // of kClasses, each with a type class and an element class. The 80 others are the 29 ArrayOf
    // types with StreamBody, then the 50 remaining names. The 32 are the item names listed across
    // the rows of kClasses.
    const std::map<RegistryOperation, std::size_t> expected{
        {RegistryOperation::RegisterInterface, 1},
        {RegistryOperation::RegisterDefaultSOAPAction, 1},
        {RegistryOperation::RegisterInvokeOptions, 1},
        {RegistryOperation::RegisterMethodInfo, 34},
        {RegistryOperation::RegisterParamInfo, 48 + 34},
        {RegistryOperation::RegisterXSClass, 174},
        {RegistryOperation::RegisterXSInfo, 30 + 50},
        {RegistryOperation::RegisterExternalPropName, 32}};
    // The maps are compared whole, so a kind of call that is not listed above fails the test just
    // as a wrong number does.
    EXPECT_EQ(quelm::testing_support::callCounts(calls), expected);
    quelm::testing_support::expectContractJournalOrder(calls, {&WSNFe::INFe::info()});
    std::vector<std::string> types;
    // Only the two operations that register a type are collected. The 32 item-name calls sit
    // between them in the journal and would otherwise break the comparison with
    // kRegistrationOrder.
    for (const auto& call : calls)
        if (call.operation == RegistryOperation::RegisterXSClass || call.operation == RegistryOperation::RegisterXSInfo)
            types.push_back(call.subject);
    // The order matters beyond this list: a lookup by namespace and name answers the class
    // registered first, so exchanging two namesakes here would also change what uriToClass
    // returns.
    EXPECT_EQ(types, kRegistrationOrder);
    // The comparison relies on RegistryOperation declaring the interface operations up to
    // RegisterParamInfo ahead of the type operations. An enumerator inserted in the wrong place
    // would upset this check without any change to the journal.
    for (std::size_t index = 0; index < 119; ++index)
        EXPECT_LE(calls[index].operation, RegistryOperation::RegisterParamInfo) << index;

    // The steps make 107, 106 and 73 calls; each ends where the service's does.
    std::vector<std::size_t> stepCalls;
    // Works out the calls of a step from its table instead of from the journal: one call for each
    // row, plus one for each property of a class that has an item name. A row for Viagem2, whose
    // Schedules items are named Schedule, thus counts as two.
    for (const auto step : WSNFe::typeRegistrationSteps()) {
        std::size_t count = 0;
        for (const auto& row : step) {
            ++count;
            // The kind has to be tested before the cast, because a row may also hold an array, an
            // enumeration or StreamBody, and those are not ClassInfo objects.
            if (row.type().kind == soap::TypeKind::Class)
                for (const auto& property : static_cast<const soap::ClassInfo&>(row.type()).properties)
                    count += property.itemName.empty() ? 0 : 1;
        }
        stepCalls.push_back(count);
    }
    // The three counts add up to 286, the type part of the journal. They also supply the offsets
    // used below, so a row moved from one step to another changes both this line and the positions
    // after it.
    EXPECT_EQ(stepCalls, (std::vector<std::size_t>{107, 106, 73}));
    // The first step fills positions 119 to 225. The boundary falls inside a pair: the type class
    // CanhotoNotaFiscal2 closes the first step at 225 and its element class CanhotoNotaFiscal
    // opens the second at 226. Moving them together into one step would keep the overall order but
    // fail here.
    EXPECT_EQ(calls[119 + 107 - 1].subject, "CanhotoNotaFiscal2");
    EXPECT_EQ(calls[119 + 107].subject, "CanhotoNotaFiscal");
    // The second step ends at position 119 + 107 + 106 - 1 = 331, which leaves 73 calls, positions
    // 332 to 404, for the third.
    EXPECT_EQ(calls[119 + 107 + 106 - 1].subject, "ArrayOfMotoristaContato");
    EXPECT_EQ(calls.back().subject, "Viagem");
    // The last call is the class registration itself, so no item-name call comes after the element
    // class Viagem. The item name of Schedules belongs to the type class Viagem2 registered just
    // before it.
    EXPECT_EQ(calls.back().operation, RegistryOperation::RegisterXSClass);

    // 22 data-contract namespaces besides the message and serialization-arrays ones.
    std::set<std::string> namespaces;
    // The set folds the many types of one namespace into a single member, so the size checked next
    // is the number of distinct namespaces and not of registered types.
    for (const auto& entry : contract.registries.types.entries()) namespaces.insert(entry.uri);
    EXPECT_EQ(namespaces.size(), 22u + 2u);
    EXPECT_TRUE(namespaces.count(std::string(soap::kMessageNamespace)));
    EXPECT_TRUE(namespaces.count(std::string(soap::kSerializationArraysNamespace)));
    // This namespace ends in the singular Enumerador and is a different one from
    // Dominio.Enumeradores and from Dominio.ObjetosDeValor.Embarcador.Enumeradores, which other
    // enumerations use. OrgaoEmissorRG is registered here, so normalising the ending would lose a
    // namespace from the count.
    EXPECT_TRUE(namespaces.count(soap::dataContractNamespace("Dominio.ObjetosDeValor.Enumerador")));
    // StreamBody is checked separately because it belongs to the message namespace and not to a
    // data-contract one. The ASSERT guards the read through the result on the line after.
    const auto stream = contract.registries.types.typeToURI(WSNFe::StreamBody::info());
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->uri, soap::kMessageNamespace);
    // Counting the entries shows that StreamBody is alone in the message namespace. The set above
    // could not show it, since a second type there would leave the number of namespaces unchanged.
    std::size_t inMessageNamespace = 0;
    for (const auto& entry : contract.registries.types.entries())
        inMessageNamespace += entry.uri == soap::kMessageNamespace ? 1 : 0;
    EXPECT_EQ(inMessageNamespace, 1u);
}

// Checks what the interface registers as a whole, with shared helpers that take the interface and
// walk its operations. The entries that differ from one parameter to the next are left to the test
// after this one.
TEST(LoadInvoice, BindingOfINFe) {
    RegisteredContract contract;
    const soap::InterfaceInfo& nfe = WSNFe::INFe::info();
    EXPECT_EQ(nfe.guid, "");
    EXPECT_EQ(nfe.operations.size(), 34u);
    quelm::testing_support::expectDocumentLiteralBinding(contract.registries.invocation, nfe);
    // One operation stands as a worked example of the action: the service namespace, then the
    // interface name, a slash and the operation name.
    EXPECT_EQ(contract.registries.invocation.soapAction(nfe, "VincularNotaFiscal"), kService + "INFe/VincularNotaFiscal");

    // Every operation: method entry 5, its return element in ZUR.WebService 4.
    quelm::testing_support::expectEnvelopeReturns(contract.registries.invocation, nfe);
}

// A parameter and what INFe registers for it (no entry: nullopt).
struct ParameterCase {
    std::string_view operation;
    std::string_view parameter;
    // nullopt and an empty text are different expectations. An empty text means that the parameter
    // has an entry whose options are empty, as for latitude. nullopt means that no entry exists at
    // all, as for usuario, and the flags of such a row are then not looked at.
    std::optional<std::string> options;
    soap::XmlFlags flags;
};

// Builds the options text of a parameter that is an array. With the item TokenNF it gives
// [Namespace="...", ArrayItemName="TokenNF"]. The result is compared as a whole string, so the
// quotes, the comma and the single space after it are part of the expectation.
std::string arrayIn(std::string_view uri, std::string_view item) {
    return "[Namespace=\"" + std::string(uri) + "\", ArrayItemName=\"" + std::string(item) + "\"]";
}

// Looks up chosen parameters one by one, then checks the list of entries that whole operations
// hold. The table proves what an entry contains; the lists prove that nothing else was registered
// beside it and that the order is kept.
TEST(LoadInvoice, EntriesOfTheParameters) {
    RegisteredContract contract;
    const soap::InvocationRegistry& invocation = contract.registries.invocation;
    const soap::InterfaceInfo& nfe = WSNFe::INFe::info();
    const std::string arrays(soap::kSerializationArraysNamespace);
    // The items of invoice, token and key arrays are published in this namespace, whereas arrays
    // of plain strings use the serialization-arrays one. The namespace of an array parameter thus
    // follows its item type and not the operation it belongs to.
    const std::string nfeItems = soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.NFe");
    // Written out by hand because inNamespace is used here for names below the data-contract root,
    // such as Dominio.ObjetosDeValor.MDFe, and the message namespace is not one of those.
    const std::string message = "[Namespace=\"" + std::string(soap::kMessageNamespace) + "\"]";
    // Three shapes occur in the rows. The two stream parameters carry the message namespace with
    // flags of zero, the other parameters with an entry carry 0x0004, and those without an entry
    // have nullopt. A new row needs its flags set even when its options are empty, because both
    // are compared.
    const ParameterCase cases[] = {
        {"EnviarStreamImagemCanhoto", "imagem", message, 0},
        {"EnviarArquivoXMLNFe", "arquivo", message, 0},
        {"EnviarImagemCanhoto", "latitude", "", 0x0004},
        {"EnviarImagemCanhoto", "usuario", std::nullopt, 0},
        {"EnviarImagemCanhoto", "dataEntregaNotaCliente", "", 0x0004},
        {"EnviarImagemCanhoto", "cnpjCpfEmissor", "", 0x0004},
        {"EnvioNFeColeta", "numeroContainer", "", 0x0004},
        {"EnvioNFeColeta", "taraContainer", std::nullopt, 0},
        {"EnvioNFeColeta", "listaLacres", arrayIn(arrays, "string"), 0x0004},
        {"EnvioNFeColeta", "listaChaves", arrayIn(arrays, "string"), 0x0004},
        {"BuscarNotasPorNumeroCarga", "numerosCarga", arrayIn(arrays, "string"), 0x0004},
        {"IntegrarNotasFiscais", "protocolo", inNamespace("Dominio.ObjetosDeValor.WebService.Carga"), 0x0004},
        {"IntegrarNotasFiscais", "TokensXMLNotasFiscais", arrayIn(nfeItems, "TokenNF"), 0x0004},
        {"IntegrarNotasFiscaisComAverbacaoeValePedagio", "TokensXMLNotasFiscais", arrayIn(nfeItems, "TokenNF"), 0x0004},
        {"IntegrarNotasFiscaisComAverbacaoeValePedagio", "Averbacao",
         inNamespace("Dominio.ObjetosDeValor.Embarcador.Carga"), 0x0004},
        {"IntegrarNotasFiscaisComAverbacaoeValePedagio", "ValePedagio", inNamespace("Dominio.ObjetosDeValor.MDFe"),
         0x0004},
        {"IntegrarNotaFiscalPorPedido", "Pedido", inNamespace("Dominio.ObjetosDeValor.WebService.Carga"), 0x0004},
        {"IntegrarNotaFiscalPorPedido", "TokenXMLNotaFiscal", inNamespace("Dominio.ObjetosDeValor.Embarcador.NFe"),
         0x0004},
        {"RemoverNotaFiscal", "notaFiscal", inNamespace("Dominio.ObjetosDeValor.WebService.Carga"), 0x0004},
        {"InformarNotasFiscaisPorNumeroControle", "notasFiscais", arrayIn(nfeItems, "NotaFiscal"), 0x0004},
        {"IntegrarDadosNotasFiscais", "notasFiscais", arrayIn(nfeItems, "NotaFiscal"), 0x0004},
        {"EnviarDigitalizacaoCanhoto", "canhotoIntegracao", inNamespace("Dominio.ObjetosDeValor.Embarcador.NFe"),
         0x0004},
        {"VincularNotaFiscal", "listaNotasFiscaisChaves", arrayIn(nfeItems, "NotaFiscalChave"), 0x0004},
        {"SolicitarCancelamentoDoPedido", "protocoloIntegracaoPedido", std::nullopt, 0},
        {"SolicitarCancelamentoDoPedido", "motivoDoCancelamento", "", 0x0004},
        {"BuscarCanhoto", "protocolo", std::nullopt, 0},
    };
    for (const ParameterCase& row : cases) {
        SCOPED_TRACE(std::string(row.operation) + "." + std::string(row.parameter));
        const auto entry = invocation.paramEntry(nfe, row.operation, row.parameter);
        // Presence is compared before content, so an entry that should not exist fails as surely
        // as one that is absent. A failed ASSERT leaves the whole test, which means that later
        // rows and the checks below the loop are not reached.
        ASSERT_EQ(entry.has_value(), row.options.has_value());
        // Both sides are absent here, so the row has been proved. Going on would dereference two
        // empty optionals.
        if (!entry) continue;
        EXPECT_EQ(entry->options, *row.options);
        EXPECT_EQ(entry->flags, row.flags);
        EXPECT_EQ(entry->externalName, "");
    }
    // Parameter entries in parameter order, between neighbours that have one.
    const auto collect = invocation.methodEntry(nfe, "EnvioNFeColeta");
    ASSERT_TRUE(collect);
    // The names are copied into a plain list so that one comparison covers the number, the order
    // and the spelling of the entries, and a failure prints both lists.
    std::vector<std::string> names;
    for (const auto& parameter : collect->parameters) names.push_back(parameter.internalName);
    // The parameter taraContainer has no entry, as its row above expects, so it leaves no gap or
    // placeholder between its neighbours. The return element is kept in the same list and comes
    // last.
    EXPECT_EQ(names, (std::vector<std::string>{"numeroOS", "numeroContainer", "listaLacres", "listaChaves",
                                               "EnvioNFeColetaResult"}));
    // Operations whose parameters are all Integer hold their return element only.
    for (const char* integersOnly :
         {"InformarCancelamentoNotaFiscal", "SolicitarNotasFiscais", "BuscarCanhotosAvulsos",
          "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario",
          "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario",
          "BuscarCanhotosNotasFiscaisDigitalizados", "ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais",
          "BuscarCanhoto"}) {
        // The eight operations are checked by their result entry alone.
        // SolicitarCancelamentoDoPedido is not among them, although its protocol number has no
        // entry either, because its motivoDoCancelamento does have one.
        const auto method = invocation.methodEntry(nfe, integersOnly);
        ASSERT_TRUE(method) << integersOnly;
        // Has to stop the test when the list is empty, since the next line calls front() on it. A
        // size of two would mean that one of the integer parameters had been given an entry.
        ASSERT_EQ(method->parameters.size(), 1u) << integersOnly;
        // The return element is named after its operation with Result added, so BuscarCanhoto is
        // expected to hold BuscarCanhotoResult.
        EXPECT_EQ(method->parameters.front().internalName, std::string(integersOnly) + "Result");
    }
}

// The 87 type classes in the order of their bullets.
const std::vector<quelm::testing_support::PublishedClass> kClasses = {
    {"PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl", "ZUR.WebService", "PaginacaoOfProtocolosVQbIXuKl", 2, {"Itens"}, {{"Itens", "Protocolos"}}},
    {"PaginacaoOfNotaFiscal6G1AQy_Sx2", "PaginacaoOfNotaFiscal6G1AQy_Sx", "ZUR.WebService", "PaginacaoOfNotaFiscal6G1AQy_Sx", 2, {"Itens"}, {{"Itens", "NotaFiscal"}}},
    {"PaginacaoOfCanhoto6G1AQy_Sx2", "PaginacaoOfCanhoto6G1AQy_Sx", "ZUR.WebService", "PaginacaoOfCanhoto6G1AQy_Sx", 2, {"Itens"}, {{"Itens", "Canhoto"}}},
    {"PaginacaoOfCanhotoAvulso6G1AQy_Sx2", "PaginacaoOfCanhotoAvulso6G1AQy_Sx", "ZUR.WebService", "PaginacaoOfCanhotoAvulso6G1AQy_Sx", 2, {"Itens"}, {{"Itens", "CanhotoAvulso"}}},
    {"PaginacaoOfDadosNotaFiscalgj5B5PAD2", "PaginacaoOfDadosNotaFiscalgj5B5PAD", "ZUR.WebService", "PaginacaoOfDadosNotaFiscalgj5B5PAD", 2, {"Itens"}, {{"Itens", "DadosNotaFiscal"}}},
    {"RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", 5, {"Objeto"}, {}},
    {"RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", 5, {"Objeto"}, {}},
    {"RetornoOfint2", "RetornoOfint", "ZUR.WebService", "RetornoOfint", 5, {}, {}},
    {"RetornoOfstring2", "RetornoOfstring", "ZUR.WebService", "RetornoOfstring", 5, {}, {}},
    {"RetornoOfboolean2", "RetornoOfboolean", "ZUR.WebService", "RetornoOfboolean", 5, {}, {}},
    {"RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", "ZUR.WebService", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", 5, {"Objeto"}, {}},
    {"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", "ZUR.WebService", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", 5, {}, {}},
    {"RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", 5, {"Objeto"}, {}},
    {"RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", 5, {"Objeto"}, {}},
    {"RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", 5, {"Objeto"}, {}},
    {"Certificado2", "Certificado", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado", 3, {"DataFim", "DataInicio"}, {}},
    {"DadosBancarios2", "DadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios", 6, {"Banco", "PortadorConta"}, {}},
    {"Banco2", "Banco", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco", 2, {}, {}},
    {"GrupoPessoa2", "GrupoPessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa", 4, {"ModelosVeiculares", "TiposOperacaoes"}, {{"ModelosVeiculares", "ModeloVeicular"}, {"TiposOperacaoes", "TipoOperacao"}}},
    {"Empresa3", "Empresa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", 19, {"Certificado", "DadosBancarios", "Endereco"}, {}},
    {"Pessoa2", "Pessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Pessoa", 43, {"DadosBancarios", "Endereco", "GrupoPessoa", "MesoRegiao"}, {}},
    {"Localidade2", "Localidade", "Dominio.ObjetosDeValor", "Localidade", 9, {"Pais", "Regiao"}, {}},
    {"Empresa4", "Empresa", "Dominio.ObjetosDeValor", "Empresa2", 37, {}, {}},
    {"EnderecoDadosComplementares2", "EnderecoDadosComplementares", "Dominio.ObjetosDeValor.Embarcador.Localidade", "EnderecoDadosComplementares", 4, {}, {}},
    {"Endereco2", "Endereco", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Endereco", 18, {"Cidade", "DadosComplementares"}, {}},
    {"Regiao2", "Regiao", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Regiao", 4, {}, {}},
    {"Pais2", "Pais", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais", 3, {}, {}},
    {"MesoRegiao2", "MesoRegiao", "Dominio.ObjetosDeValor.WebService", "MesoRegiao", 2, {}, {}},
    {"CanhotoNotaFiscal2", "CanhotoNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", "CanhotoNotaFiscal", 2, {}, {}},
    {"NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalContabilizacao", 18, {}, {}},
    {"Lote2", "Lote", "Dominio.ObjetosDeValor.Embarcador.NFe", "Lote", 4, {"DataFabricacao", "DataValidade", "QuantidadeLote"}, {}},
    {"Volume2", "Volume", "Dominio.ObjetosDeValor.Embarcador.NFe", "Volume", 7, {"PesoBruto", "PesoLiquido"}, {}},
    {"CanhotoAvulso2", "CanhotoAvulso", "Dominio.ObjetosDeValor.Embarcador.NFe", "CanhotoAvulso", 5, {"Destinatario"}, {}},
    {"Canhoto2", "Canhoto", "Dominio.ObjetosDeValor.Embarcador.NFe", "Canhoto", 12, {}, {}},
    {"TokenNF2", "TokenNF", "Dominio.ObjetosDeValor.Embarcador.NFe", "TokenNF", 3, {"AverbacaoNF"}, {}},
    {"NotaFiscalChave2", "NotaFiscalChave", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalChave", 4, {}, {}},
    {"DadosNotaFiscal2", "DadosNotaFiscal", "Dominio.ObjetosDeValor.WebService.NFe", "DadosNotaFiscal", 6, {}, {}},
    {"Protocolos4", "Protocolos", "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", 6, {"Destinatario", "Remetente"}, {}},
    {"NotaFiscal3", "NotaFiscal", "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal", 15, {"Produtos", "DataEmissao", "Destinatario", "Emitente", "Peso", "Valor", "ValorFrete"}, {{"Produtos", "Produto"}}},
    {"Componente2", "Componente", "Dominio.ObjetosDeValor.Embarcador.Frete", "Componente", 3, {}, {}},
    {"ComponenteAdicional2", "ComponenteAdicional", "Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional", 4, {"Componente", "ValorComponente"}, {}},
    {"FreteValor2", "FreteValor", "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteValor", 8, {"ComponentesAdicionais", "FreteFilialEmissora", "FreteProprio", "ICMS", "ISS", "ValorAReceberSemImpostoIncluso", "ValorPrestacaoServico", "ValorTotalAReceber"}, {{"ComponentesAdicionais", "ComponenteAdicional"}}},
    {"ISS2", "ISS", "Dominio.ObjetosDeValor.Embarcador.ISS", "ISS", 6, {"Aliquota", "PercentualRetencao", "ValorBaseCalculoISS", "ValorISS", "ValorRetencaoISS"}, {}},
    {"ICMS2", "ICMS", "Dominio.ObjetosDeValor.Embarcador.ICMS", "ICMS", 12, {"Aliquota", "PercentualInclusaoBC", "PercentualReducaoBC", "ValorBaseCalculoICMS", "ValorCreditoPresumido", "ValorICMS", "ValorTotalTributos"}, {}},
    {"ValePedagio2", "ValePedagio", "Dominio.ObjetosDeValor.MDFe", "ValePedagio", 7, {"ValorValePedagio"}, {}},
    {"TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota", "TipoComunicacaoRastreador", 2, {}, {}},
    {"Equipamento2", "Equipamento", "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento", 17, {"CapacidadeTanque", "CentroResultado", "Hodometro", "Horimetro"}, {}},
    {"Marca2", "Marca", "Dominio.ObjetosDeValor.Embarcador.Frota", "Marca", 4, {}, {}},
    {"SegmentoVeiculo2", "SegmentoVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", "SegmentoVeiculo", 2, {}, {}},
    {"TecnologiaRastreador2", "TecnologiaRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota", "TecnologiaRastreador", 3, {}, {}},
    {"Modelo2", "Modelo", "Dominio.ObjetosDeValor.Embarcador.Frota", "Modelo", 7, {"Marca"}, {}},
    {"Proprietario2", "Proprietario", "Dominio.ObjetosDeValor.Embarcador.Frota", "Proprietario", 7, {"FornecedorValePedagio", "ResponsavelValePedagio", "TransportadorTerceiro", "ValorValePedagio"}, {}},
    {"PlanoDeConta2", "PlanoDeConta", "Dominio.ObjetosDeValor.Embarcador.Financeiro", "PlanoDeConta", 4, {}, {}},
    {"CentroResultado2", "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", 2, {}, {}},
    {"MarcaProduto2", "MarcaProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", "MarcaProduto", 2, {}, {}},
    {"LinhaSeparacao2", "LinhaSeparacao", "Dominio.ObjetosDeValor.Embarcador.Pedido", "LinhaSeparacao", 5, {"Filial"}, {}},
    {"FinalidadeProduto2", "FinalidadeProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", "FinalidadeProduto", 4, {"PlanoContaCredito", "PlanoContaDebito"}, {}},
    {"ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", "Dominio.ObjetosDeValor.Embarcador.Pedido", "ProdutoDivisaoCapacidade", 7, {"Capacidade", "Quantidade", "QuantidadePlanejada", "UnidadeDeMedida"}, {}},
    {"Produto2", "Produto", "Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto", 63, {"Filiais", "Organizacao", "ProdutoDivisoesCapacidade", "ProdutoLotes", "Altura", "AlturaCM", "Camada", "Comprimento", "ComprimentoCM", "EnderecoProduto", "FinalidadeProduto", "Largura", "LarguraCM", "Lastro", "LinhaSeparacao", "MarcaProduto", "MetroCubito", "PesoLiquidoUnitario", "PesoTotalEmbalagem", "PesoUnitario", "QtdPalet", "Quantidade", "QuantidadeEmbalagem", "QuantidadePallet", "QuantidadePlanejada", "TipoEmbalagem", "ValorDesconto", "ValorTotal", "ValorUnitario"}, {{"Filiais", "Filiais"}, {"Organizacao", "Organizacao"}, {"ProdutoDivisoesCapacidade", "ProdutoDivisaoCapacidade"}, {"ProdutoLotes", "Lote"}}},
    {"EnderecoProduto2", "EnderecoProduto", "Dominio.ObjetosDeValor.Embarcador.Produtos", "EnderecoProduto", 4, {"Filial"}, {}},
    {"Organizacao2", "Organizacao", "Dominio.ObjetosDeValor.WebService.Pedido", "Organizacao", 6, {}, {}},
    {"Filiais2", "Filiais", "Dominio.ObjetosDeValor.WebService.Pedido", "Filiais", 4, {}, {}},
    {"Filial2", "Filial", "Dominio.ObjetosDeValor.Embarcador.Filial", "Filial", 7, {"Endereco"}, {}},
    {"NotaFiscal4", "NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal2", 90, {"Containeres", "Produtos", "Volumes", "AliquotaICMS", "BaseCalculoICMS", "BaseCalculoST", "Canhoto", "Contabilizacao", "Cubagem", "Destinatario", "Emitente", "Expedidor", "KMRota", "MetroCubico", "PesoAferido", "PesoBruto", "PesoLiquido", "QuantidadePallets", "Recebedor", "TipoCarga", "Tomador", "Transportador", "Valor", "ValorCOFINS", "ValorComponenteAdValorem", "ValorComponenteAdicionalEntrega", "ValorComponenteDescarga", "ValorComponenteFreteCrossDocking", "ValorComponentePedagio", "ValorDesconto", "ValorFrete", "ValorFreteLiquido", "ValorICMS", "ValorIPI", "ValorImpostoImportacao", "ValorOutros", "ValorPIS", "ValorST", "ValorSeguro", "ValorTotalProdutos", "Veiculo", "VolumesTotal"}, {{"Containeres", "Container"}, {"Produtos", "Produto"}, {"Volumes", "Volume"}}},
    {"Veiculo2", "Veiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", 54, {"Anexos", "Equipamentos", "Motoristas", "Reboques", "CapacidadeMaximaTanque", "CentroResultado", "GrupoPessoaSegmento", "Modelo", "ModeloVeicular", "Proprietario", "SegmentoVeiculo", "TecnologiaRastreador", "TipoComunicacaoRastreador", "Transportador", "ValorContainerAverbacao"}, {{"Anexos", "Anexo"}, {"Equipamentos", "Equipamento"}, {"Motoristas", "Motorista"}, {"Reboques", "Veiculo"}}},
    {"Motorista2", "Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", 30, {"ListaContatos", "ListaDadosBancarios", "DadosBancarios", "Endereco", "Transportador"}, {{"ListaContatos", "MotoristaContato"}, {"ListaDadosBancarios", "DadosBancarios"}}},
    {"MotoristaContato2", "MotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato", 6, {}, {}},
    {"Anexo2", "Anexo", "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo", 3, {}, {}},
    {"ModeloVeicular2", "ModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular", 7, {"DivisaoCapacidade", "QuantidadeExtraExcedenteTolerado"}, {{"DivisaoCapacidade", "DivisaoCapacidadeModeloVeicular"}}},
    {"DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular", 6, {"Capacidade", "UnidadeDeMedida"}, {}},
    {"UnidadeDeMedida2", "UnidadeDeMedida", "Dominio.ObjetosDeValor.Embarcador.Carga", "UnidadeDeMedida", 3, {}, {}},
    {"Container2", "Container", "Dominio.ObjetosDeValor.Embarcador.Carga", "Container", 15, {"DencidadeProduto", "PesoLiquido", "TipoContainer", "Volume"}, {}},
    {"TipoContainer2", "TipoContainer", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoContainer", 13, {"MetrosCubicos", "PesoLiquido", "PesoMaximo", "Tara", "Valor"}, {}},
    {"TipoCargaEmbarcador2", "TipoCargaEmbarcador", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoCargaEmbarcador", 7, {}, {{"CNPJsDoTipoCargaNoEmbarcador", "string"}}},
    {"Averbacao2", "Averbacao", "Dominio.ObjetosDeValor.Embarcador.Carga", "Averbacao", 5, {}, {}},
    {"Pedido2", "Pedido", "Dominio.ObjetosDeValor.WebService.Carga", "Pedido", 88, {"NotasFiscais", "Produtos", "ProdutosPedido", "Transbordo", "CentroCusto", "Container", "CubagemTotal", "Destinatario", "Destino", "Embarcador", "EmpresaResponsavel", "Expedidor", "Origem", "PercentualADValorem", "PesoBruto", "PortoDestino", "PortoOrigem", "PropostaComercial", "ProvedorOS", "Recebedor", "Remetente", "TerminalPortoDestino", "TerminalPortoOrigem", "TipoCargaEmbarcador", "TipoContainerReserva", "TipoOperacao", "Tomador", "TransportadoraEmitente", "TransportadoraEmitentePedido", "ValorDescarga", "ValorFrete", "ValorPedagio", "ValorTaxaDocumento", "ValorTotalPaletes", "Viagem", "ViagemLongoCurso"}, {{"CNPJsDestinatariosNaoAutorizados", "string"}, {"NotasFiscais", "NotaFiscal"}, {"Produtos", "CargaPedidoProduto"}, {"ProdutosPedido", "Produto"}, {"Transbordo", "Transbordo"}}},
    {"CargaPedidoProduto2", "CargaPedidoProduto", "Dominio.ObjetosDeValor.Embarcador.Carga", "CargaPedidoProduto", 8, {"PesoTotalEmbalagem", "PesoUnitario", "Quantidade", "QuantidadePlanejada", "Valor", "ValorUnitario"}, {}},
    {"CentroCusto2", "CentroCusto", "Dominio.ObjetosDeValor.Embarcador.Carga", "CentroCusto", 2, {}, {}},
    {"PropostaComercial2", "PropostaComercial", "Dominio.ObjetosDeValor.Embarcador.Carga", "PropostaComercial", 2, {}, {}},
    {"TipoOperacao2", "TipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao", 11, {}, {{"CNPJsDaOperacao", "string"}, {"CNPJsDestinatariosNaoAutorizados", "string"}}},
    {"Porto2", "Porto", "Dominio.ObjetosDeValor.Embarcador.Carga", "Porto", 13, {"Empresa", "Localidade"}, {}},
    {"TerminalPorto2", "TerminalPorto", "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto", 12, {"Porto", "Terminal"}, {}},
    {"Navio2", "Navio", "Dominio.ObjetosDeValor.Embarcador.Carga", "Navio", 10, {}, {}},
    {"Viagem2", "Viagem", "Dominio.ObjetosDeValor.Embarcador.Carga", "Viagem", 16, {"Schedules", "Navio", "PortoAtracacao", "TerminalAtracacao"}, {{"Schedules", "Schedule"}}},
    {"Schedule2", "Schedule", "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule", 9, {"PortoAtracacao", "TerminalAtracacao"}, {}},
    {"Transbordo2", "Transbordo", "Dominio.ObjetosDeValor.Embarcador.Carga", "Transbordo", 6, {"Navio", "Porto", "Terminal", "Viagem"}, {}},
    {"TipoEmbalagem2", "TipoEmbalagem", "Dominio.ObjetosDeValor.Embarcador.Pedido", "TipoEmbalagem", 2, {}, {}},
};

// Compares each row of kClasses with what was registered. The first name of a row is the type
// class, the fourth its element class, and the second the name both are published under. For
// Produto2 the sixth column gives the 29 fields in the very order the freeing test below expects:
// the arrays first, then the single objects.
TEST(LoadInvoice, EveryClassAsTheServicePublishesIt) {
    // Guards the table itself, because the loop below passes happily over a row that was dropped.
    // Two classes to a row give the 174 class registrations counted in the journal test.
    ASSERT_EQ(kClasses.size(), 87u);
    RegisteredContract contract;
    const soap::RemotableTypeRegistry& types = contract.registries.types;
    // A row is checked against two sources, the filled registry and the contract's registration
    // table. Arrays of strings, such as CNPJsDaOperacao, appear in a row with an item name but not
    // among the fields of its sixth column.
    for (const auto& row : kClasses) quelm::testing_support::expectPublishedClass(types, WSNFe::typeRegistrations(), row);
    // Of the element classes only Empresa2 and NotaFiscal2 pass an external name.
    EXPECT_EQ(quelm::testing_support::externallyNamedElementClasses(types), (std::vector<std::string>{"Empresa2=Empresa", "NotaFiscal2=NotaFiscal"}));
}

// Two XML names are each shared by four classes: a type class and an element class in each of two
// namespaces. The test follows them both ways, from class to name, where the four stay distinct by
// class, and from name to class, where one answer has to win.
TEST(LoadInvoice, NamesakesOnRegistriesOfTheirOwn) {
    RegisteredContract contract;
    const soap::RemotableTypeRegistry& types = contract.registries.types;
    const std::string carga = soap::dataContractNamespace("Dominio.ObjetosDeValor.WebService.Carga");
    const std::string nfe = soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.NFe");
    const std::string pessoas = soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas");
    const std::string objetos = soap::dataContractNamespace("Dominio.ObjetosDeValor");
    // Holds the address of the class description, because the registry is asked about that very
    // object. The C++ name could not be used to find it, since the number at its end is not part
    // of the published name.
    struct Namesake {
        const soap::ClassInfo* cls;
        std::string uri;
        std::string xmlName;
    };
    // Each line holds one pair, the type class and then its element class, under the same
    // namespace and XML name. The number in a class name says nothing of its namespace:
    // NotaFiscal3 pairs with NotaFiscal, while NotaFiscal4 pairs with NotaFiscal2.
    const Namesake namesakes[] = {
        {&WSNFe::NotaFiscal3::classInfo(), carga, "NotaFiscal"},  {&WSNFe::NotaFiscal::classInfo(), carga, "NotaFiscal"},
        {&WSNFe::NotaFiscal4::classInfo(), nfe, "NotaFiscal"},    {&WSNFe::NotaFiscal2::classInfo(), nfe, "NotaFiscal"},
        {&WSNFe::Empresa3::classInfo(), pessoas, "Empresa"},      {&WSNFe::Empresa::classInfo(), pessoas, "Empresa"},
        {&WSNFe::Empresa4::classInfo(), objetos, "Empresa"},      {&WSNFe::Empresa2::classInfo(), objetos, "Empresa"},
    };
    for (const Namesake& row : namesakes) {
        SCOPED_TRACE(row.cls->name);
        // Namespace and name are compared together. With the name alone the four NotaFiscal
        // classes could not be told apart, and a class put in the other namespace would go
        // unnoticed.
        EXPECT_EQ(types.typeToURI(*row.cls), (soap::XmlTypeName{row.uri, row.xmlName}));
    }
    for (const char* xmlName : {"NotaFiscal", "Empresa"}) {
        std::size_t count = 0;
        // The kind is part of the condition so that an array or an enumeration published under the
        // same name would not be counted as a class.
        for (const auto& entry : types.entries())
            count += entry.info->kind == soap::TypeKind::Class && entry.xmlName() == xmlName ? 1 : 0;
        // Two namespaces with two classes each make four. Fewer would mean that a later
        // registration had replaced an earlier namesake instead of being kept beside it.
        EXPECT_EQ(count, 4u) << xmlName;
    }
    // A lookup answers the type class, registered before its element class.
    EXPECT_EQ(types.uriToClass(carga, "NotaFiscal"), &WSNFe::NotaFiscal3::classInfo());
    // NotaFiscal4 stands directly before NotaFiscal2 in kRegistrationOrder, and that position
    // alone makes it the answer. Registering the element class first would turn this lookup round,
    // while the class-to-name checks above would still pass.
    EXPECT_EQ(types.uriToClass(nfe, "NotaFiscal"), &WSNFe::NotaFiscal4::classInfo());
    EXPECT_EQ(types.uriToClass(pessoas, "Empresa"), &WSNFe::Empresa3::classInfo());
    EXPECT_EQ(types.uriToClass(objetos, "Empresa"), &WSNFe::Empresa4::classInfo());
    // Two arrays written "ArrayOfNotaFiscal", in their elements' namespaces.
    EXPECT_EQ(types.typeToURI(WSNFe::ArrayOfNotaFiscal::info()), (soap::XmlTypeName{nfe, "ArrayOfNotaFiscal"}));
    // The two arrays share an XML name but not a namespace, so here too the number stays in the
    // C++ name and is not published.
    EXPECT_EQ(types.typeToURI(WSNFe::ArrayOfNotaFiscal2::info()), (soap::XmlTypeName{carga, "ArrayOfNotaFiscal"}));
    // The items are the type class NotaFiscal3, not its element class NotaFiscal. Both are
    // published under the same name, so only the address of the description can show which one was
    // used.
    EXPECT_EQ(&WSNFe::ArrayOfNotaFiscal2::info().element(), &WSNFe::NotaFiscal3::classInfo());
}

// Pins down single fields and enumeration values that the broader tests do not look at: the exact
// type and flags of a field, the order of one class's properties, and the number, position and
// spelling of chosen values.
TEST(LoadInvoice, FieldAndEnumerationAnchors) {
    struct KindCase {
        const soap::ClassInfo& cls;
        std::string_view property;
        const soap::TypeInfo& type;
        soap::XmlFlags flags;
        std::string_view itemName;
    };
    // In the rows below, integers and enumerations are merely optional, while classes, arrays and
    // strings may be nil as well. ExecaoCap shows that the type does not settle it: it is a
    // Boolean and yet carries both flags.
    const soap::XmlFlags optional = soap::kOptional, reference = soap::kOptional | soap::kNillable;
    // Some rows are chosen as contrasts. ModeloVeicular is a string on NotaFiscal4 but a class on
    // Veiculo2, so a lookup by field name alone would mix them up. NotasFiscais of Pedido2 has to
    // use ArrayOfNotaFiscal2, although the other array has the same XML name.
    const KindCase cases[] = {
        {WSNFe::Protocolos4::classInfo(), "protocoloIntegracaoCarga", soap::Integer::info(), optional, ""},
        {WSNFe::Protocolos4::classInfo(), "protocoloIntegracaoPedido", soap::Integer::info(), optional, ""},
        {WSNFe::Pedido2::classInfo(), "ExecaoCap", soap::Boolean::info(), reference, ""},
        {WSNFe::Pedido2::classInfo(), "TipoRateio", soap::typeOf<WSNFe::TipoEmissaoCTeDocumentos>(), optional, ""},
        {WSNFe::Pedido2::classInfo(), "NotasFiscais", WSNFe::ArrayOfNotaFiscal2::info(), reference, "NotaFiscal"},
        {WSNFe::Veiculo2::classInfo(), "Tara", soap::Integer::info(), optional, ""},
        {WSNFe::NotaFiscal4::classInfo(), "ModeloVeicular", soap::String::info(), reference, ""},
        {WSNFe::Veiculo2::classInfo(), "ModeloVeicular", WSNFe::ModeloVeicular2::classInfo(), reference, ""},
        {WSNFe::Veiculo2::classInfo(), "Reboques", WSNFe::ArrayOfVeiculo::info(), reference, "Veiculo"},
        {WSNFe::TipoOperacao2::classInfo(), "CNPJsDaOperacao", WSNFe::ArrayOfstring::info(), reference, "string"},
    };
    for (const KindCase& row : cases) {
        SCOPED_TRACE(std::string(row.cls.name) + "." + std::string(row.property));
        const soap::PropertyInfo* property = ownProperty(row.cls, row.property);
        // The pointer is null when the class has no such property, so the test must stop before
        // the type is read through it.
        ASSERT_NE(property, nullptr);
        // Types are compared by address, which tells apart two descriptions that publish the same
        // name. Comparing names would accept the wrong one of two namesakes.
        EXPECT_EQ(&property->type(), &row.type);
        EXPECT_EQ(property->flags, row.flags);
        EXPECT_EQ(property->itemName, row.itemName);
    }
    // The protocols' lower-case elements come last, in character-code order.
    std::vector<std::string_view> protocols;
    for (const soap::PropertyInfo& property : WSNFe::Protocolos4::classInfo().properties) protocols.push_back(property.name);
    // Capital letters have smaller character codes than small ones, so Remetente sorts before
    // protocoloIntegracaoCarga. A sort that ignores case would put the two protocol fields between
    // ParametroIdentificacaoCliente and RastreamentoPedido.
    EXPECT_EQ(protocols, (std::vector<std::string_view>{"Destinatario", "ParametroIdentificacaoCliente",
                                                        "RastreamentoPedido", "Remetente", "protocoloIntegracaoCarga",
                                                        "protocoloIntegracaoPedido"}));

    struct EnumCase {
        const soap::TypeInfo& type;
        std::string_view nameSpace;
        std::size_t count;
        // Counted from zero, so it must be smaller than count. Where it is count minus one, as
        // with 55 of 56 for Psv, the row fixes the last value of the enumeration.
        std::size_t ordinal;
        std::string_view value;
    };
    // Values are compared byte for byte, including their odd capitals. The bytes C3 A7 are the
    // UTF-8 form of a c with a cedilla. The literals are split right after them because a
    // hexadecimal escape takes in every hex digit that follows, and the next letter, a, is one.
    const EnumCase enumerations[] = {
        {soap::typeOf<WSNFe::TipoEmbarcacao>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 56, 50,
         "Lan\xc3\xa7" "amentoDeLinhas"},
        {soap::typeOf<WSNFe::TipoEmbarcacao>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 56, 55, "Psv"},
        {soap::typeOf<WSNFe::OrgaoEmissorRG>(), "Dominio.ObjetosDeValor.Enumerador", 17, 16, "SEJUSP"},
        {soap::typeOf<WSNFe::TipoParentesco>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 18, 17, "Esposo"},
        {soap::typeOf<WSNFe::TipoPropostaMultimodal>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 9, 6,
         "TAkePayCabotagem"},
        {soap::typeOf<WSNFe::SituacaoDigitalizacaoCanhoto>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 6, 2,
         "AgAprovocao"},
        {soap::typeOf<WSNFe::SituacaoFilial>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 9, 0, "SemSitaucao"},
        {soap::typeOf<WSNFe::TipoContaBanco>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 4, 2,
         "Poupan\xc3\xa7" "a"},
        {soap::typeOf<WSNFe::StatusNfe>(), "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 2, 1, "Cancelado"},
        {soap::typeOf<WSNFe::TipoCompraValePedagio>(), "Dominio.Enumeradores", 4, 3, "Cupom"},
        {soap::typeOf<WSNFe::UnidadeMedida>(), "Dominio.Enumeradores", 7, 6, "M3_ST"},
    };
    // Kept in a named local for the whole loop because findRegistration hands back a pointer that
    // is read in the lines after it.
    const auto registrations = WSNFe::typeRegistrations();
    for (const EnumCase& row : enumerations) {
        SCOPED_TRACE(row.type.name);
        const auto* registration = soap::findRegistration(registrations, row.type);
        ASSERT_NE(registration, nullptr);
        EXPECT_EQ(registration->nameSpace.uri(), soap::dataContractNamespace(row.nameSpace));
        // The cast is not checked, so a new row must name an enumeration. A class or an array in
        // the table would be read as something it is not.
        const auto& values = static_cast<const soap::EnumInfo&>(row.type).values;
        // Stops the test before the next line indexes the values, so a shortened enumeration gives
        // a failure instead of a read past its end.
        ASSERT_EQ(values.size(), row.count);
        EXPECT_EQ(values[row.ordinal], row.value);
    }
}

// Builds one record with all of its owned fields set and lets it go out of scope. The log then
// shows that everything below it was freed exactly once, an owner ahead of its own fields, and the
// fields in their declared order.
TEST(LoadInvoiceFreeing, AFullFreightValueWithOneComponentFreesTwentyTwoObjects) {
    // The log is shared by the tests of the program, so whatever an earlier test left in it has to
    // go first. The inner block that follows matters as well: the record must be destroyed before
    // the log is read.
    freedProbes().clear();
    {
        // The outer record is an ordinary object and not a probe, so it adds no line of its own.
        // The log holds only what it owned.
        WSNFe::FreteValor2 freight;
        auto component = probe<WSNFe::ComponenteAdicional2>("ComponenteAdicional");
        component->set_Componente(probe<WSNFe::Componente2>("Componente"));
        component->set_ValorComponente(probe<soap::XSDecimal>("ValorComponente"));
        // The list itself cannot carry a label, so only its items show up in the log. Giving the
        // items away through the setter makes the record their owner.
        WSNFe::ArrayOfComponenteAdicional::Items components;
        components.push_back(std::move(component));
        freight.set_ComponentesAdicionais(std::move(components));
        freight.set_FreteFilialEmissora(probe<soap::XSDecimal>("FreteFilialEmissora"));
        freight.set_FreteProprio(probe<soap::XSDecimal>("FreteProprio"));
        auto icms = probe<WSNFe::ICMS2>("ICMS");
        {
            // The fill macro works on a variable called record, hence the alias. The extra braces
            // let the ISS block below use the same name again. Each probe is labelled with its
            // field name, which is why Aliquota appears twice in the expected log.
            auto& record = *icms;
            WIRE_FIELDS_Embarcador_ICMS_ICMS(FILL_WITH_PROBES)
        }
        freight.set_ICMS(std::move(icms));
        auto iss = probe<WSNFe::ISS2>("ISS");
        {
            auto& record = *iss;
            WIRE_FIELDS_Embarcador_ISS_ISS(FILL_WITH_PROBES)
        }
        freight.set_ISS(std::move(iss));
        freight.set_ValorAReceberSemImpostoIncluso(probe<soap::XSDecimal>("ValorAReceberSemImpostoIncluso"));
        freight.set_ValorPrestacaoServico(probe<soap::XSDecimal>("ValorPrestacaoServico"));
        freight.set_ValorTotalAReceber(probe<soap::XSDecimal>("ValorTotalAReceber"));
        // Nothing may have been freed so far. A setter that dropped or replaced a value it was
        // given would leave its label here, and the final list could then not tell an early
        // release from a proper one.
        EXPECT_TRUE(freedProbes().empty());
    }
    EXPECT_EQ(freedProbes(),
              (FreeLog{"ComponenteAdicional", "Componente", "ValorComponente", "FreteFilialEmissora", "FreteProprio",
                       "ICMS", "Aliquota", "PercentualInclusaoBC", "PercentualReducaoBC", "ValorBaseCalculoICMS",
                       "ValorCreditoPresumido", "ValorICMS", "ValorTotalTributos", "ISS", "Aliquota",
                       "PercentualRetencao", "ValorBaseCalculoISS", "ValorISS", "ValorRetencaoISS",
                       "ValorAReceberSemImpostoIncluso", "ValorPrestacaoServico", "ValorTotalAReceber"}));
    // The total is 3 for the component with its two fields, 2 single amounts, 8 for ICMS with its
    // seven, 6 for ISS with its five, and the 3 last amounts: 22. A new owned field in one of
    // these records changes this number and the list above.
    EXPECT_EQ(freedProbes().size(), 22u);
}

// Uses the field list to fill a whole record, so an owned field added to that list is given a
// probe without any change to the block. The expected log is written out by hand and would then
// fail until the field is added there too.
TEST(LoadInvoiceFreeing, AProductFreesItsFourArraysItemsThenTwentyFiveObjects) {
    freedProbes().clear();
    {
        WSNFe::Produto2 record;
        WIRE_FIELDS_Embarcador_Pedido_Produto(FILL_WITH_PROBES)
    }
    // The items of the arrays come first, in field order, because the four arrays stand ahead of
    // the single objects in the class. The helper writes the labels that the fill macro gives to
    // such items.
    FreeLog expected = probedArrayItems({"Filiais", "Organizacao", "ProdutoDivisoesCapacidade", "ProdutoLotes"});
    // The 25 names follow the sixth column of the Produto2 row in kClasses after its four arrays.
    // The class has 63 properties in all; the remaining ones hold nothing that the log would show.
    for (const char* object :
         {"Altura", "AlturaCM", "Camada", "Comprimento", "ComprimentoCM", "EnderecoProduto", "FinalidadeProduto",
          "Largura", "LarguraCM", "Lastro", "LinhaSeparacao", "MarcaProduto", "MetroCubito", "PesoLiquidoUnitario",
          "PesoTotalEmbalagem", "PesoUnitario", "QtdPalet", "Quantidade", "QuantidadeEmbalagem", "QuantidadePallet",
          "QuantidadePlanejada", "TipoEmbalagem", "ValorDesconto", "ValorTotal", "ValorUnitario"})
        expected.push_back(object);
    EXPECT_EQ(freedProbes(), expected);
}

// Covers records that contain their own type again: a vehicle with trailers that have trailers,
// and a person whose bank details name another person. Freeing the outermost one has to reach
// every level below it.
TEST(LoadInvoiceFreeing, TrailersAndBankHoldersAreFreedWithTheirOwners) {
    freedProbes().clear();
    {
        WSNFe::Veiculo2 truck;
        auto trailer = probe<WSNFe::Veiculo2>("Reboque");
        WSNFe::ArrayOfVeiculo::Items second;
        // The label gives the path to the object, since two levels of Reboques would otherwise
        // write the same text and a wrong depth could not be seen.
        second.push_back(probe<WSNFe::Veiculo2>("Reboque.Reboque"));
        trailer->set_Reboques(std::move(second));
        trailer->set_Transportador(probe<WSNFe::Empresa3>("Reboque.Transportador"));
        WSNFe::ArrayOfVeiculo::Items trailers;
        trailers.push_back(std::move(trailer));
        truck.set_Reboques(std::move(trailers));
    }
    // The trailer logs itself, then its own trailer, then its carrier. Arrays are freed before
    // single objects, so Reboque.Transportador comes last.
    EXPECT_EQ(freedProbes(), (FreeLog{"Reboque", "Reboque.Reboque", "Reboque.Transportador"}));

    // The three labels of the first half are still in the log and would stand in front of those
    // expected below.
    freedProbes().clear();
    {
        WSNFe::Pessoa2 party;
        auto bank = probe<WSNFe::DadosBancarios2>("DadosBancarios");
        auto holder = probe<WSNFe::Pessoa2>("PortadorConta");
        holder->set_Endereco(probe<WSNFe::Endereco2>("PortadorConta.Endereco"));
        // The holder is set before the bank, yet the log below shows Banco first. The order of
        // freeing follows the fields of the class and not the order in which they were filled, and
        // the reversed calls are what makes this visible.
        bank->set_PortadorConta(std::move(holder));
        bank->set_Banco(probe<WSNFe::Banco2>("Banco"));
        party.set_DadosBancarios(std::move(bank));
        party.set_MesoRegiao(probe<WSNFe::MesoRegiao2>("MesoRegiao"));
    }
    // The holder's address follows directly after the holder, ahead of MesoRegiao, because
    // everything below DadosBancarios is freed before the outer person's next field.
    EXPECT_EQ(freedProbes(), (FreeLog{"DadosBancarios", "Banco", "PortadorConta", "PortadorConta.Endereco", "MesoRegiao"}));
}

// Looks at the registries shared by the whole process, where several contracts publish the same
// names. It builds no RegisteredContract, so the answers depend on which contract was registered
// first when the program was loaded.
TEST(LoadInvoice, AfterTheModuleLoadsTheFirstRegistrationAnswersLookups) {
    const soap::RemotableTypeRegistry& process = soap::processRegistries().types;
    namespace WSCargas = quelm::service_contracts::cargo::WSCargas;
    const std::string pessoas = soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Pessoas");
    // Both contracts have a Pessoa in this namespace and the cargo contract came first, so its
    // class answers the lookup. Code that finds a type by name may therefore receive the class of
    // another contract.
    EXPECT_EQ(process.uriToClass(pessoas, "Pessoa"), &WSCargas::Pessoa2::classInfo());
    // TokenNF and ValePedagio are answered by this contract, so none registered ahead of it
    // publishes those names. An earlier contract that began to do so would change these two
    // results.
    EXPECT_EQ(process.uriToClass(soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.NFe"), "TokenNF"),
              &WSNFe::TokenNF2::classInfo());
    EXPECT_EQ(process.uriToClass(soap::dataContractNamespace("Dominio.ObjetosDeValor.MDFe"), "ValePedagio"),
              &WSNFe::ValePedagio2::classInfo());
    // This contract's classes still map to this contract's registration.
    EXPECT_EQ(process.typeToURI(WSNFe::Pessoa2::classInfo()), (soap::XmlTypeName{pessoas, "Pessoa"}));
    // The way from class to name starts from the class itself, so the cargo contract's earlier
    // registration does not affect it. The element class NotaFiscal2 still gives its published
    // name, without the number.
    EXPECT_EQ(process.typeToURI(WSNFe::NotaFiscal2::classInfo()),
              (soap::XmlTypeName{soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.NFe"), "NotaFiscal"}));
}

}  // namespace
