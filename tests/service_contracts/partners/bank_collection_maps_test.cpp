// The bank-collection field maps: contents after load, the key rule, and
// freeing at unload.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "service_contracts/partners/bank_collection_field_maps.h"

namespace {

using namespace quelm::service_contracts::partners::UDeDadosParaJSON;
using enum TJSONTipoCampo;

// The module's load built the maps; each test that frees them builds them again.
class BankCollectionMaps : public ::testing::Test {
protected:
    // Building is harmless when the maps already exist, as the last map test shows, so each test
    // starts with full maps.
    void SetUp() override { buildMaps(); }
    // Restores the maps after a test that called freeMaps(), because they are shared by the whole
    // process and not owned by the fixture.
    void TearDown() override { buildMaps(); }
};

TEST_F(BankCollectionMaps, ListsHoldTheirRowsInOrder) {
    ASSERT_NE(MapaTitulo(), nullptr);
    EXPECT_EQ(MapaTitulo()->count(), 58u);
    EXPECT_EQ(MapaImpressao()->count(), 1u);
    EXPECT_EQ(MapaCedente()->count(), 11u);
    EXPECT_EQ(MapaConta()->count(), 10u);
    EXPECT_EQ(MapaConvenio()->count(), 15u);

    struct Row {
        const MappingList* list;
        std::size_t index;  // from 0
        const char* key;
        const char* column;
        const char* jsonField;
        TJSONTipoCampo type;
    };
    // The lists use their rows differently. Title and print rows carry a dataset column and a JSON
    // field; the other three lists put the name in the key and leave both columns empty. The
    // highest index given for each list is its last row, for example 57 of 58.
    const Row rows[] = {
        {MapaTitulo(), 0, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
        {MapaTitulo(), 3, "ID_ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
        {MapaTitulo(), 11, "COMPLEMENTO_CEDENTE", "COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
        {MapaTitulo(), 18, "DATA_EMISSAO", "DATA_EMISSAO", "TituloDataEmissao", tpString},
        {MapaTitulo(), 22, "VALOR", "VALOR", "TituloValor", tpMoney},
        {MapaTitulo(), 25, "", "", "TituloCodDesconto", tpString},
        {MapaTitulo(), 38, "DIAS_PROTESTO", "DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
        {MapaTitulo(), 57, "", "", "TituloTipoCobranca", tpString},
        {MapaImpressao(), 0, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
        {MapaCedente(), 0, "CedenteRazaoSocial", "", "", tpString},
        {MapaCedente(), 10, "CedenteEmail", "", "", tpString},
        {MapaConta(), 8, "ContaValidacaoAtiva", "", "", tpBoolean},
        {MapaConta(), 9, "ContaImpressaoAtualizada", "", "", tpBoolean},
        {MapaConvenio(), 8, "Conta", "", "", tpInteger},
        {MapaConvenio(), 9, "ConvenioDensidaDeRemessa", "", "", tpInteger},
        {MapaConvenio(), 14, "ConvenioNossoNumeroBanco", "", "", tpBoolean},
    };
    for (const Row& row : rows) {
        // Names the row by its JSON field, or by its key where that field is empty. Title row 25
        // has no key and shows as TituloCodDesconto; the first assignor row shows as
        // CedenteRazaoSocial.
        SCOPED_TRACE(row.jsonField[0] ? row.jsonField : row.key);
        EXPECT_EQ(row.list->key(row.index), row.key);
        const TDeDadosParaJSON* mapping = row.list->object(row.index);
        ASSERT_NE(mapping, nullptr);
        EXPECT_EQ(mapping->NomeColunaDataSet(), row.column);
        EXPECT_EQ(mapping->NomeColunaAPI(), row.jsonField);
        EXPECT_EQ(mapping->TipoDoCampoJSON(), row.type);
    }
}

// The key rule covers rows without a dataset column too: their key is empty as well. That holds
// for 26 of the 58 rows, so an empty key doesn't identify a title row, whereas the JSON field is
// filled in each of them.
TEST_F(BankCollectionMaps, TitleRowsAreKeyedByTheirDatasetColumn) {
    const MappingList& title = *MapaTitulo();
    int emptyKeys = 0, money = 0;
    std::set<std::string> selfNamed;
    for (std::size_t i = 0; i < title.count(); ++i) {
        const TDeDadosParaJSON& mapping = *title.object(i);
        EXPECT_EQ(title.key(i), mapping.NomeColunaDataSet()) << i;
        EXPECT_FALSE(mapping.NomeColunaAPI().empty()) << i;
        if (title.key(i).empty()) ++emptyKeys;
        if (mapping.TipoDoCampoJSON() == tpMoney) ++money;
        // Collects rows whose column and JSON field have the same name. Rows with an empty column
        // can't slip in, since the JSON field is required to be non-empty above.
        if (mapping.NomeColunaDataSet() == mapping.NomeColunaAPI()) selfNamed.insert(mapping.NomeColunaAPI());
    }
    EXPECT_EQ(emptyKeys, 26);
    EXPECT_EQ(money, 1);
    EXPECT_EQ(selfNamed, (std::set<std::string>{"SacadoEnderecoPais", "SacadoTelefone", "SacadoCelular",
                                                "TituloDocEspecie", "TituloCodigoMulta", "TituloDataMulta",
                                                "TituloCodProtesto"}));
}

TEST_F(BankCollectionMaps, SomeTypesOccurInNoList) {
    std::set<TJSONTipoCampo> used;
    for (const MappingList* list : {MapaTitulo(), MapaImpressao(), MapaCedente(), MapaConta(), MapaConvenio()})
        for (std::size_t i = 0; i < list->count(); ++i) used.insert(list->object(i)->TipoDoCampoJSON());
    // The sets must be equal, so a first row of type tpDate, tpDateTime or tpNumeric in one of the
    // lists fails here until the expectation is extended.
    EXPECT_EQ(used, (std::set<TJSONTipoCampo>{tpString, tpInteger, tpBoolean, tpMoney}));
    for (const MappingList* list : {MapaCedente(), MapaConta(), MapaConvenio()})
        for (std::size_t i = 0; i < list->count(); ++i) {
            EXPECT_FALSE(list->key(i).empty());
            EXPECT_EQ(list->object(i)->NomeColunaDataSet(), "");
            EXPECT_EQ(list->object(i)->NomeColunaAPI(), "");
        }
}

TEST_F(BankCollectionMaps, UnloadFreesEveryListAndLoadBuildsThemOnce) {
    // The fixture has already built the maps. If this call appended its rows again, the count
    // would be 116 instead of 58.
    buildMaps();  // a second initialization adds nothing
    EXPECT_EQ(MapaTitulo()->count(), 58u);

    freeMaps();
    EXPECT_EQ(MapaTitulo(), nullptr);
    EXPECT_EQ(MapaImpressao(), nullptr);
    EXPECT_EQ(MapaCedente(), nullptr);
    EXPECT_EQ(MapaConta(), nullptr);
    EXPECT_EQ(MapaConvenio(), nullptr);
    freeMaps();  // freeing nil variables does nothing

    // Freeing must leave the variables null, since that state has to allow a full rebuild.
    buildMaps();
    EXPECT_EQ(MapaConvenio()->count(), 15u);
}

TEST_F(BankCollectionMaps, LiberarMapaFreesEachMappingThenTheList) {
    // LiberarMapa works on the caller's pointer: it accepts a null one and leaves a filled one
    // null.
    std::unique_ptr<MappingList> none;
    LiberarMapa(none);
    EXPECT_EQ(none, nullptr);

    auto list = std::make_unique<MappingList>();
    list->add("", std::make_unique<TDeDadosParaJSON>("", "A", tpString));
    list->add("", std::make_unique<TDeDadosParaJSON>("", "B", tpDate));  // duplicate empty keys are kept
    // A row may have no mapping, so freeing the list has to cope with a null object among real
    // ones.
    list->add("K", nullptr);
    EXPECT_EQ(list->count(), 3u);
    EXPECT_EQ(list->object(1)->NomeColunaAPI(), "B");
    LiberarMapa(list);
    EXPECT_EQ(list, nullptr);

    MappingList entries;
    entries.add("x", std::make_unique<TDeDadosParaJSON>("c", "a", tpString));
    // Frees the mapping but keeps its row: the object reads as null, the key "x" stays, and index
    // 1 is still out of range.
    entries.freeObject(0);
    EXPECT_EQ(entries.object(0), nullptr);
    EXPECT_EQ(entries.key(0), "x");
    EXPECT_THROW(entries.key(1), std::out_of_range);
}

// The setters don't check one value against another, so a mapping may lose its column and change
// its type freely. The last check pins the number behind tpMoney, which moves if enumerators
// before it are added or removed under default numbering.
TEST(TDeDadosParaJSONTest, SettersOnlyStore) {
    TDeDadosParaJSON mapping("COL", "Field", tpNumeric);
    mapping.SetNomeColunaDataSet("");
    mapping.SetNomeColunaAPI("Other");
    mapping.SetTipoDoCampoJSON(tpDateTime);
    EXPECT_EQ(mapping.NomeColunaDataSet(), "");
    EXPECT_EQ(mapping.NomeColunaAPI(), "Other");
    EXPECT_EQ(mapping.TipoDoCampoJSON(), tpDateTime);
    EXPECT_EQ(static_cast<int>(tpMoney), 6);
}

}  // namespace
