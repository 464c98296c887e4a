#pragma once
// The purchase order document ppReport1: A4 portrait, margins of 6.35 mm,
// one group per order (ppGroup1 on ORDEM_COMPRA), each order on a new page.
//
// Order header (ppGroupHeaderBand1, framed by the region ppShape3): logo,
// the buying company, issue date and order number, the supplier on the left
// and on the right the delivery lead time, currency, payment terms with the
// instalments (sub-report ppSubReportPagamento), the purchase process, the
// delivery place, the carrier and the freight; the item column titles.
// Item line (ppDetailBand1): running count, quantity, unit, code, brand,
// material, unit value, IPI, ST and value, and below them the item's
// requisitions (sub-report ppSubReportSolicitacao, detail ppDetailBand2,
// one group per requisition with the observation footer
// ppGroupFooterBand2). Order footer (ppGroupFooterBand1): the total
// quantity, the totals, and the three closing blocks rgCondicaoFE (special
// conditions), rgCondicaoF (general conditions) and rgAprovacao
// (electronic approval), each with its own copy of the observation, laid
// out in the same place (the footer's handler shows one). Page footer: the
// system's name, the user and the time of printing.
//
// The builder only lays the report out; the sending form binds the events
// (purchase_order_send_form.h).
#include "platform/report/report.h"
#include "platform/report/row_source.h"

namespace quelm::purchase_orders {

// The rows the report reads; they must outlive its printing.
struct PurchaseOrderReportRows {
    report::RowSource& main;                // Q_Relatorio
    report::RowSource& requisitions;        // Q_Solicitacao
    report::RowSource& instalments;         // Q_PagamentoCompra
    report::RowSource& specialConditions;   // Q_CondicaoFE
    report::RowSource& generalConditions;   // Q_CondicaoF
    report::RowSource& observation;         // QR_Obs
};

// Lays the report out on an empty report (its name is kept).
void BuildPurchaseOrderReport(report::Report& report, const PurchaseOrderReportRows& rows);

// Display masks of the report.
inline constexpr const char* kMoneyMask = "#,0.00;-#,0.00";
inline constexpr const char* kUnitValueMask = "#,0.0000;-#,0.0000";
inline constexpr const char* kStateRegistrationMask = "000.000.000.000;0;";
inline constexpr const char* kPrintTimeMask = "dd/mm/yyyy hh:nn";

}  // namespace quelm::purchase_orders
