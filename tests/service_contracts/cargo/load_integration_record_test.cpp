// The load integration record and its neighbours: property kinds, presence
// flags, 64-bit protocols, and what each holder frees, watched through probe
// subclasses that record their own destruction.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/soap/simple_types.h"
#include "service_contracts/cargo/cargo_contract_types.h"
#include "support/freeing_probe.h"

namespace {

namespace soap = quelm::soap;
namespace WSCargas = quelm::service_contracts::cargo::WSCargas;
namespace wire = WSCargas::wire;

using quelm::testing_support::freedProbes;
using quelm::testing_support::probedArrayItems;

// The label is what the probe writes to the shared freedProbes() log on destruction, so the tests
// below can compare plain lists of names.
template <class T>
std::unique_ptr<T> probe(std::string label) {
    return quelm::testing_support::freeingProbe<T>(std::move(label));
}

// Sorts each property into one bucket. The order of the branches matters: arrays are recognised by
// property kind before their type is looked at, and decimals are picked out by descriptor address
// before the class branch could count them as objects.
TEST(LoadIntegrationRecord, PropertiesByKind) {
    std::map<std::string, int> kinds;
    const auto& cls = WSCargas::CargaIntegracao2::classInfo();
    for (const soap::PropertyInfo& property : cls.properties) {
        const soap::TypeInfo& type = property.type();
        EXPECT_TRUE(property.flags & soap::kOptional) << property.name;
        if (property.kind == soap::PropertyKind::ObjectArray) ++kinds["object array"];
        else if (property.kind == soap::PropertyKind::ValueArray) ++kinds["value array"];
        else if (&type == &soap::XSDecimal::classInfo()) ++kinds["decimal"];
        else if (type.kind == soap::TypeKind::Class) ++kinds["object"];
        else if (type.kind == soap::TypeKind::Enumeration) ++kinds["enumeration"];
        else ++kinds[std::string(type.name)];
    }
    // The buckets below add up to this total: 106 + 29 + 21 + 1 + 16 + 24 + 61 + 7 + 4 = 269. A
    // new field changes both figures.
    EXPECT_EQ(cls.properties.size(), 269u);
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"string", 106}, {"Boolean", 29}, {"Integer", 21}, {"Int64", 1},
                                                 {"enumeration", 16}, {"decimal", 24}, {"object", 61},
                                                 {"object array", 7}, {"value array", 4}}));
}

// Presence is tracked apart from the value: an empty string, false and 0 still count as specified
// once set. The value 1 << 40 doesn't fit in 32 bits, so a narrowing step in the setter or getter
// would show.
TEST(LoadIntegrationRecord, SettersMarkPresenceAndKeepWholeValues) {
    WSCargas::CargaIntegracao2 record;
    EXPECT_FALSE(record.NumeroCarga_Specified());
    EXPECT_FALSE(record.ProtocoloCotacao_Specified());
    record.set_NumeroCarga("");
    record.set_CargaPaletizada(false);
    record.set_ProtocoloCotacao(std::int64_t{1} << 40);
    EXPECT_TRUE(record.NumeroCarga_Specified());
    EXPECT_TRUE(record.CargaPaletizada_Specified());
    EXPECT_EQ(record.get_ProtocoloCotacao(), std::int64_t{1} << 40);
    record.set_DiasRestricaoEntrega({WSCargas::DiaSemana::Domingo, WSCargas::DiaSemana::Sabado});
    EXPECT_EQ(record.get_DiasRestricaoEntrega().size(), 2u);

    WSCargas::DivisaoCapacidadeModeloVeicular2 divisao;
    divisao.set_Coluna(0);
    EXPECT_TRUE(divisao.Coluna_Specified());
    EXPECT_FALSE(divisao.Piso_Specified());
}

// The record lives in an inner block so that its destructor has run before the log is read. The
// log is shared between tests and has to be cleared first.
TEST(LoadIntegrationRecord, AFullRecordFreesItsArraysItemsThenItsObjects) {
    freedProbes().clear();
    {
        WSCargas::CargaIntegracao2 record;
        WIRE_FIELDS_WebService_Carga_CargaIntegracao(FILL_WITH_PROBES)
    }
    const auto arrays = probedArrayItems(
        {"BlocosCarregamento", "CTes", "Distribuicoes", "Motoristas", "NotasFiscais", "Produtos", "Transbordo"});
    // The 85 objects are the 61 objects and 24 decimals counted in PropertiesByKind; the arrays
    // add 14 entries, two for each of seven. Asserting the size first keeps the begin() + 14
    // iterators below within the log.
    ASSERT_EQ(freedProbes().size(), arrays.size() + 85);
    EXPECT_EQ(std::vector<std::string>(freedProbes().begin(), freedProbes().begin() + 14), arrays);
    std::vector<std::string> objects;
    // The expected order is taken from the class's own property list, so objects must be freed in
    // the order in which they are declared there.
    for (const soap::PropertyInfo& property : WSCargas::CargaIntegracao2::classInfo().properties)
        if (property.kind == soap::PropertyKind::Object) objects.emplace_back(property.name);
    EXPECT_EQ(std::vector<std::string>(freedProbes().begin() + 14, freedProbes().end()), objects);
}

