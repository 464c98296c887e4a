#pragma once
// Helpers with which the demo data files write their rows.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/core/variant.h"

namespace quelm::sql {
class Session;
}

namespace quelm::host::demo {

struct Column {
    const char* name;
    Variant value;
};

// INSERT INTO table (columns) VALUES (bound values).
void insertRow(sql::Session& session, const std::string& table, const std::vector<Column>& columns);

// The next value of a sequence ("QUELM_VEN.SQ_ORDEM_VENDA").
int64_t nextValue(sql::Session& session, const std::string& sequence);

// While it lives, every date the demo writes moves by the days from
// demoPresentAsWritten() to present (a whole day), so that the demo's present
// becomes that day. One at a time, on the loading thread.
class PresentShift {
public:
    explicit PresentShift(TDateTime present);
    ~PresentShift();
    PresentShift(const PresentShift&) = delete;
    PresentShift& operator=(const PresentShift&) = delete;
};

// A day (midnight) and a moment as date values, moved to the demo's present.
Variant day(int year, int month, int dayOfMonth);
Variant moment(int year, int month, int dayOfMonth, int hour, int minute, int second = 0);
// A day moved by a number of days.
Variant daysAfter(const Variant& date, int days);
// The year of a date value.
int yearOf(const Variant& date);

// A week of the year as the order plans count them (1 to 52).
struct YearWeek {
    int year;
    int week;
};
// The week that lies as many whole weeks after the written week as the
// demo's present moved.
YearWeek week(int year, int weekOfYear);

// A small deterministic generator (the same sequence on every platform).
class DemoRandom {
public:
    explicit DemoRandom(uint32_t seed) : state_(seed) {}
    // A whole number from 0 to bound - 1.
    uint32_t below(uint32_t bound);
    // A number from low to high with the given decimals.
    double between(double low, double high, int decimals);

private:
    uint32_t state_;
};

// Parts of the demo, in load order (each in its own file).
void loadRegistryData(sql::Session& session);      // companies, countries, parties, products...
void loadUsersAndRights(sql::Session& session);    // users, rights, permissions
void loadExportOrders(sql::Session& session);      // proformas, orders, items, invoices, containers
void loadShipments(sql::Session& session);         // sales orders, load lists, invoices, boxes
void loadContainerRows(sql::Session& session);     // warehouse, both and returned containers, titles
void loadContainerEditorRows(sql::Session& session);  // certificates, marks, indirect export, rows without id
void loadExchangeMovements(sql::Session& session); // exchange contracts' movements, a return bulletin
void loadCertificateExtras(sql::Session& session);     // the compact certificates' truck
void loadStandaloneLines(sql::Session& session);       // lines typed on the standalone certificate form
void loadLargeGuides(sql::Session& session);           // the large transit guides' trucks
void loadFullPageCertificates(sql::Session& session);  // the full-page certificates' trucks
void loadCompactGuides(sql::Session& session);         // the compact transit guides' truck
void loadPurchaseOrders(sql::Session& session);    // direct purchase orders
void loadCostDistribution(sql::Session& session);  // accounts and cost distribution of purchase items
void loadApprovalLevels(sql::Session& session);    // purchase approval authority, suppliers' bank data
void loadMailAccounts(sql::Session& session);      // mail servers and employees' accounts
void loadLabelReading(sql::Session& session);      // barcode reader settings, layouts, pallets and labels
void loadOrderReportData(sql::Session& session);   // parties' addresses and the orders' report texts
void loadInvoiceEditorData(sql::Session& session);  // transport modes, default agent, invoices by air and road
void loadInvoiceExpenses(sql::Session& session);    // dispatches, history, ledger accounts, forecasts, costs
void loadInvoiceContracts(sql::Session& session);   // the invoice editor's exchange contracts
void loadPurchaseOrderDocuments(sql::Session& session);  // requisitions, conditions and approvals on the orders
void loadProductionLabels(sql::Session& session);  // free and taken labels of an order's production page
void loadTechnicalSheets(sql::Session& session);   // the products' technical sheets
void loadLinkedPurchaseOrders(sql::Session& session);  // an order's purchase orders in every situation, cities
void loadPurchaseOrderSending(sql::Session& session);  // notification texts, suppliers by mail, paper and web
void loadContainerProductRows(sql::Session& session);  // products' descriptions in the order's language, switches
void loadInvoiceDocuments(sql::Session& session);  // document models, their queries and an invoice's print log
void loadLabelTransfer(sql::Session& session);     // labels of two products and companies, destinations' advances
void loadOrderFinance(sql::Session& session);      // titles, receipts, payment orders, interest, discounts
void loadContainerCriteria(sql::Session& session);  // a container item with a criterion, a shared invoice number
void loadContainerReleaseStates(sql::Session& session);  // containers released, picking, not invoiced

// Sales orders of the shipments that the container rows refer to: the
// storage remittance of the China order's warehouse container and the
// re-invoicing of its returned container.
inline constexpr int64_t kRemittanceSalesOrder = 5110;
inline constexpr int64_t kReinvoicingSalesOrder = 5111;

// The port of the demo's mail server on 127.0.0.1 (scripts/demo.sh).
inline constexpr int kDemoMailPort = 2525;

}  // namespace quelm::host::demo
