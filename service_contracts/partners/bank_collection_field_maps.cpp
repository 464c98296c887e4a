/*
 * Turns five constant tables into heap-allocated lists that pair a dataset column or a JSON field
 * with a value type. One function-local variable set holds the lists: buildMaps fills it from the
 * tables, the Mapa functions lend read-only pointers into it, and freeMaps empties it through
 * LiberarMapa. Two key schemes run side by side: title and printing rows are keyed by column and
 * carry both names, while the other three are keyed by JSON field and leave both names empty.
 * Nothing here locks, so building and freeing must not overlap with readers, and a borrowed
 * pointer must not outlive freeMaps.
 */
#include "service_contracts/partners/bank_collection_field_maps.h"

#include <span>
#include <string_view>

namespace quelm::service_contracts::partners::UDeDadosParaJSON {

namespace {

using enum TJSONTipoCampo;

// The unit's five list variables. Created on first use (at load, by the
// unit's initialization), so they outlive whatever frees them at unload.
struct Maps {
    // Doubles as the "already built" mark: buildMaps tests only this pointer before it fills all
    // five.
    std::unique_ptr<MappingList> title;
    std::unique_ptr<MappingList> printing;
    std::unique_ptr<MappingList> assignor;
    std::unique_ptr<MappingList> conta;
    std::unique_ptr<MappingList> agreement;
};

// Returns a reference to the one static instance, so the builder, the getters and the release code
// all see the same five pointers. C++ makes the first initialization of a local static
// thread-safe, but not later use of its members.
Maps& maps() {
    static Maps variables;
    return variables;
}

// A row keyed by its dataset column (empty where the field has no source column).
struct ColumnRow {
    // The views point at string literals, which live for the whole run; keyedByColumn copies them
    // into owned strings.
    std::string_view column;
    std::string_view jsonField;
    TJSONTipoCampo type;
};

// A row keyed by its JSON field; its mapping carries only the type.
struct FieldRow {
    std::string_view jsonField;
    TJSONTipoCampo type;
};

// Of the 58 rows, 26 have an empty column, so their list entries share the empty key and can be
// told apart only by position or by NomeColunaAPI. VALOR is the one tpMoney row; dates, DESCONTO
// and MULTA are typed tpString. Row order becomes list order.
constexpr ColumnRow kTitle[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"TituloCodProtesto", "TituloCodProtesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
};

constexpr ColumnRow kPrinting[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
};

constexpr FieldRow kAssignor[] = {
    {"CedenteRazaoSocial", tpString},        {"CedenteNomeFantasia", tpString},
    {"CedenteCPFCNPJ", tpString},            {"CedenteEnderecoLogradouro", tpString},
    {"CedenteEnderecoNumero", tpString},     {"CedenteEnderecoComplemento", tpString},
    {"CedenteEnderecoBairro", tpString},     {"CedenteEnderecoCEP", tpString},
    {"CedenteEnderecoCidadeIBGE", tpString}, {"CedenteTelefone", tpString},
    {"CedenteEmail", tpString},
};

// The first eight fields are text and the last two are tpBoolean. No column name is stored for
// them, so a reader has to get the value from somewhere other than this mapping.
constexpr FieldRow kAccount[] = {
    {"ContaCodigoBanco", tpString},         {"ContaAgencia", tpString},       {"ContaAgenciaDV", tpString},
    {"ContaNumero", tpString},              {"ContaNumeroDV", tpString},      {"ContaTipo", tpString},
    {"ContaCodigoBeneficiario", tpString},  {"ContaCodigoEmpresa", tpString}, {"ContaValidacaoAtiva", tpBoolean},
    {"ContaImpressaoAtualizada", tpBoolean},
};

// Mixes three boolean and two integer fields with text ones; ConvenioNumeroRemessa is typed
// tpString although its name speaks of a number.
constexpr FieldRow kAgreement[] = {
    {"ConvenioNumero", tpString},
    {"ConvenioDescricao", tpString},
    {"ConvenioCarteira", tpString},
    {"ConvenioEspecie", tpString},
    {"ConvenioPadraoCNAB", tpString},
    {"ConvenioReiniciarDiariamente", tpBoolean},
    {"ConvenioNumeroRemessa", tpString},
    {"ConvenioUtilizaVan", tpBoolean},
    {"Conta", tpInteger},
    {"ConvenioDensidaDeRemessa", tpInteger},
    {"ConvenioApiId", tpString},
    {"ConvenioApiKey", tpString},
    {"ConvenioApiSecret", tpString},
    {"ConvenioEstacao", tpString},
    {"ConvenioNossoNumeroBanco", tpBoolean},
};

// The column is copied twice, once as the entry's key and once inside the mapping. For example,
// CNPJ_CLIENTE gives key "CNPJ_CLIENTE" and a mapping to "SacadoCPFCNPJ" of type tpString.
std::unique_ptr<MappingList> keyedByColumn(std::span<const ColumnRow> rows) {
    auto list = std::make_unique<MappingList>();
    for (const ColumnRow& row : rows)
        list->add(std::string(row.column),
                  std::make_unique<TDeDadosParaJSON>(std::string(row.column), std::string(row.jsonField), row.type));
    return list;
}

// Here the JSON name survives only as the key: "ContaTipo" yields an entry whose mapping has two
// empty names and tpString. Code reading these lists must take the field name from key(), not from
// NomeColunaAPI().
std::unique_ptr<MappingList> keyedByField(std::span<const FieldRow> rows) {
    auto list = std::make_unique<MappingList>();
    for (const FieldRow& row : rows)
        list->add(std::string(row.jsonField), std::make_unique<TDeDadosParaJSON>("", "", row.type));
    return list;
}

}  // namespace

TDeDadosParaJSON::TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI,
                                   TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(std::move(ANomeColunaDataSet)),
      FNomeColunaAPI(std::move(ANomeColunaAPI)),
      FTipoDoCampoJSON(ATipoDoCampoJSon) {}

// Takes ownership of the mapping. Growth of the vector may move the entries, so a reference from
// key() can dangle after an add, while a pointer from object() stays valid because the mapping
// itself does not move.
void MappingList::add(std::string key, std::unique_ptr<TDeDadosParaJSON> mapping) {
    entries_.push_back({std::move(key), std::move(mapping)});
}

// Each getter lends a raw pointer without transferring ownership; the caller must not delete it
// and must check for null outside the built period.
const MappingList* MapaTitulo() { return maps().title.get(); }
const MappingList* MapaImpressao() { return maps().printing.get(); }
const MappingList* MapaCedente() { return maps().assignor.get(); }
const MappingList* MapaConta() { return maps().conta.get(); }
const MappingList* MapaConvenio() { return maps().agreement.get(); }

void LiberarMapa(std::unique_ptr<MappingList>& map) {
    // The loop below dereferences the pointer, so an unbuilt or already released list has to leave
    // here.
    if (!map) return;
    // Freeing a mapping cannot raise here (destructors do not throw), so each
    // entry's guard of the original routine has nothing to catch.
    for (std::size_t index = 0; index < map->count(); ++index) map->freeObject(index);
    // Moving out of a unique_ptr leaves it null, so the caller's variable is already cleared when
    // the list is destroyed. By then the mappings are gone and only the keys remain to be freed.
    std::unique_ptr<MappingList> list = std::move(map);
    list.reset();
}

void buildMaps() {
    Maps& m = maps();
    // Title is assigned first here and released by freeMaps, so a second build in a row is a no-op
    // while a build after freeMaps creates everything afresh.
    if (m.title) return;
    m.title = keyedByColumn(kTitle);
    m.printing = keyedByColumn(kPrinting);
    m.assignor = keyedByField(kAssignor);
    m.conta = keyedByField(kAccount);
    m.agreement = keyedByField(kAgreement);
}

void freeMaps() {
    Maps& m = maps();
    LiberarMapa(m.title);
    LiberarMapa(m.printing);
    LiberarMapa(m.assignor);
    LiberarMapa(m.conta);
    LiberarMapa(m.agreement);
}

}  // namespace quelm::service_contracts::partners::UDeDadosParaJSON