// A setter hands the previous object back as a unique_ptr, null when the field was unset. The
// caller then owns it: destroying the record frees just "second", and "first" lives until the test
// resets it.
TEST(LoadIntegrationRecord, AReplacedObjectGoesBackToTheCaller) {
    freedProbes().clear();
    std::unique_ptr<WSCargas::Pessoa2> first;
    {
        WSCargas::CargaIntegracao2 record;
        EXPECT_EQ(record.set_Remetente(probe<WSCargas::Pessoa2>("first")), nullptr);
        first = record.set_Remetente(probe<WSCargas::Pessoa2>("second"));
        ASSERT_NE(first, nullptr);
    }
    EXPECT_EQ(freedProbes(), std::vector<std::string>{"second"});
    first.reset();
    EXPECT_EQ(freedProbes(), (std::vector<std::string>{"second", "first"}));
}

TEST(LoadIntegrationRecord, AProductFreesFourArraysItemsThen25Objects) {
    freedProbes().clear();
    {
        WSCargas::Produto3 record;
        WIRE_FIELDS_Embarcador_Pedido_Produto(FILL_WITH_PROBES)
    }
    auto expected = probedArrayItems({"Filiais", "Organizacao", "ProdutoDivisoesCapacidade", "ProdutoLotes"});
    // These names are written out instead of being read from the class information, so reordering
    // the declared properties fails here. With the array items before them, the order of the whole
    // log is fixed.
    for (const char* object :
         {"Altura", "AlturaCM", "Camada", "Comprimento", "ComprimentoCM", "EnderecoProduto", "FinalidadeProduto",
          "Largura", "LarguraCM", "Lastro", "LinhaSeparacao", "MarcaProduto", "MetroCubito", "PesoLiquidoUnitario",
          "PesoTotalEmbalagem", "PesoUnitario", "QtdPalet", "Quantidade", "QuantidadeEmbalagem", "QuantidadePallet",
          "QuantidadePlanejada", "TipoEmbalagem", "ValorDesconto", "ValorTotal", "ValorUnitario"})
        expected.emplace_back(object);
    EXPECT_EQ(freedProbes(), expected);
}

// Builds the tree from the inside out, because each std::move gives the child to its parent and
// leaves the local pointer empty. A product therefore needs its decimals before it joins the list,
// and the order its products before it joins the loading.
TEST(LoadIntegrationRecord, ASlotInLoadingFreesEachOrderWithItsProductsThenSevenObjects) {
    freedProbes().clear();
    {
        WSCargas::Carregamento4 loading;
        auto product = probe<WSCargas::Produto4>("Produto");
        product->set_Peso(probe<soap::XSDecimal>("Peso"));
        product->set_Quantidade(probe<soap::XSDecimal>("Quantidade"));
        auto order = probe<WSCargas::Pedido8>("Pedido");
        WSCargas::ArrayOfProduto2::Items products;
        products.push_back(std::move(product));
        order->set_Produtos(std::move(products));
        WSCargas::ArrayOfPedido4::Items orders;
        orders.push_back(std::move(order));
        loading.set_Pedidos(std::move(orders));
        loading.set_Filial(probe<WSCargas::Filial4>("Filial"));
        loading.set_ModeloVeicular(probe<WSCargas::ModeloVeicular2>("ModeloVeicular"));
        loading.set_Motorista(probe<WSCargas::Motorista6>("Motorista"));
        loading.set_TipoCarga(probe<WSCargas::TipoCargaEmbarcador2>("TipoCarga"));
        loading.set_TipoOperacao(probe<WSCargas::TipoOperacao2>("TipoOperacao"));
        loading.set_Transportador(probe<WSCargas::Empresa3>("Transportador"));
        loading.set_Veiculo(probe<WSCargas::Veiculo4>("Veiculo"));
    }
    // A probe logs itself before its children are freed, so the log runs from parent to child:
    // Pedido, Produto, Peso, Quantidade. The loading's own seven objects follow when the list is
    // done, giving 11 entries.
    EXPECT_EQ(freedProbes(), (std::vector<std::string>{"Pedido", "Produto", "Peso", "Quantidade", "Filial", "ModeloVeicular",
                                                "Motorista", "TipoCarga", "TipoOperacao", "Transportador",
                                                "Veiculo"}));
}

}  // namespace
