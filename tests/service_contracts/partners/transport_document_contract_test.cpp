// The transport-document contract (unit WSCTe): its journal, the interface
// ICTe with the entries of its operations, every class as the service
// publishes it, the numbered namesakes told apart by namespace, the kinds
// and marks that differ between like-named fields, and what its records free.
#include <gtest/gtest.h>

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
#include "service_contracts/partners/transport_document_contract_types.h"
#include "support/contract_class_view.h"
#include "support/contract_journal_check.h"
#include "support/freeing_probe.h"
#include "support/provider_contract_cases.h"

namespace {

namespace soap = quelm::soap;
namespace WSCTe = quelm::service_contracts::partners::WSCTe;
namespace wire = WSCTe::wire;  // the field lists name their types by wire identity
using quelm::testing_support::freedProbes;
using quelm::testing_support::inNamespace;
using quelm::testing_support::ownProperty;
using soap::RegistryOperation;
using FreeLog = std::vector<std::string>;

// Held as a std::string so that the tests can append to it with +. The constant must already end
// in its separator, since the action is built as kService followed by ICTe/AnularCTe with nothing
// put in between.
const std::string kService(soap::kDefaultServiceNamespace);

// Runs this contract's registerContract through the shared journaling base, which supplies the
// journal and registries members the tests read. Each test builds its own instance, so its counts
// and lookups do not depend on what other tests registered, nor on the process-wide registries
// that the last test looks at.
struct RegisteredContract : quelm::testing_support::JournaledContract {
    RegisteredContract() : JournaledContract(&WSCTe::registerContract) {}
};

// Makes an owned T that adds its label to freedProbes() when it is destroyed. The freeing tests
// hand such objects to a record, let the record go out of scope and read the log to see what was
// freed, how often and in which order.
template <class T>
std::unique_ptr<T> probe(std::string label) {
    return quelm::testing_support::freeingProbe<T>(std::move(label));
}


// Checks the registration as a sequence of calls: first how many of each kind, then their order,
// then the namespaces the types ended up in. The first 155 calls belong to the interface and the
// other 402 to the types.
TEST(TransportDocument, TheJournalHoldsTheInterfaceThenEveryTypeOnce) {
    RegisteredContract contract;
    const auto calls = contract.journal.calls();
    // 155 is 1 interface, 1 default action, 1 set of invoke options, 42 methods and 110
    // parameters. 402 is 238 classes, 111 arrays and enumerations and 53 item names. A wrong total
    // has to stop the test, because the loop further down indexes the first 155 calls directly.
    ASSERT_EQ(calls.size(), 155u + 402u);
    // The sums keep their parts visible. The 110 parameter entries are 68 for arguments plus one
    // return element for each of the 42 operations. The 238 classes are 119 type classes and as
    // many element classes, and the 111 infos are 49 arrays and 62 enumerations. The maps are
    // compared whole, so a kind of call that is not listed here would fail as well.
    const std::map<RegistryOperation, std::size_t> expected{
        {RegistryOperation::RegisterInterface, 1},
        {RegistryOperation::RegisterDefaultSOAPAction, 1},
        {RegistryOperation::RegisterInvokeOptions, 1},
        {RegistryOperation::RegisterMethodInfo, 42},
        {RegistryOperation::RegisterParamInfo, 68 + 42},
        {RegistryOperation::RegisterXSClass, 119 + 119},
        {RegistryOperation::RegisterXSInfo, 49 + 62},
        {RegistryOperation::RegisterExternalPropName, 53}};
    EXPECT_EQ(quelm::testing_support::callCounts(calls), expected);
    // Binding, operations, then types: each once, each element class after
    // its type class, item names right after their class.
    quelm::testing_support::expectContractJournalOrder(calls, {&WSCTe::ICTe::info()});
    // The comparison rests on the order in which RegistryOperation declares its values: the kinds
    // that describe the interface must come up to RegisterParamInfo and the kinds that describe
    // types after it. The counts above give exactly 155 calls of the interface kinds, so if the
    // first 155 are all of those kinds, every type call comes later. Reordering the enumeration
    // would change what this line means.
    for (std::size_t index = 0; index < 155; ++index)
        EXPECT_LE(calls[index].operation, RegistryOperation::RegisterParamInfo) << index;

    // 21 data-contract namespaces besides the message and serialization-arrays ones.
    std::set<std::string> namespaces;
    // The set folds the many entries that share a namespace into one, so its size is the number of
    // distinct URIs and not the number of types.
    for (const auto& entry : contract.registries.types.entries()) namespaces.insert(entry.uri);
    // 23 in all. A type registered under a mistyped namespace would usually show here as a
    // twenty-fourth.
    EXPECT_EQ(namespaces.size(), 21u + 2u);
    EXPECT_TRUE(namespaces.count(std::string(soap::kMessageNamespace)));
    EXPECT_TRUE(namespaces.count(std::string(soap::kSerializationArraysNamespace)));
    // The names are the short ones used throughout the tables of these tests.
    // dataContractNamespace turns each into the full URI under which the registry stores it, so
    // the short form itself would not be found in the set.
    for (const std::string_view clrNamespace :
         {"Dominio.ObjetosDeValor.Embarcador.Escrituracao", "Dominio.ObjetosDeValor.WebService.Ocorrencia",
          "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "Dominio.ObjetosDeValor.CTe"})
        EXPECT_TRUE(namespaces.count(soap::dataContractNamespace(clrNamespace))) << clrNamespace;
}

// Looks at the interface from three sides: the binding as a whole, one rule that must hold in all
// operations with a document kind, and a table of single parameters chosen for their differing
// entries. The two method entries at the end show which parameters get an entry at all.
TEST(TransportDocument, BindingAndEntriesOfICTe) {
    RegisteredContract contract;
    const soap::InvocationRegistry& invocation = contract.registries.invocation;
    const soap::InterfaceInfo& cte = WSCTe::ICTe::info();
    EXPECT_EQ(cte.guid, "{34419398-8DEB-8BCA-3692-08ABF2F5E622}");
    // Fatal, since front() and back() follow. Together with the count, the two names pin both ends
    // of the operation list but not the names in between.
    ASSERT_EQ(cte.operations.size(), 42u);
    EXPECT_EQ(cte.operations.front().name, "BuscarAverbacaoCTes");
    EXPECT_EQ(cte.operations.back().name, "EnviarCTe");
    quelm::testing_support::expectDocumentLiteralBinding(invocation, cte);
    // The action is the service namespace, the interface name, a slash and the operation name.
    EXPECT_EQ(invocation.soapAction(cte, "AnularCTe"), kService + "ICTe/AnularCTe");
    quelm::testing_support::expectEnvelopeReturns(invocation, cte);

    // tipoDocumentoRetorno: 0 in the enumerations' namespace in each of its
    // twelve operations, while the strings beside it are nillable.
    const std::string enumeradores = inNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
    // Counts the operations in which the parameter was found. The loop skips those without it, so
    // if the lookup found nothing at all, the checks inside would not run and only this counter
    // would reveal it.
    std::size_t withDocumentKind = 0;
    for (const auto& operation : cte.operations) {
        const auto kind = invocation.paramEntry(cte, operation.name, "tipoDocumentoRetorno");
        // An operation without an entry for this parameter yields an empty optional, which is the
        // normal case for most of the 42 operations and not an error.
        if (!kind) continue;
        ++withDocumentKind;
        SCOPED_TRACE(std::string(operation.name));
        EXPECT_EQ(kind->options, enumeradores);
        // No mark at all, in contrast to the string parameters checked next. The two checks
        // together show that the mark follows the kind of the parameter and is not set for the
        // operation as a whole.
        EXPECT_EQ(kind->flags, 0u);
        for (const auto& parameter : operation.parameters) {
            // The type is recognised by the address of its info object, so that only parameters
            // declared as soap::String are held to the nillable rule. The document kind itself
            // falls out here.
            if (&parameter.type() != &soap::String::info()) continue;
            const auto text = invocation.paramEntry(cte, operation.name, parameter.name);
            // Each string must have an entry of its own. The check is fatal because the entry is
            // dereferenced in the next line.
            ASSERT_TRUE(text) << parameter.name;
            EXPECT_EQ(text->flags, 0x0004u) << parameter.name;
        }
    }
    EXPECT_EQ(withDocumentKind, 12u);

    // One expected parameter entry. When options holds no value, the registry must have no entry
    // for that parameter, and the flags of the row are then not looked at. When it holds a value,
    // both the option text and the flags must match exactly.
    struct ParameterCase {
        std::string_view operation;
        std::string_view parameter;
        std::optional<std::string> options;
        soap::XmlFlags flags;
    };
    const std::string carga = inNamespace("Dominio.ObjetosDeValor.WebService.Carga");
    const std::string webServiceCTe = inNamespace("Dominio.ObjetosDeValor.WebService.CTe");
    // Left without its closing bracket on purpose, so that the rows can finish it in two ways.
    // Adding a bracket gives the plain namespace option, as for cte of EnviarCTeAnterior. Adding
    // an ArrayItemName and then the bracket gives the option of an array, as for Ctes, whose items
    // are named CTe. The two namespaces above come from inNamespace and are used as complete
    // options.
    const std::string embarcadorCTe = "[Namespace=\"" +
                                      soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.CTe") + "\"";
    // The rows set unlike neighbours side by side. GerarCCe has an entry for camposCCe but none
    // for protocoloCTe. In EnviarArquivoXMLCTe the parameter arquivo has a namespace but no mark.
    // Ctes and TokensXMLCtes share a namespace and differ in the name of their items. A new row
    // needs the exact spelling of the contract, including forms such as Sustituicao.
    const ParameterCase cases[] = {
        {"BuscarAverbacaoCTes", "protocolo", carga, 0x0004},
        {"BuscarAverbacaoCTes", "inicio", std::nullopt, 0},
        {"BuscarCTesTk", "token", "", 0x0004},
        {"GerarCCe", "camposCCe", webServiceCTe, 0x0004},
        {"GerarCCe", "protocoloCTe", std::nullopt, 0},
        {"EnviarCCe", "cce", webServiceCTe, 0x0004},
        {"QuitarTituloCTe", "valorAcrescimo", std::nullopt, 0},
        {"AnularCTe", "valorCTeSustituicao", std::nullopt, 0},
        {"AnularCTe", "observacaoCTeSustituicao", "", 0x0004},
        {"AnularCTe", "cnpjTomador", "", 0x0004},
        {"VerificarSituacaoCTe", "chavesCTe",
         "[Namespace=\"" + std::string(soap::kSerializationArraysNamespace) + "\", ArrayItemName=\"string\"]", 0x0004},
        {"EnviarArquivoXMLCTe", "arquivo", "[Namespace=\"" + std::string(soap::kMessageNamespace) + "\"]", 0},
        {"IntegrarDadosCTesAnteriores", "Ctes", embarcadorCTe + ", ArrayItemName=\"CTe\"]", 0x0004},
        {"IntegrarCTesAnteriores", "TokensXMLCtes", embarcadorCTe + ", ArrayItemName=\"TokenCte\"]", 0x0004},
        {"RetornarIntegracaoPagamento", "retornoIntegracaoPagamento",
         inNamespace("Dominio.ObjetosDeValor.Embarcador.Escrituracao"), 0x0004},
        {"EnviarCTeAnterior", "cte", embarcadorCTe + "]", 0x0004},
        {"EnviarDadosAverbacao", "dadosAverbacao", embarcadorCTe + "]", 0x0004},
        {"RealizarAnulacaoGerencial", "requestAnulacao", webServiceCTe, 0x0004},
        {"EnviarCTe", "protocoloCarga", std::nullopt, 0},
    };
    for (const ParameterCase& row : cases) {
        SCOPED_TRACE(std::string(row.operation) + "." + std::string(row.parameter));
        // Without this check, a row that expects no entry would also pass for an operation that
        // does not exist, since nothing would be found there either.
        ASSERT_NE(cte.operation(row.operation), nullptr);
        const auto parameter = invocation.paramEntry(cte, row.operation, row.parameter);
        // Works in both directions: an entry where none is expected fails just as an absent one
        // does. After it the two optionals agree, so when the parameter is present, row.options
        // can be dereferenced too.
        ASSERT_EQ(parameter.has_value(), row.options.has_value());
        // The row expected no entry and there is none, so nothing is left to compare.
        if (!parameter) continue;
        EXPECT_EQ(parameter->options, *row.options);
        EXPECT_EQ(parameter->flags, row.flags);
    }
    // Only Integer parameters: the method entry and the return element alone.
    const auto confirm = invocation.methodEntry(cte, "ConfirmarIntegracaoCTeComplementar");
    ASSERT_TRUE(confirm);
    // Fatal because front() is read next. The size of one is the point of the check: the
    // operation's own parameters add nothing, and what remains is the return element, named after
    // the operation with Result appended.
    ASSERT_EQ(confirm->parameters.size(), 1u);
    EXPECT_EQ(confirm->parameters.front().internalName, "ConfirmarIntegracaoCTeComplementarResult");
    // Six parameters of AnularCTe: the decimal and the Integer stay out.
    const auto annul = invocation.methodEntry(cte, "AnularCTe");
    ASSERT_TRUE(annul);
    std::vector<std::string> names;
    for (const auto& parameter : annul->parameters) names.push_back(parameter.internalName);
    // Six parameters less the two without an entry leave four names, and the return element makes
    // five. It stands last, and the others keep the order given here, as the vectors are compared
    // position by position.
    EXPECT_EQ(names, (std::vector<std::string>{"dataEventoDesacordo", "cnpjTomador", "observacaoCTeAnulacao",
                                               "observacaoCTeSustituicao", "AnularCTeResult"}));
}

// The 119 type classes, Part by Part in the order of their bullets: XML
// name, namespace, element class, property count, what each frees (object
// arrays, then objects) and the item names of its arrays.
const std::vector<quelm::testing_support::PublishedClass> kClasses = {
    {"CamposCCe2", "CamposCCe", "Dominio.ObjetosDeValor.WebService.CTe", "CamposCCe", 1, {"CampoCCe"}, {{"CampoCCe", "CampoCCe"}}},
    {"DadosDoMercante2", "DadosDoMercante", "Dominio.ObjetosDeValor.WebService.CTe", "DadosDoMercante", 4, {}, {}},
    {"CTeAnteriorNota2", "CTeAnteriorNota", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnteriorNota", 7, {}, {}},
    {"DocumentosCTe2", "DocumentosCTe", "Dominio.ObjetosDeValor.WebService.CTe", "DocumentosCTe", 11, {}, {}},
    {"FaturasCTe2", "FaturasCTe", "Dominio.ObjetosDeValor.WebService.CTe", "FaturasCTe", 20, {"Faturas", "Desconto", "Empresa", "Favorecido", "ValorIndividual", "ValorTotal", "Viagem"}, {{"Faturas", "Faturas"}}},
    {"RequestAnulacaoGerencial2", "RequestAnulacaoGerencial", "Dominio.ObjetosDeValor.WebService.CTe", "RequestAnulacaoGerencial", 3, {}, {}},
    {"CTeAverbacao2", "CTeAverbacao", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAverbacao", 6, {}, {}},
    {"CCe2", "CCe", "Dominio.ObjetosDeValor.WebService.CTe", "CCe", 11, {"CampoCCe", "DataEmissao", "DataRetornoSefaz"}, {{"CampoCCe", "CampoCCe"}}},
    {"CTeComplementar3", "CTeComplementar", "Dominio.ObjetosDeValor.WebService.CTe", "CTeComplementar", 3, {"CTe", "Ocorrencia"}, {}},
    {"CampoCCe2", "CampoCCe", "Dominio.ObjetosDeValor.WebService.CTe", "CampoCCe", 10, {}, {}},
    {"CTeAnterior2", "CTeAnterior", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnterior", 11, {"Notas", "PesoTotal", "ValorMercadoria", "ValorTotal"}, {{"Notas", "CTeAnteriorNota"}}},
    {"Faturas2", "Faturas", "Dominio.ObjetosDeValor.WebService.CTe", "Faturas", 6, {"DataEmissaoFatura", "ValorAgrupado"}, {}},
    {"CTeFatura2", "CTeFatura", "Dominio.ObjetosDeValor.WebService.CTe", "CTeFatura", 25, {"DataEmissaoFatura", "Desconto", "Empresa", "Favorecido", "ValorAgrupado", "ValorIndividual", "ValorTotal", "Viagem"}, {}},
    {"Titulo2", "Titulo", "Dominio.ObjetosDeValor.WebService.CTe", "Titulo", 5, {"CTe", "ValorTitulo"}, {}},
    {"SituacaoCTe2", "SituacaoCTe", "Dominio.ObjetosDeValor.WebService.CTe", "SituacaoCTe", 3, {}, {}},
    {"DadosCTes2", "DadosCTes", "Dominio.ObjetosDeValor.WebService.CTe", "DadosCTes", 2, {"ListaCte"}, {{"ListaCte", "CTe"}}},
    {"ModalDutoviario2", "ModalDutoviario", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalDutoviario", 3, {"DataFimPrestacaoServico", "DataInicioPrestacaoServico", "ValorTarifa"}, {}},
    {"InformacaoModal2", "InformacaoModal", "Dominio.ObjetosDeValor.Embarcador.CTe", "InformacaoModal", 25, {}, {}},
    {"Observacao3", "Observacao", "Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao", 2, {}, {}},
    {"InformacaoCarga2", "InformacaoCarga", "Dominio.ObjetosDeValor.Embarcador.CTe", "InformacaoCarga", 9, {"DataEntregaContainer", "ValorCargaAverbacao", "ValorTotalCarga"}, {}},
    {"Duplicata2", "Duplicata", "Dominio.ObjetosDeValor.Embarcador.CTe", "Duplicata", 3, {"DataDuplicata", "ValorDuplicata"}, {}},
    {"CTeAnulacao2", "CTeAnulacao", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeAnulacao", 2, {"DataAnulacao"}, {}},
    {"Ocorrencia2", "Ocorrencia", "Dominio.ObjetosDeValor.WebService.Ocorrencia", "Ocorrencia", 9, {"Pedidos"}, {{"Pedidos", "Pedido"}}},
    {"Pedido2", "Pedido", "Dominio.ObjetosDeValor.WebService.Ocorrencia", "Pedido", 2, {}, {}},
    {"RetornoIntegracaoPagamento2", "RetornoIntegracaoPagamento", "Dominio.ObjetosDeValor.Embarcador.Escrituracao", "RetornoIntegracaoPagamento", 3, {}, {}},
    {"RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", 5, {"Objeto"}, {}},
    {"PaginacaoOfCTepIzbOyUQ2", "PaginacaoOfCTepIzbOyUQ", "ZUR.WebService", "PaginacaoOfCTepIzbOyUQ", 2, {"Itens"}, {{"Itens", "CTe"}}},
    {"RetornoOfboolean2", "RetornoOfboolean", "ZUR.WebService", "RetornoOfboolean", 5, {}, {}},
    {"PaginacaoOfCTeComplementarpIzbOyUQ2", "PaginacaoOfCTeComplementarpIzbOyUQ", "ZUR.WebService", "PaginacaoOfCTeComplementarpIzbOyUQ", 2, {"Itens"}, {{"Itens", "CTeComplementar"}}},
    {"RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", 5, {"Objeto"}, {}},
    {"PaginacaoOfCTeAverbacaopIzbOyUQ2", "PaginacaoOfCTeAverbacaopIzbOyUQ", "ZUR.WebService", "PaginacaoOfCTeAverbacaopIzbOyUQ", 2, {"Itens"}, {{"Itens", "CTeAverbacao"}}},
    {"RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", 5, {"Objeto"}, {}},
    {"PaginacaoOfCTeFaturapIzbOyUQ2", "PaginacaoOfCTeFaturapIzbOyUQ", "ZUR.WebService", "PaginacaoOfCTeFaturapIzbOyUQ", 2, {"Itens"}, {{"Itens", "CTeFatura"}}},
    {"RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", 5, {"Objeto"}, {}},
    {"RetornoOfDocumentosCTepIzbOyUQ2", "RetornoOfDocumentosCTepIzbOyUQ", "ZUR.WebService", "RetornoOfDocumentosCTepIzbOyUQ", 5, {"Objeto"}, {}},
    {"RetornoOfFaturasCTepIzbOyUQ2", "RetornoOfFaturasCTepIzbOyUQ", "ZUR.WebService", "RetornoOfFaturasCTepIzbOyUQ", 5, {"Objeto"}, {}},
    {"PaginacaoOfTitulopIzbOyUQ2", "PaginacaoOfTitulopIzbOyUQ", "ZUR.WebService", "PaginacaoOfTitulopIzbOyUQ", 2, {"Itens"}, {{"Itens", "Titulo"}}},
    {"RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfint51p1vPsU", 5, {"Objeto"}, {}},
    {"RetornoOfCTepIzbOyUQ2", "RetornoOfCTepIzbOyUQ", "ZUR.WebService", "RetornoOfCTepIzbOyUQ", 5, {"Objeto"}, {}},
    {"RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", "ZUR.WebService", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", 5, {"Objeto"}, {}},
    {"PaginacaoOfint2", "PaginacaoOfint", "ZUR.WebService", "PaginacaoOfint", 2, {}, {{"Itens", "int"}}},
    {"RetornoOfstring2", "RetornoOfstring", "ZUR.WebService", "RetornoOfstring", 5, {}, {}},
    {"RetornoOfArrayOfSituacaoCTepIzbOyUQ2", "RetornoOfArrayOfSituacaoCTepIzbOyUQ", "ZUR.WebService", "RetornoOfArrayOfSituacaoCTepIzbOyUQ", 5, {"Objeto"}, {{"Objeto", "SituacaoCTe"}}},
    {"RetornoOfCTe_S2VakUsz2", "RetornoOfCTe_S2VakUsz", "ZUR.WebService", "RetornoOfCTe_S2VakUsz", 5, {"Objeto"}, {}},
    {"DadosBancarios2", "DadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios", 6, {"Banco", "PortadorConta"}, {}},
    {"Empresa2", "Empresa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", 19, {"Certificado", "DadosBancarios", "Endereco"}, {}},
    {"Pessoa2", "Pessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Pessoa", 43, {"DadosBancarios", "Endereco", "GrupoPessoa", "MesoRegiao"}, {}},
    {"Regiao2", "Regiao", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Regiao", 4, {}, {}},
    {"Pais2", "Pais", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Pais", 3, {}, {}},
    {"EnderecoDadosComplementares2", "EnderecoDadosComplementares", "Dominio.ObjetosDeValor.Embarcador.Localidade", "EnderecoDadosComplementares", 4, {}, {}},
    {"Endereco2", "Endereco", "Dominio.ObjetosDeValor.Embarcador.Localidade", "Endereco", 18, {"Cidade", "DadosComplementares"}, {}},
    {"Localidade2", "Localidade", "Dominio.ObjetosDeValor", "Localidade", 9, {"Pais", "Regiao"}, {}},
    {"Motorista3", "Motorista", "Dominio.ObjetosDeValor", "Motorista", 5, {}, {}},
    {"MesoRegiao2", "MesoRegiao", "Dominio.ObjetosDeValor.WebService", "MesoRegiao", 2, {}, {}},
    {"Anexo2", "Anexo", "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo", 3, {}, {}},
    {"TipoOperacao2", "TipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao", 11, {}, {{"CNPJsDaOperacao", "string"}, {"CNPJsDestinatariosNaoAutorizados", "string"}}},
    {"Schedule2", "Schedule", "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule", 9, {"PortoAtracacao", "TerminalAtracacao"}, {}},
    {"TipoContainer2", "TipoContainer", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoContainer", 13, {"MetrosCubicos", "PesoLiquido", "PesoMaximo", "Tara", "Valor"}, {}},
    {"DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular", 6, {"Capacidade", "UnidadeDeMedida"}, {}},
    {"ModeloVeicular2", "ModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular", 7, {"DivisaoCapacidade", "QuantidadeExtraExcedenteTolerado"}, {{"DivisaoCapacidade", "DivisaoCapacidadeModeloVeicular"}}},
    {"UnidadeDeMedida2", "UnidadeDeMedida", "Dominio.ObjetosDeValor.Embarcador.Carga", "UnidadeDeMedida", 3, {}, {}},
    {"TerminalPorto2", "TerminalPorto", "Dominio.ObjetosDeValor.Embarcador.Carga", "TerminalPorto", 12, {"Porto", "Terminal"}, {}},
    {"Porto2", "Porto", "Dominio.ObjetosDeValor.Embarcador.Carga", "Porto", 13, {"Empresa", "Localidade"}, {}},
    {"Viagem2", "Viagem", "Dominio.ObjetosDeValor.Embarcador.Carga", "Viagem", 16, {"Schedules", "Navio", "PortoAtracacao", "TerminalAtracacao"}, {{"Schedules", "Schedule"}}},
    {"Navio2", "Navio", "Dominio.ObjetosDeValor.Embarcador.Carga", "Navio", 10, {}, {}},
    {"Container2", "Container", "Dominio.ObjetosDeValor.Embarcador.Carga", "Container", 15, {"DencidadeProduto", "PesoLiquido", "TipoContainer", "Volume"}, {}},
    {"MotoristaContato2", "MotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato", 6, {}, {}},
    {"Motorista4", "Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista2", 30, {"ListaContatos", "ListaDadosBancarios", "DadosBancarios", "Endereco", "Transportador"}, {{"ListaContatos", "MotoristaContato"}, {"ListaDadosBancarios", "DadosBancarios"}}},
    {"CTe3", "CTe", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", 67, {"Containers", "DocumentosAnteriores", "DocumentosAnterioresDePapel", "NFEs", "NotasFiscais", "ObservacoesContribuinte", "ObservacoesFisco", "OutrosDocumentos", "ProdutosPerigosos", "QuantidadesCarga", "Seguros", "CTeAnulacao", "CTeComplementar", "CTeSubstituicao", "DataCancelamento", "DataEmissao", "Destinatario", "Duplicata", "Emitente", "Expedidor", "InformacaoCarga", "InformacaoModal", "LocalidadeFimPrestacao", "LocalidadeInicioPrestacao", "ModalAereo", "ModalAquaviario", "ModalDutoviario", "ModalFerroviario", "ModalMultimodal", "ModalRodoviario", "ObservacoesGeral", "PesoTotal", "Recebedor", "Remetente", "Tomador", "ValorFrete"}, {{"Containers", "ModalAquaviarioContainer"}, {"DocumentosAnteriores", "DocumentoAnterior"}, {"DocumentosAnterioresDePapel", "DocumentoAnteriorPapel"}, {"NFEs", "NFe"}, {"NotasFiscais", "NotaFiscal"}, {"ObservacoesContribuinte", "Observacao"}, {"ObservacoesFisco", "Observacao"}, {"OutrosDocumentos", "OutroDocumento"}, {"ProdutosPerigosos", "ProdutoPerigoso"}, {"QuantidadesCarga", "QuantidadeCarga"}, {"Seguros", "Seguro"}}},
    {"CTeComplementar4", "CTeComplementar", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar2", 1, {}, {}},
    {"CTeSubstituicao2", "CTeSubstituicao", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTeSubstituicao", 11, {"DataEmissao", "Valor"}, {}},
    {"NFe2", "NFe", "Dominio.ObjetosDeValor.Embarcador.CTe", "NFe", 16, {"DataEmissao", "Peso", "PesoCubado", "Transportador", "Valor", "Volumes"}, {}},
    {"NotaFiscal2", "NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal", 17, {"BaseCalculoICMS", "BaseCalculoICMSST", "DataEmissao", "Peso", "Valor", "ValorICMS", "ValorICMSST", "ValorProdutos"}, {}},
    {"OutroDocumento2", "OutroDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", "OutroDocumento", 11, {"DataEmissao", "Peso", "Valor"}, {}},
    {"DocumentoAnterior2", "DocumentoAnterior", "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnterior", 2, {"Emitente"}, {}},
    {"DocumentoAnteriorPapel2", "DocumentoAnteriorPapel", "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnteriorPapel", 5, {"DataEmissao", "Emitente"}, {}},
    {"ProdutoPerigoso2", "ProdutoPerigoso", "Dominio.ObjetosDeValor.Embarcador.CTe", "ProdutoPerigoso", 9, {"QuantidadeTotal"}, {}},
    {"QuantidadeCarga2", "QuantidadeCarga", "Dominio.ObjetosDeValor.Embarcador.CTe", "QuantidadeCarga", 4, {"Quantidade", "UnidadeMedida"}, {}},
    {"UnidadeMedida3", "UnidadeMedida", "Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", 2, {}, {}},
    {"Seguro2", "Seguro", "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguro", 6, {"Valor"}, {}},
    {"TokenCte2", "TokenCte", "Dominio.ObjetosDeValor.Embarcador.CTe", "TokenCte", 1, {}, {}},
    {"ModalAereo2", "ModalAereo", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereo", 8, {"Manuseios", "DataPrevistaEntrega", "ValorTarifa"}, {{"Manuseios", "ModalAereoManuseio"}}},
    {"ModalAereoManuseio2", "ModalAereoManuseio", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereoManuseio", 1, {}, {}},
    {"ModalAquaviario2", "ModalAquaviario", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviario", 6, {"Balsas", "ValorAdicionalAfrmm", "ValorPrestacaoAfrmm"}, {{"Balsas", "ModalAquaviarioBalsa"}}},
    {"ModalAquaviarioBalsa2", "ModalAquaviarioBalsa", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioBalsa", 1, {}, {}},
    {"ModalAquaviarioContainer2", "ModalAquaviarioContainer", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainer", 6, {"Documentos"}, {{"Documentos", "ModalAquaviarioContainerDocumento"}}},
    {"ModalAquaviarioContainerDocumento2", "ModalAquaviarioContainerDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainerDocumento", 5, {"UnidadeMedidaRateada"}, {}},
    {"ModalFerroviario2", "ModalFerroviario", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviario", 7, {"Ferrovias", "ValorFrete"}, {{"Ferrovias", "ModalFerroviarioFerrovia"}}},
    {"ModalFerroviarioFerrovia2", "ModalFerroviarioFerrovia", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviarioFerrovia", 1, {}, {}},
    {"ModalMultimodal2", "ModalMultimodal", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodal", 3, {"Containers"}, {{"Containers", "ModalMultimodalContainer"}}},
    {"ModalMultimodalContainer2", "ModalMultimodalContainer", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainer", 5, {"Documentos"}, {{"Documentos", "ModalMultimodalContainerDocumento"}}},
    {"ModalMultimodalContainerDocumento2", "ModalMultimodalContainerDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainerDocumento", 5, {"UnidadeMedidaRateada"}, {}},
    {"ModalRodoviario2", "ModalRodoviario", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalRodoviario", 6, {"Motoristas", "Veiculos"}, {{"Motoristas", "Motorista"}, {"Veiculos", "Veiculo"}}},
    {"DadosAverbacao2", "DadosAverbacao", "Dominio.ObjetosDeValor.Embarcador.CTe", "DadosAverbacao", 23, {"Adicional", "ApoliceSeguroAverbacao", "CTe", "DataRetorno", "Desconto", "IOF", "Percentual"}, {}},
    {"ApoliceSeguro2", "ApoliceSeguro", "Dominio.ObjetosDeValor.Embarcador.CTe", "ApoliceSeguro", 13, {"DataUltimoAlerta", "Empresa", "FimVigencia", "GrupoPessoa", "InicioVigencia", "Pessoa", "Seguradora", "ValorLimiteApolice"}, {}},
    {"Seguradora2", "Seguradora", "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguradora", 3, {"ClienteSeguradora"}, {}},
    {"RetornoOfArrayOfDadosAverbacao_S2VakUsz2", "RetornoOfArrayOfDadosAverbacao_S2VakUsz", "ZUR.WebService", "RetornoOfArrayOfDadosAverbacao_S2VakUsz", 5, {"Objeto"}, {{"Objeto", "DadosAverbacao"}}},
    {"CTe4", "CTe", "Dominio.ObjetosDeValor.WebService.CTe", "CTe2", 127, {"Containeres", "ContasContabeis", "Documentos", "DocumentosAnterior", "Motoristas", "ObservacoesContribuinte", "AliquotaCofins", "AliquotaISS", "AliquotaIcmsDestinatario", "AliquotaIcmsPobreza", "AliquotaIcmsRemetente", "AliquotaPis", "CentroResultado", "CentroResultadoDestinatario", "CentroResultadoEscrituracao", "Destinatario", "Expedidor", "LocalidadeFimPrestacao", "LocalidadeInicioPrestacao", "PercentualIcmsDestinatario", "PercentualIcmsRemetente", "Peso", "PesoCubado", "PesoFaturado", "Recebedor", "Remetente", "TipoOperacao", "Tomador", "TransportadoraEmitente", "ValorBaseIcms", "ValorBaseIcmsDestinatario", "ValorBaseIcmsPobreza", "ValorBaseIcmsRemetente", "ValorFrete", "ValorIcmsDestinatario", "ValorIcmsPobreza", "ValorIcmsReduzido", "ValorIcmsRemetente", "ValorIss", "ValorReducao", "ValorTaxaFeeder", "ValorTotalMercadoria", "Veiculo"}, {{"Containeres", "Container"}, {"ContasContabeis", "ContaContabil"}, {"Documentos", "DocumentosCTe"}, {"DocumentosAnterior", "CTeAnterior"}, {"Motoristas", "Motorista"}, {"ObservacoesContribuinte", "Observacao"}, {"ProtocolosDePedidos", "int"}}},
    {"CentroResultado3", "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "CentroResultado", 2, {"Valor"}, {}},
    {"ContaContabil2", "ContaContabil", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "ContaContabil", 1, {}, {}},
    {"Observacao4", "Observacao", "Dominio.ObjetosDeValor.CTe", "Observacao2", 2, {}, {}},
    {"Protocolos2", "Protocolos", "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", 6, {"Destinatario", "Remetente"}, {}},
    {"FreteValor2", "FreteValor", "Dominio.ObjetosDeValor.Embarcador.Frete", "FreteValor", 8, {"ComponentesAdicionais", "FreteFilialEmissora", "FreteProprio", "ICMS", "ISS", "ValorAReceberSemImpostoIncluso", "ValorPrestacaoServico", "ValorTotalAReceber"}, {{"ComponentesAdicionais", "ComponenteAdicional"}}},
    {"ComponenteAdicional2", "ComponenteAdicional", "Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional", 4, {"Componente", "ValorComponente"}, {}},
    {"Componente2", "Componente", "Dominio.ObjetosDeValor.Embarcador.Frete", "Componente", 3, {}, {}},
    {"ICMS2", "ICMS", "Dominio.ObjetosDeValor.Embarcador.ICMS", "ICMS", 12, {"Aliquota", "PercentualInclusaoBC", "PercentualReducaoBC", "ValorBaseCalculoICMS", "ValorCreditoPresumido", "ValorICMS", "ValorTotalTributos"}, {}},
    {"ISS2", "ISS", "Dominio.ObjetosDeValor.Embarcador.ISS", "ISS", 6, {"Aliquota", "PercentualRetencao", "ValorBaseCalculoISS", "ValorISS", "ValorRetencaoISS"}, {}},
    {"Veiculo2", "Veiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", 54, {"Anexos", "Equipamentos", "Motoristas", "Reboques", "CapacidadeMaximaTanque", "CentroResultado", "GrupoPessoaSegmento", "Modelo", "ModeloVeicular", "Proprietario", "SegmentoVeiculo", "TecnologiaRastreador", "TipoComunicacaoRastreador", "Transportador", "ValorContainerAverbacao"}, {{"Anexos", "Anexo"}, {"Equipamentos", "Equipamento"}, {"Motoristas", "Motorista"}, {"Reboques", "Veiculo"}}},
    {"Equipamento2", "Equipamento", "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento", 17, {"CapacidadeTanque", "CentroResultado", "Hodometro", "Horimetro"}, {}},
    {"Modelo2", "Modelo", "Dominio.ObjetosDeValor.Embarcador.Frota", "Modelo", 7, {"Marca"}, {}},
    {"Marca2", "Marca", "Dominio.ObjetosDeValor.Embarcador.Frota", "Marca", 4, {}, {}},
    {"Proprietario2", "Proprietario", "Dominio.ObjetosDeValor.Embarcador.Frota", "Proprietario", 7, {"FornecedorValePedagio", "ResponsavelValePedagio", "TransportadorTerceiro", "ValorValePedagio"}, {}},
    {"SegmentoVeiculo2", "SegmentoVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", "SegmentoVeiculo", 2, {}, {}},
    {"TecnologiaRastreador2", "TecnologiaRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota", "TecnologiaRastreador", 3, {}, {}},
    {"TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota", "TipoComunicacaoRastreador", 2, {}, {}},
    {"CentroResultado4", "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado2", 2, {}, {}},
    {"GrupoPessoa2", "GrupoPessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "GrupoPessoa", 4, {"ModelosVeiculares", "TiposOperacaoes"}, {{"ModelosVeiculares", "ModeloVeicular"}, {"TiposOperacaoes", "TipoOperacao"}}},
    {"Banco2", "Banco", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco", 2, {}, {}},
    {"Certificado2", "Certificado", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Certificado", 3, {"DataFim", "DataInicio"}, {}},
};

// Runs every row of kClasses against the registry and the registration list. The row carries the
// expectations, so a changed class is followed up in the table and not in this test. The two
// totals guard the table itself.
TEST(TransportDocument, EveryClassAsTheServicePublishesIt) {
    // Checked before anything is registered. The loop below can only test the rows that exist, so
    // a row dropped from the table would otherwise go unnoticed.
    ASSERT_EQ(kClasses.size(), 119u);
    RegisteredContract contract;
    const soap::RemotableTypeRegistry& types = contract.registries.types;
    std::size_t fields = 0;
    for (const auto& row : kClasses) {
        quelm::testing_support::expectPublishedClass(types, WSCTe::typeRegistrations(), row);
        // Adds up the counts written in the table, not those read from the registry. The
        // comparison of each class with its row is left to expectPublishedClass.
        fields += row.propertyCount;
    }
    EXPECT_EQ(fields, 1058u);
    // Each string pairs a C++ element class with its XML name. These are the second holders of a
    // shared name: the first one, such as CTe, can keep its name as it is, while CTe2 needs an
    // external name to appear as CTe. UnidadeMedida is not in the list because its element class
    // carries no number. The vector comparison fixes the order as well.
    EXPECT_EQ(quelm::testing_support::externallyNamedElementClasses(types),
              (std::vector<std::string>{"Observacao2=Observacao", "CTeComplementar2=CTeComplementar",
                                        "Motorista2=Motorista", "CentroResultado2=CentroResultado", "CTe2=CTe"}));
}

// Looks at the registration list itself, without registering anything. Arrays and enumerations
// have to fill its first part, and the arrays with a numbered C++ name must still point to the
// right element class.
TEST(TransportDocument, TheArraysAndEnumerationsAreRegisteredBeforeTheClasses) {
    const auto registrations = WSCTe::typeRegistrations();
    // 349 entries: 49 arrays, 62 enumerations and 119 type classes with their 119 element classes.
    // Fatal, because the loop indexes the first 111 entries.
    ASSERT_EQ(registrations.size(), 49u + 62u + 238u);
    std::size_t arrays = 0, enumerations = 0;
    // Only the first 111 entries are visited. As 49 arrays and 62 enumerations are expected among
    // them, no slot is left over for a class, so the classes must all come afterwards. Which of
    // the two kinds comes first is not checked.
    for (std::size_t index = 0; index < 49 + 62; ++index) {
        const soap::TypeInfo& type = registrations[index].type();
        arrays += type.kind == soap::TypeKind::Array ? 1 : 0;
        enumerations += type.kind == soap::TypeKind::Enumeration ? 1 : 0;
    }
    EXPECT_EQ(arrays, 49u);
    EXPECT_EQ(enumerations, 62u);
    // The arrays of the numbered namesakes keep the unnumbered XML name.
    struct ArrayCase {
        // References and not copies, because type infos are told apart by address:
        // findRegistration is given this very object, and the element is compared through its
        // address.
        const soap::TypeInfo& type;
        std::string_view nameSpace;
        const soap::TypeInfo& element;
    };
    // The number of an array does not follow the number of its element. ArrayOfCTe holds CTe4 and
    // ArrayOfCTe2 holds CTe3, and the pairs for Motorista and Observacao likewise have numbers
    // that differ. The namespace decides which belong together, so an array must not be picked by
    // matching digits.
    const ArrayCase cases[] = {
        {WSCTe::ArrayOfCTe::info(), "Dominio.ObjetosDeValor.WebService.CTe", WSCTe::CTe4::classInfo()},
        {WSCTe::ArrayOfCTe2::info(), "Dominio.ObjetosDeValor.Embarcador.CTe", WSCTe::CTe3::classInfo()},
        {WSCTe::ArrayOfMotorista::info(), "Dominio.ObjetosDeValor.Embarcador.Carga", WSCTe::Motorista4::classInfo()},
        {WSCTe::ArrayOfMotorista2::info(), "Dominio.ObjetosDeValor", WSCTe::Motorista3::classInfo()},
        {WSCTe::ArrayOfObservacao::info(), "Dominio.ObjetosDeValor.Embarcador.CTe", WSCTe::Observacao3::classInfo()},
        {WSCTe::ArrayOfObservacao2::info(), "Dominio.ObjetosDeValor.CTe", WSCTe::Observacao4::classInfo()},
    };
    for (const ArrayCase& row : cases) {
        SCOPED_TRACE(row.type.name);
        // Finds nothing if the array was left out of the list, and the pointer is used right
        // below, hence the fatal check.
        const auto* registration = soap::findRegistration(registrations, row.type);
        ASSERT_NE(registration, nullptr);
        EXPECT_EQ(registration->nameSpace.uri(), soap::dataContractNamespace(row.nameSpace));
        // Cuts the C++ name at its first digit. For ArrayOfCTe2 the digit is at position 10, which
        // leaves ArrayOfCTe. For ArrayOfCTe there is no digit, find_first_of returns npos and
        // substr keeps the whole name. This works for these rows because none of their XML names
        // contains a digit of its own.
        EXPECT_EQ(registration->xmlName, row.type.name.substr(0, row.type.name.find_first_of("0123456789")));
        // The cast is not checked at run time. It holds because every row of the table names an
        // array, and a row with another kind of type must not be added.
        EXPECT_EQ(&static_cast<const soap::ArrayInfo&>(row.type).element(), &row.element);
    }
}

// Several classes share an XML name and differ only by namespace. For each of them the test goes
// from the name to the class and back again, first for the type class and then for its element
// class.
TEST(TransportDocument, NumberedNamesakesAnswerInTheirOwnNamespaces) {
    RegisteredContract contract;
    const soap::RemotableTypeRegistry& types = contract.registries.types;
    // type is the class a lookup by name must return, and element is the companion class
    // registered under the same name. The C++ numbers of the two differ, as with CTe4 and its
    // element class CTe2.
    struct LookupCase {
        std::string_view xmlName;
        std::string_view nameSpace;
        const soap::ClassInfo& type;
        const soap::ClassInfo& element;
    };
    // Each shared name appears once for every namespace that has it. Mixing up two rows of one
    // name would still find a class, but the wrong one: CTe in the Embarcador namespace has 67
    // fields, in the WebService namespace 127.
    const LookupCase cases[] = {
        {"CTe", "Dominio.ObjetosDeValor.Embarcador.CTe", WSCTe::CTe3::classInfo(), WSCTe::CTe::classInfo()},
        {"CTe", "Dominio.ObjetosDeValor.WebService.CTe", WSCTe::CTe4::classInfo(), WSCTe::CTe2::classInfo()},
        {"Motorista", "Dominio.ObjetosDeValor", WSCTe::Motorista3::classInfo(), WSCTe::Motorista::classInfo()},
        {"Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga", WSCTe::Motorista4::classInfo(),
         WSCTe::Motorista2::classInfo()},
        {"CentroResultado", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil",
         WSCTe::CentroResultado3::classInfo(), WSCTe::CentroResultado::classInfo()},
        {"CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro", WSCTe::CentroResultado4::classInfo(),
         WSCTe::CentroResultado2::classInfo()},
        {"Observacao", "Dominio.ObjetosDeValor.Embarcador.CTe", WSCTe::Observacao3::classInfo(),
         WSCTe::Observacao::classInfo()},
        {"Observacao", "Dominio.ObjetosDeValor.CTe", WSCTe::Observacao4::classInfo(), WSCTe::Observacao2::classInfo()},
        {"UnidadeMedida", "Dominio.ObjetosDeValor.Embarcador.CTe", WSCTe::UnidadeMedida3::classInfo(),
         WSCTe::UnidadeMedida::classInfo()},
    };
    for (const LookupCase& row : cases) {
        SCOPED_TRACE(std::string(row.type.name));
        const std::string uri = soap::dataContractNamespace(row.nameSpace);
        // The registry holds both the type class and the element class under this URI and name.
        // The lookup must settle on the type class.
        EXPECT_EQ(types.uriToClass(uri, row.xmlName), &row.type);
        EXPECT_EQ(types.typeToURI(row.type), (soap::XmlTypeName{uri, std::string(row.xmlName)}));
        // In this direction several classes may give the same answer: type and element class both
        // map to one XML name. So going from an element class to its name and back ends at the
        // type class and not where it started.
        EXPECT_EQ(types.typeToURI(row.element), (soap::XmlTypeName{uri, std::string(row.xmlName)}));
    }
    // The enumeration UnidadeMedida2 beside the class UnidadeMedida3; QuantidadeCarga2 holds one of each.
    const auto* unit = soap::findRegistration(WSCTe::typeRegistrations(), soap::typeOf<WSCTe::UnidadeMedida2>());
    ASSERT_NE(unit, nullptr);
    // The number is part of the C++ name alone. The type info keeps it, while the registration
    // publishes the name without it.
    EXPECT_EQ(soap::typeOf<WSCTe::UnidadeMedida2>().name, "UnidadeMedida2");
    EXPECT_EQ(unit->xmlName, "UnidadeMedida");
    EXPECT_EQ(unit->nameSpace.uri(), soap::dataContractNamespace("Dominio.Enumeradores"));
    // This class has two fields that are easily confused. Unidade holds the enumeration, and
    // UnidadeMedida holds the class, although the C++ names of the two types differ only in their
    // number. Swapping the types would change what is sent under both fields.
    const soap::ClassInfo& quantity = WSCTe::QuantidadeCarga2::classInfo();
    EXPECT_EQ(&ownProperty(quantity, "Unidade")->type(), &soap::typeOf<WSCTe::UnidadeMedida2>());
    EXPECT_EQ(&ownProperty(quantity, "UnidadeMedida")->type(), &WSCTe::UnidadeMedida3::classInfo());
}

// Fields with the same or a similar name can differ in type and mark from one class to the next.
// The table fixes such cases one by one, so that nobody aligns them for the sake of uniformity.
TEST(TransportDocument, KindsAndMarksOfLikeNamedFields) {
    // One field with its expected type and its complete set of marks. Both infos are held by
    // reference, since types are compared by address.
    struct KindCase {
        const soap::ClassInfo& cls;
        std::string_view property;
        const soap::TypeInfo& type;
        soap::XmlFlags flags;
    };
    // A nillable field here carries both bits, the optional one included. The flags are compared
    // for equality, so a field with kNillable alone would match neither of the two.
    const soap::XmlFlags optional = soap::kOptional, nillable = soap::kOptional | soap::kNillable;
    // Serie and Protocolo are optional integers in CTe4 and nillable strings in CTe3. DataRetorno
    // is a date in DadosAverbacao2 and a string in the envelope that returns it. The type does not
    // settle the mark either: of the two XSDateTime fields, DataRetorno is nillable and
    // DataEntregaContainer only optional. Spellings such as NummeroBooking and ProtolocoIntegracao
    // are the names looked up and have to stay.
    const KindCase cases[] = {
        {WSCTe::CTe4::classInfo(), "DataEmissao", soap::String::info(), nillable},
        {WSCTe::CTe4::classInfo(), "Serie", soap::Integer::info(), optional},
        {WSCTe::CTe4::classInfo(), "Protocolo", soap::Integer::info(), optional},
        {WSCTe::CTe3::classInfo(), "Serie", soap::String::info(), nillable},
        {WSCTe::CTe3::classInfo(), "Protocolo", soap::String::info(), nillable},
        {WSCTe::CTeSubstituicao2::classInfo(), "Emitente", soap::Double::info(), optional},
        {WSCTe::ModalFerroviarioFerrovia2::classInfo(), "Ferrovia", soap::Double::info(), optional},
        {WSCTe::ModalAereo2::classInfo(), "NumeroMinuta", soap::Int64::info(), nillable},
        {WSCTe::CCe2::classInfo(), "Protocolo", soap::String::info(), nillable},
        {WSCTe::CTeAverbacao2::classInfo(), "Protocolo", soap::Integer::info(), optional},
        {WSCTe::Faturas2::classInfo(), "SituacaoFatura", soap::typeOf<WSCTe::SituacaoFatura>(), nillable},
        {WSCTe::DadosAverbacao2::classInfo(), "DataRetorno", soap::XSDateTime::classInfo(), nillable},
        {WSCTe::RetornoOfArrayOfDadosAverbacao_S2VakUsz2::classInfo(), "DataRetorno", soap::String::info(), nillable},
        {WSCTe::DadosAverbacao2::classInfo(), "NummeroBooking", soap::String::info(), nillable},
        {WSCTe::DadosAverbacao2::classInfo(), "tentativasIntegracao", soap::Integer::info(), optional},
        {WSCTe::RetornoIntegracaoPagamento2::classInfo(), "ProtolocoIntegracao", soap::Integer::info(), optional},
        {WSCTe::InformacaoCarga2::classInfo(), "DataEntregaContainer", soap::XSDateTime::classInfo(), optional},
    };
    for (const KindCase& row : cases) {
        SCOPED_TRACE(std::string(row.cls.name) + "." + std::string(row.property));
        // A name that the class does not have gives a null pointer, so the check after it has to
        // be fatal.
        const soap::PropertyInfo* property = ownProperty(row.cls, row.property);
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(&property->type(), &row.type);
        EXPECT_EQ(property->flags, row.flags);
    }
    // The same number as in the row of CTe4 in kClasses, read here directly from the class.
    EXPECT_EQ(WSCTe::CTe4::classInfo().properties.size(), 127u);
}

// Covers the basic cases of ownership: an array with a gap, a single object, a field set to null,
// and owners nested three levels deep. Every record lives in a block of its own, because the log
// can only be read once the closing brace has destroyed it.
TEST(TransportDocumentFreeing, CorrectionLettersBillingRowsAndTitles) {
    // The log is shared by all the freeing tests, so it is emptied before each case. Without this,
    // entries of the previous case would be counted again.
    freedProbes().clear();
    {
        WSCTe::CamposCCe2 letter;
        WSCTe::ArrayOfCampoCCe::Items fields;
        fields.push_back(probe<WSCTe::CampoCCe2>("first"));
        // A null item between real ones. It must neither end the freeing early nor leave an entry
        // in the log, so that first, second and third follow one another without a gap.
        fields.push_back(nullptr);
        fields.push_back(probe<WSCTe::CampoCCe2>("second"));
        fields.push_back(probe<WSCTe::CampoCCe2>("third"));
        // Moving hands the items over to the record. From here on the record alone frees them, and
        // the local vector has nothing left to destroy.
        letter.set_CampoCCe(std::move(fields));
    }
    EXPECT_EQ(freedProbes(), (FreeLog{"first", "second", "third"}));

    freedProbes().clear();
    {
        // Only one of the eight objects this class can own is set. The other seven are still empty
        // and must add nothing to the log.
        WSCTe::CTeFatura2 row;
        row.set_Empresa(probe<WSCTe::Empresa2>("Empresa"));
    }
    EXPECT_EQ(freedProbes(), (FreeLog{"Empresa"}));

    freedProbes().clear();
    {
        WSCTe::Titulo2 title;
        // Setting null still counts as setting: the field is reported as specified although it
        // holds no object. The two states are therefore kept apart, and the empty log below shows
        // that a specified field does not have to own anything.
        title.set_CTe(nullptr);
        EXPECT_TRUE(title.CTe_Specified());
    }
    EXPECT_TRUE(freedProbes().empty());

    // A paged envelope of three titles frees the page, each row, its document and its value once.
    freedProbes().clear();
    {
        WSCTe::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2 envelope;
        auto page = probe<WSCTe::PaginacaoOfTitulopIzbOyUQ2>("page");
        WSCTe::ArrayOfTitulo::Items titles;
        // The loop variable is a std::string and not a const char*, which is what makes label +
        // ".CTe" work.
        for (const std::string label : {"a", "b", "c"}) {
            auto title = probe<WSCTe::Titulo2>(label);
            // The document and the value are attached while title still points to the row. After
            // the push_back below the pointer has been moved from and can no longer be used.
            title->set_CTe(probe<WSCTe::CTe4>(label + ".CTe"));
            title->set_ValorTitulo(probe<soap::XSDecimal>(label + ".ValorTitulo"));
            titles.push_back(std::move(title));
        }
        // The same rule one level up: the page gets its rows first and is then moved into the
        // envelope. With the two lines swapped, page would be null when its items are set.
        page->set_Itens(std::move(titles));
        envelope.set_Objeto(std::move(page));
    }
    // Ten entries: the page, and three for each of the three titles. An owner's label comes before
    // those of its contents, because a probe writes its entry before the members it owns are
    // freed. Each label appears once, so nothing is freed twice or left behind.
    EXPECT_EQ(freedProbes(), (FreeLog{"page", "a", "a.CTe", "a.ValorTitulo", "b", "b.CTe", "b.ValorTitulo", "c",
                                      "c.CTe", "c.ValorTitulo"}));
}

// Fills the large records through their field lists instead of by hand, then checks how much they
// free. Where the list is short enough, the full order is compared. For the two document forms the
// total has to do.
TEST(TransportDocumentFreeing, TheTwoDocumentFormsDriversAndVoyages) {
    // A full CTe3 frees the items of its 11 arrays, then its 25 objects.
    freedProbes().clear();
    {
        // The variable has to be called record: the field list on the next line is given only the
        // filling macro and no object, so the macro reaches the record by this name.
        WSCTe::CTe3 record;
        WIRE_FIELDS_Embarcador_CTe_CTe(FILL_WITH_PROBES)
    }
    // 47 entries. Each array adds two, the items at index 0 and 2, as the log of Motorista4
    // further down shows. Index 1 leaves no entry, so a gap in the middle is tried in every array.
    EXPECT_EQ(freedProbes().size(), 11u * 2u + 25u);
    // Containers is the first array in the row of CTe3 in kClasses. Seeing it first shows that
    // arrays are freed ahead of single objects, although the fields are not otherwise compared by
    // name here.
    EXPECT_EQ(freedProbes().front(), "Containers[0]");
    freedProbes().clear();
    { WSCTe::CTe3 empty; }
    // A record whose fields were never set must be destroyed without freeing anything.
    EXPECT_TRUE(freedProbes().empty());

    // A full CTe4 frees the items of its 6 arrays, then its 37 objects.
    freedProbes().clear();
    {
        WSCTe::CTe4 record;
        WIRE_FIELDS_WebService_CTe_CTe(FILL_WITH_PROBES)
    }
    // 49 entries. The row of CTe4 in kClasses names the items of seven arrays, but
    // ProtocolosDePedidos holds plain integers. It owns no objects and is therefore not among the
    // six counted here.
    EXPECT_EQ(freedProbes().size(), 6u * 2u + 37u);

    freedProbes().clear();
    {
        WSCTe::Motorista4 record;
        WIRE_FIELDS_Embarcador_Carga_Motorista(FILL_WITH_PROBES)
    }
    // Two arrays with two entries each and three objects make seven. This is the one record filled
    // from a field list whose log is compared in full, so it also shows the order: both arrays in
    // turn, then the objects.
    EXPECT_EQ(freedProbes(), (FreeLog{"ListaContatos[0]", "ListaContatos[2]", "ListaDadosBancarios[0]",
                                      "ListaDadosBancarios[2]", "DadosBancarios", "Endereco", "Transportador"}));

    // A voyage frees its schedules with their ports and terminals, then its vessel, port and terminal.
    freedProbes().clear();
    {
        // Built by hand because the labels must tell equal types apart: a schedule and the voyage
        // itself both own a Porto2 and a TerminalPorto2.
        WSCTe::Viagem2 voyage;
        WSCTe::ArrayOfSchedule::Items schedules;
        for (const std::string label : {"s1", "s2"}) {
            auto schedule = probe<WSCTe::Schedule2>(label);
            // The prefix of the schedule goes into the label, so s1.Porto cannot be mistaken for
            // the Porto of the voyage in the log.
            schedule->set_PortoAtracacao(probe<WSCTe::Porto2>(label + ".Porto"));
            schedule->set_TerminalAtracacao(probe<WSCTe::TerminalPorto2>(label + ".Terminal"));
            schedules.push_back(std::move(schedule));
        }
        voyage.set_Schedules(std::move(schedules));
        voyage.set_Navio(probe<WSCTe::Navio2>("Navio"));
        voyage.set_PortoAtracacao(probe<WSCTe::Porto2>("Porto"));
        voyage.set_TerminalAtracacao(probe<WSCTe::TerminalPorto2>("Terminal"));
    }
    // Nine entries: three for each of the two schedules and three for the voyage. The first
    // schedule is freed completely, with its port and terminal, before the second one begins.
    EXPECT_EQ(freedProbes(), (FreeLog{"s1", "s1.Porto", "s1.Terminal", "s2", "s2.Porto", "s2.Terminal", "Navio",
                                      "Porto", "Terminal"}));
}

// Uses the process-wide registries, where the cargo contract and this one meet, and not a fresh
// set as the other tests do. Both publish some of the same XML names in the same namespaces, so
// the answer depends on which of them registered first.
TEST(TransportDocument, AfterTheModuleLoadsTheFirstRegistrationAnswersLookups) {
    namespace WSCargas = quelm::service_contracts::cargo::WSCargas;
    // Nothing is registered in this test. It relies on both contracts having entered their types
    // before the tests start, and on the cargo contract having done so first. A change in that
    // order would turn the first expectation around. In a registry that holds this contract alone,
    // the same lookup gives WSCTe::CTe3, as the test of the numbered namesakes shows.
    const soap::RemotableTypeRegistry& process = soap::processRegistries().types;
    const std::string embarcadorCTe = soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.CTe");
    // The cargo contract registers the shipper's document first.
    EXPECT_EQ(process.uriToClass(embarcadorCTe, "CTe"), &WSCargas::CTe3::classInfo());
    // Types only this contract publishes answer with its own classes.
    EXPECT_EQ(process.uriToClass(embarcadorCTe, "TokenCte"), &WSCTe::TokenCte2::classInfo());
    // A second name found only in this contract, in another namespace than the first. A name that
    // no other contract claims is not affected by the order of registration.
    EXPECT_EQ(process.uriToClass(soap::dataContractNamespace("Dominio.ObjetosDeValor.WebService.CTe"), "CCe"),
              &WSCTe::CCe2::classInfo());
    // This contract's classes still map to this contract's registration.
    EXPECT_EQ(process.typeToURI(WSCTe::CTe3::classInfo()), (soap::XmlTypeName{embarcadorCTe, "CTe"}));
}

}  // namespace
