// The cargo contract's enumerations and arrays: every enumeration the
// contract's classes use agrees with its registration (name, namespace,
// number of values); value names keep their letters and ordinals; arrays are
// registered in their element's namespace, simple ones in the
// serialization-arrays namespace.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/soap/namespaces.h"
#include "platform/soap/registries.h"
#include "service_contracts/cargo/cargo_contract.h"
#include "service_contracts/cargo/cargo_contract_types.h"

namespace {

namespace soap = quelm::soap;
namespace WSCargas = quelm::service_contracts::cargo::WSCargas;

// Checks the registration table of the cargo contract from two sides: what each type says about
// itself, and the XML name a registry gives it once the contract is registered. A lookup by
// registered name walks the contract's rows, and a second helper narrows the result to an
// enumeration or throws. The first test compares a table of expectations with both sides and then
// totals the whole registration, so types absent from the table still count. The other tests pin
// chosen value names to their ordinals and chosen arrays to their namespaces. Each test that asks
// for an XML name must first fill its own registries.
struct EnumerationCase {
    // The key for the lookup in the registration rows. It is unique within the contract, so it may
    // carry a number that the XML name lacks.
    std::string_view name;
    // The local name expected from the registry. It equals the key in nearly all rows;
    // UnidadeMedida2 is the exception and must come out as UnidadeMedida.
    std::string_view xmlName;
    // The dotted namespace only, not the full URI; the test passes it through
    // dataContractNamespace before comparing.
    std::string_view nameSpace;
    // The number of registered value names. Where ordinals run from zero without gaps, the last
    // one is this less one: 117 values for TipoIntegracao end at ordinal 116.
    std::size_t valueCount;
};

// The enumerations of the classes' properties.
constexpr EnumerationCase kEnumerations[] = {
    {"TipoServico", "TipoServico", "Dominio.Enumeradores", 8},
    {"TipoCTE", "TipoCTE", "Dominio.Enumeradores", 5},
    {"StatusMDFe", "StatusMDFe", "Dominio.Enumeradores", 13},
    {"TipoDocumentoCTe", "TipoDocumentoCTe", "Dominio.Enumeradores", 3},
    {"TipoDocumentoAnulacao", "TipoDocumentoAnulacao", "Dominio.Enumeradores", 3},
    {"OpcaoSimNao", "OpcaoSimNao", "Dominio.Enumeradores", 3},
    {"TipoAverbacaoCTe", "TipoAverbacaoCTe", "Dominio.Enumeradores", 2},
    {"TipoPagamento", "TipoPagamento", "Dominio.Enumeradores", 3},
    {"TipoDocumentoAverbacao", "TipoDocumentoAverbacao", "Dominio.Enumeradores", 2},
    {"FormaAverbacaoCTE", "FormaAverbacaoCTE", "Dominio.Enumeradores", 2},
    {"StatusAverbacaoCTe", "StatusAverbacaoCTe", "Dominio.Enumeradores", 8},
    {"TipoTomador", "TipoTomador", "Dominio.Enumeradores", 7},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", "Dominio.Enumeradores", 4},
    {"TipoSeguro", "TipoSeguro", "Dominio.Enumeradores", 6},
    {"TipoImpressao", "TipoImpressao", "Dominio.Enumeradores", 2},
    {"TipoAmbiente", "TipoAmbiente", "Dominio.Enumeradores", 3},
    {"TipoProprietarioVeiculo", "TipoProprietarioVeiculo", "Dominio.Enumeradores", 3},
    {"TipoTipoSubareaCliente", "TipoTipoSubareaCliente", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 6},
    {"TipoIntegracao", "TipoIntegracao", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 117},
    {"TipoUltimoPontoRoteirizacao", "TipoUltimoPontoRoteirizacao", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 4},
    {"Vazio", "Vazio", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3},
    {"TipoModal", "TipoModal", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 7},
    {"TipoArea", "TipoArea", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3},
    {"ModoCompraValePedagioTarget", "ModoCompraValePedagioTarget", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 4},
    {"TipoVeiculo", "TipoVeiculo", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 2},
    {"TipoParentesco", "TipoParentesco", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 18},
    {"TipoRodado", "TipoRodado", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 7},
    {"TipoPropriedadeVeiculo", "TipoPropriedadeVeiculo", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 2},
    {"TipoCarroceria", "TipoCarroceria", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 8},
    {"TipoPropriedadeContainer", "TipoPropriedadeContainer", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3},
    {"SituacaoCarga", "SituacaoCarga", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 17},
    {"SituacaoCancelamentoCarga", "SituacaoCancelamentoCarga", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 14},
    {"TipoComponenteFrete", "TipoComponenteFrete", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 13},
    {"SituacaoCTeSefaz", "SituacaoCTeSefaz", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 18},
    {"TipoCancelamentoCarga", "TipoCancelamentoCarga", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 2},
    {"DirecaoViagemMultimodal", "DirecaoViagemMultimodal", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 5},
    {"UsoMaterial", "UsoMaterial", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 4},
    {"SituacaoFilial", "SituacaoFilial", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 9},
    {"TipoInclusaoPedagioBaseCalculoICMS", "TipoInclusaoPedagioBaseCalculoICMS", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3},
    {"TipoEmbarcacao", "TipoEmbarcacao", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 56},
    {"TipoServicoCarga", "TipoServicoCarga", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 9},
    {"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 2},
    {"TipoFilial", "TipoFilial", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3},
    {"TipoFavorecidoCIOT", "TipoFavorecidoCIOT", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 2},
    {"TipoEmissaoCTeDocumentos", "TipoEmissaoCTeDocumentos", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 6},
    {"RegimeTributario", "RegimeTributario", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 4},
    {"TipoContaBanco", "TipoContaBanco", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 4},
    {"TipoPagamentoCIOT", "TipoPagamentoCIOT", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 4},
    {"ParametroRateioFormula", "ParametroRateioFormula", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 12},
    {"IndicadorIE", "IndicadorIE", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3},
    {"TipoPessoa", "TipoPessoa", "Dominio.Enumeradores", 2},
    {"UnidadeMedida2", "UnidadeMedida", "Dominio.Enumeradores", 7},
    {"SituacaoRetornoFreteRota", "SituacaoRetornoFreteRota", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 6},
    {"TipoCanhoto", "TipoCanhoto", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 5},
    {"SituacaoDigitalizacaoCanhoto", "SituacaoDigitalizacaoCanhoto", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 6},
    {"SituacaoCanhoto", "SituacaoCanhoto", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 9},
    {"FretePrepaid", "FretePrepaid", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3},
    {"TipoTrafego", "TipoTrafego", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 4},
    {"FerroviaResponsavel", "FerroviaResponsavel", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 2},
    {"InformacaoManuseio", "InformacaoManuseio", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 16},
    {"UnidadeDeMedidaCTeAereo", "UnidadeDeMedidaCTeAereo", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 5},
    {"TipoOutroDocumento", "TipoOutroDocumento", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3},
    {"ModeloNotaFiscal", "ModeloNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 2},
    {"ClassificacaoNFe", "ClassificacaoNFe", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 9},
    {"TipoIMO", "TipoIMO", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3},
    {"SituacaoTrackingDocumentacao", "SituacaoTrackingDocumentacao", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3},
    {"SituacaoAlteracaoPedido", "SituacaoAlteracaoPedido", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 4},
    {"RetornoSolicitacaoCancelamento", "RetornoSolicitacaoCancelamento", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 4},
    {"TipoTrackingDocumentacao", "TipoTrackingDocumentacao", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3},
    {"SituacaoNFeSefaz", "SituacaoNFeSefaz", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 3},
    {"ModalidadePagamentoFrete", "ModalidadePagamentoFrete", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", 4},
};

// Scans the rows in order and returns the first whose type name matches exactly, letter case
// included. The search goes by the type's own name, so "UnidadeMedida2" finds its row by that key
// and not by the XML name it is written under. The pointer refers to the type object the row
// exposes, not to a copy, which lets callers compare types by address.
const soap::TypeInfo* typeNamed(std::string_view name) {
    for (const auto& row : WSCargas::typeRegistrations())
        if (row.type().name == name) return &row.type();
    // An unknown name yields null rather than an exception; enumeration() relies on this to report
    // the missing name itself.
    return nullptr;
}

// Looks a type up by its registered name and hands it out as an enumeration. It needs no
// registries, because it reads the contract's own rows.
const soap::EnumInfo& enumeration(std::string_view name) {
    const soap::TypeInfo* type = typeNamed(name);
    // The null test must stand first, since the kind is read through the pointer. A missing name
    // and a name that belongs to another kind, such as an array, end in the same exception, whose
    // text carries the requested name into the test report.
    if (!type || type->kind != soap::TypeKind::Enumeration) throw std::runtime_error("no enumeration " + std::string(name));
    // The cast itself checks nothing; the kind tested above is what justifies treating the type as
    // an EnumInfo.
    return static_cast<const soap::EnumInfo&>(*type);
}

// Works in two passes: the expectation table row by row, then the complete registration by totals.
// The second pass notices a type added or dropped that the table does not mention, such as
// DiaSemana.
TEST(CargoEnumerations, EveryEnumerationOfTheClassesIsRegisteredAsStated) {
    soap::Registries registries;
    // This must precede the typeToURI calls, which ask this registry for names that the contract
    // supplies.
    WSCargas::registerContract(registries);
    for (const EnumerationCase& row : kEnumerations) {
        // Adds the row's name to any failure message below; without it a mismatch in the loop
        // would not tell which enumeration it concerns.
        SCOPED_TRACE(row.name);
        // A mismatch in the expectations below lets the loop go on to the next row, but a name
        // that is not registered throws here and ends the whole test.
        const soap::EnumInfo& info = enumeration(row.name);
        EXPECT_EQ(info.values.size(), row.valueCount);
        // Compares namespace and local name together. For the UnidadeMedida2 row the type is found
        // under that key, while the expected pair is the URI built from Dominio.Enumeradores and
        // the name UnidadeMedida.
        EXPECT_EQ(registries.types.typeToURI(info),
                  (soap::XmlTypeName{soap::dataContractNamespace(row.nameSpace), std::string(row.xmlName)}));
    }
    // Counted over all registered rows and not over the table above, so a value added to an
    // enumeration without a row there still changes a total.
    std::size_t enumerations = 0, values = 0, arrays = 0;
    for (const auto& row : WSCargas::typeRegistrations()) {
        if (row.type().kind == soap::TypeKind::Enumeration) {
            ++enumerations;
            // Adds the number of names, so an enumeration with three values raises this total by 3
            // and the enumeration count by 1.
            values += static_cast<const soap::EnumInfo&>(row.type()).values.size();
        }
        if (row.type().kind == soap::TypeKind::Array) ++arrays;
    }
    // These three totals describe the contract as a whole. Registering one more enumeration with
    // four values means raising the first by 1 and the second by 4; an array of it raises the
    // third by 1.
    EXPECT_EQ(enumerations, 91u);
    EXPECT_EQ(values, 676u);
    EXPECT_EQ(arrays, 89u);
}

// The position of a name in values is its ordinal, so each check ties a text to a number.
// Reordering a list would break it even if no name changed.
TEST(CargoEnumerations, ValueNamesAndOrdinals) {
    using namespace WSCargas;
    // The bytes c3 a7 are the letter ç in UTF-8. The literal is split because a hex escape takes
    // in every hex digit that follows, and the next letter, a, is one.
    EXPECT_EQ(enumeration("TipoContaBanco").values[2], "Poupan\xc3\xa7" "a");
    // The C++ enumerator is spelled in plain ASCII while the registered name keeps its ç; the
    // shared number 2 is what links them.
    EXPECT_EQ(static_cast<int>(TipoContaBanco::Poupanca), 2);
    // Indexing with the enumerator checks name and ordinal in one step. The literal is split for
    // the same reason as above, as an a follows the escape here too.
    EXPECT_EQ(enumeration("TipoEmbarcacao").values[static_cast<int>(TipoEmbarcacao::LancamentoDeLinhas)],
              "Lan\xc3\xa7" "amentoDeLinhas");
    const soap::EnumInfo& integracao = enumeration("TipoIntegracao");
    // An assertion that stops the test, because index 116 is read below and exists only if there
    // are at least 117 names.
    ASSERT_EQ(integracao.values.size(), 117u);
    EXPECT_EQ(integracao.values[0], "NaoInformada");
    EXPECT_EQ(integracao.values[116], "Deca");
    // Together with the name at index 116, this shows that the enumerator and the list end at the
    // same place, so no entry was inserted or lost on one side alone.
    EXPECT_EQ(static_cast<int>(TipoIntegracao::Deca), 116);
    EXPECT_EQ(enumeration("TipoComponenteFrete").values[0], "TODOS");
    EXPECT_EQ(enumeration("TipoCTE").values[0], "Todos");
    EXPECT_EQ(enumeration("ParametroRateioFormula").values[0], "todos");
    EXPECT_EQ(enumeration("SituacaoFilial").values[0], "SemSitaucao");
    // This enumeration has no row in the table above, so the lookup here also shows that it is
    // registered.
    EXPECT_EQ(enumeration("TipoCalculoCargaFracionada").values[2], "MetroCubito");
}

// Covers three kinds of array: simple elements, a numbered class array, and an array whose
// elements are enumeration values.
TEST(CargoEnumerations, ArraysLieInTheirNamespaces) {
    soap::Registries registries;
    WSCargas::registerContract(registries);
    const std::string arrays(soap::kSerializationArraysNamespace);
    // For these three the local name stays the same as the lookup key; only the namespace sets
    // them apart from arrays of contract types.
    for (std::string_view name : {"ArrayOfanyType", "ArrayOfint", "ArrayOfstring"})
        EXPECT_EQ(registries.types.typeToURI(*typeNamed(name)), (soap::XmlTypeName{arrays, std::string(name)}));
    // A numbered array is written under the unnumbered name.
    EXPECT_EQ(registries.types.typeToURI(*typeNamed("ArrayOfNotaFiscal3")),
              (soap::XmlTypeName{soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.CTe"),
                                 "ArrayOfNotaFiscal"}));
    // An array of enumeration values.
    const auto& diaSemana = static_cast<const soap::ArrayInfo&>(*typeNamed("ArrayOfDiaSemana"));
    // Compares addresses, not contents: the array must point at the very type object that is
    // registered as DiaSemana, not at an equal description of it.
    EXPECT_EQ(&diaSemana.element(), &enumeration("DiaSemana"));
    // Only the namespace half of the name is compared here. It is the enumeration's own namespace,
    // not the one used for arrays of simple elements.
    EXPECT_EQ(registries.types.typeToURI(diaSemana)->uri,
              soap::dataContractNamespace("Dominio.ObjetosDeValor.Embarcador.Enumeradores"));
}

}  // namespace
