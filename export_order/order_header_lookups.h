#pragma once
// The lookup family of the order header: a code edit with a search button
// (F3 in the edit clicks the button while it is enabled), whose exit turns
// the code into its description and, for a party, refuses an inactive one.
//
// OrderLookups() holds the plain members as data; the country, slaughter
// destination, port, language, payment form, currency and proforma have
// rules of their own (the detail form's handlers), and their search
// statements are here too.
#include <string>
#include <vector>

namespace quelm::export_order {

struct OrderLookup {
    std::string field;             // the order column the edit holds ("CODIGO_CLIENTE")
    std::string edit;              // the code edit ("DBEdit4")
    std::string button;            // its search button ("b_cliente")
    std::string searchSql;         // the search statement (column aliases are the captions)
    std::string descriptionField;  // the order column that shows the description
    std::string table;             // where the exit reads the description (BuscaValor)
    std::string column;            //   the description column
    std::string keyColumn;         //   the key column
    std::string entityColumn;      // the party's entity id column ("" for no activity check)
    std::string inactiveMessage;   // shown (error dialog) when the party's entity is inactive
};

// The plain members: importer, consignee, notified party, forwarding agent,
// agent, buyer, Incoterms and beneficiary bank.
const std::vector<OrderLookup>& OrderLookups();
// The member editing field; quelm::Exception when there is none.
const OrderLookup& OrderLookupOf(const std::string& field);

// Search statements of the special members. Parameters: the country's
// code (:codigo_pais) and the order's company (:codigo_empresa).
std::string CountrySearchSql();
std::string CurrencySearchSql();
std::string LanguageSearchSql();
std::string PaymentFormSearchSql();      // :codigo_empresa
std::string DestinationSearchSql();      // :codigo_pais
std::string PortSearchSql();             // :codigo_pais

// Reads of the special exits.
std::string DestinationsOfCountrySql();  // :codigo_pais: the active destinations, with their count
// One destination (:id_destino_abate) under the search's type, activity
// and country (:codigo_pais) conditions: its description, counter-mark flag
// and maxima.
std::string DestinationOfCountrySql();
std::string PaymentFormOfCompanySql();   // :codigo_empresa, :ID_forma_pagamento_exportacao
std::string CurrencySql();               // :codigo_indice
std::string PortOfCountrySql();          // :sequencial_porto, :codigo_pais

// Messages of the header.
inline constexpr const char* kCountryNotRegistered = "País não cadastrado no Sistema";
inline constexpr const char* kEnterACountry = "Informe um País";
inline constexpr const char* kEnterTheCountry = "Informe o País";
inline constexpr const char* kDestinationNotRegistered = "Destino não cadastrado ou inativo!";
inline constexpr const char* kEnterOriginCountry = "Informe o País de Origem!";
inline constexpr const char* kPortNotRegistered =
    "Porto não cadastrado no Sistema ou não corresponte ao país informado!";
inline constexpr const char* kLanguageNotRegistered = "Idioma não cadastrado no Sistema!";
// The two-line warning about an agent without commission type.
std::string AgentWithoutCommissionTypeMessage();

}  // namespace quelm::export_order
