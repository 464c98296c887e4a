#pragma once
// The demo data set: a small but realistic installation with three companies
// (a head company, its branch and a second company), clients, products with
// packing data, export orders with items, invoices and containers, proformas,
// sales orders on load lists with their outgoing invoices and labelled boxes
// (entry batches), direct purchase orders, export and company parameters,
// and database users with rights. Every value is fixed, so two loads give the
// same rows.

namespace quelm::sql {
class Session;
}

namespace quelm::host {

// Database users of the demo: QUELM (every right, every company), VENDAS
// (companies 1 and 2, may not delete), CONSULTA (company 1, read only).
inline constexpr const char* kDemoUserAdmin = "QUELM";
inline constexpr const char* kDemoUserSales = "VENDAS";
inline constexpr const char* kDemoUserReadOnly = "CONSULTA";

// Loads the demo rows into a database that has the schema and no rows, in
// one transaction (nothing is left when it fails). Ids that have a sequence
// are drawn from it, so the sequences continue after the demo rows.
void loadDemoData(sql::Session& session);

}  // namespace quelm::host
