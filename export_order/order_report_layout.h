#pragma once
// The order report's layouts: the export order as a sales confirmation in
// English, over the rows of Q_Relatorio (order_report_statements.h), grouped
// on REFERENCE.
//
// Page header: the company logo, the reference, the exporter's name,
// address and origin, the contract number, the party blocks (Exporter,
// Buyer, Consignee, Notify, Trader, Sales Person), the destination country
// and the item column headings. Detail: one line per item. Group footer: the
// totals, the advance, the conditions, and below them the beneficiary banks
// and the importer's requirements. Page footer: the signature lines.
//
// Layout B is layout A without the "Trader" block and with the unit-price
// heading "US$" instead of "UNIT PRICE US$".
//
// Rules applied while printing:
//  - buyer, consignee and notify party, each by itself: a filled free
//    address text (ENDERECO_CLIENTE, ENDERECO_CONSIGNATARIO,
//    ENDERECO_NOTIFICADO) prints and the party's itemised lines (address,
//    district, city, country, telephone, e-mail, with their labels) are
//    hidden; an empty one is hidden and the itemised lines print;
//  - an empty INSURANCE hides its label and value, and the observation
//    (label and text) moves up into their place with three lines of height;
//    otherwise the observation sits right below them with two lines;
//  - the logo receives the current company's logo before the report prints.
#include "platform/report/report.h"
#include "platform/report/row_source.h"

namespace quelm::export_order {

enum class OrderReportLayout { A, B };

// Builds the layout on an empty report (its name is kept) reading rows,
// which must outlive the report's printing.
void BuildOrderReport(report::Report& report, report::RowSource& rows, OrderReportLayout layout);

// The unit-price column heading of each layout.
inline constexpr const char* kUnitPriceHeadingA = "UNIT PRICE US$";
inline constexpr const char* kUnitPriceHeadingB = "US$";

}  // namespace quelm::export_order
