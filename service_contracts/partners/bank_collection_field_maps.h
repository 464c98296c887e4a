#pragma once
// Bank-collection field maps (unit UDeDadosParaJSON, class TDeDadosParaJSON): how the columns of the
// host's title dataset correspond to the fields and value types of a
// bank-collection API's JSON messages. Five lists, one per part of the
// message, built at module load and freed at unload; nothing in the module
// builds a message from them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quelm::service_contracts::partners::UDeDadosParaJSON {

// The JSON value type of a field (ordinal = position from 0).
enum class TJSONTipoCampo : std::uint8_t { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One mapping: dataset column, JSON field name, JSON value type.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon);

    const std::string& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    const std::string& NomeColunaAPI() const { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
    // Each setter only stores its value.
    void SetNomeColunaDataSet(std::string value) { FNomeColunaDataSet = std::move(value); }
    void SetNomeColunaAPI(std::string value) { FNomeColunaAPI = std::move(value); }
    void SetTipoDoCampoJSON(TJSONTipoCampo value) { FTipoDoCampoJSON = value; }

private:
    std::string FNomeColunaDataSet;
    std::string FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

// An unsorted list of (key, mapping) entries kept in insertion order;
// duplicate and empty keys are allowed. The list holds its mappings, so none
// can leak; LiberarMapa frees them one by one before the list itself.
class MappingList {
public:
    // Appends an entry.
    void add(std::string key, std::unique_ptr<TDeDadosParaJSON> mapping);
    std::size_t count() const { return entries_.size(); }
    // The entry's key / mapping (null once freed); raise std::out_of_range
    // for an index outside 0..count()-1.
    const std::string& key(std::size_t index) const { return entries_.at(index).key; }
    const TDeDadosParaJSON* object(std::size_t index) const { return entries_.at(index).mapping.get(); }
    // Frees the entry's mapping; the entry stays, with no mapping.
    void freeObject(std::size_t index) { entries_.at(index).mapping.reset(); }

private:
    struct Entry {
        std::string key;
        std::unique_ptr<TDeDadosParaJSON> mapping;
    };
    std::vector<Entry> entries_;
};

// The five lists: null before the unit's initialization and after its
// finalization.
const MappingList* MapaTitulo();     // title, payer and payee-account fields, keyed by dataset column
const MappingList* MapaImpressao();  // printing, keyed by dataset column
const MappingList* MapaCedente();    // issuer, keyed by JSON field
const MappingList* MapaConta();      // bank account, keyed by JSON field
const MappingList* MapaConvenio();   // collection agreement, keyed by JSON field

// Frees every mapping of the list from the first to the last, then takes the
// list out of the variable (which becomes null) and frees it. A null
// variable stays null.
void LiberarMapa(std::unique_ptr<MappingList>& map);

// Unit initialization: builds the five lists in the order MapaTitulo,
// MapaImpressao, MapaCedente, MapaConta, MapaConvenio. Does nothing when
// they are built already.
void buildMaps();
// Unit finalization: LiberarMapa on the five lists, in the same order.
void freeMaps();

}  // namespace quelm::service_contracts::partners::UDeDadosParaJSON
