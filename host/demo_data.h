#pragma once
// The demo data set: a small but realistic installation with three companies
// (a head company, its branch and a second company), clients, products with
// packing data, export orders with items, invoices and containers, proformas,
// sales orders on load lists with their outgoing invoices and labelled boxes
// (entry batches), direct purchase orders, export and company parameters,
// and database users with rights. Every value is fixed, so two loads for the
// same present give the same rows.

#include "platform/core/datetime.h"

namespace quelm::sql {
class Session;
}

namespace quelm::host {

// Database users of the demo: QUELM (every right, every company), VENDAS
// (companies 1 and 2, may not delete), CONSULTA (company 1, read only).
inline constexpr const char* kDemoUserAdmin = "QUELM";
inline constexpr const char* kDemoUserSales = "VENDAS";
inline constexpr const char* kDemoUserReadOnly = "CONSULTA";

// The demo's present as its rows are written: 31/03/2026, the last day of
// its rate history.
TDateTime demoPresentAsWritten();

// Loads the demo rows into a database that has the schema and no rows, in
// one transaction (nothing is left when it fails). Ids that have a sequence
// are drawn from it, so the sequences continue after the demo rows. Every
// date the demo writes (and the years and weeks taken from them) moves by
// the whole days from demoPresentAsWritten() to present, so that present is
// the demo's present; the rate history reaches it. The same present gives
// the same rows.
void loadDemoData(sql::Session& session, TDateTime present = demoPresentAsWritten());

}  // namespace quelm::host
