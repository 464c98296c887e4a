#pragma once
// The code lookups of the invoice editor: a code edit of the invoice with a
// search button (F3 in the edit clicks the button while it is enabled), whose
// exit fills the description and, for a party, refuses an inactive one.
#include <string>
#include <vector>

namespace quelm::export_shipment {

struct InvoiceLookup {
    const char* edit;              // the code edit ("DBEdit7")
    const char* button;            // its search button
    const char* field;             // the invoice column the edit holds
    std::string (*searchSql)();    // the search statement (column aliases are the captions)
    bool byTransportMode;          // the search and the name are those of the invoice's transport mode
    const char* descriptionField;  // the invoice column the exit fills
    // How the exit reads the description: by transport mode (nameSql, with
    // :codigo and :modo_transporte), or BuscaValor(table, column, keyColumn).
    std::string (*nameSql)();
    const char* table;
    const char* column;
    const char* keyColumn;
    const char* entityColumn;      // the party's entity id column (nullptr: no activity check)
    const char* inactiveMessage;   // the refusal of an inactive party
};

// The six lookups: transport company, origin and destination ports, customs
// broker, invoicing company and agent.
const std::vector<InvoiceLookup>& InvoiceLookups();
// The lookup of that edit; quelm::Exception when there is none.
const InvoiceLookup& InvoiceLookupOf(const std::string& edit);

}  // namespace quelm::export_shipment
