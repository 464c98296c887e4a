#pragma once
// The product technical sheet's two reports on the banded-report engine.
//
// Main report (A4, inches): one group per row of the report's row source
// (Q_ProdutoPrincipal), each starting a new page set ("page n of m" counts
// the group's pages). Group header: the logo imgLogo, the title, the issue
// and revision dates, the revision number and the group's pages. Detail:
// the sections one after the other, each following the previous one (a
// hidden section takes no room): rgProduto (rgDescricao, srIdiomas, rgDados),
// rgPadroes, rgNutricional, rgCaracteristicas, rgEmbalagemPrimaria,
// rgEmbalagemSecundaria, rgRevisao. Group footer: who made and who approved
// the sheet. Page footer: "OLVAREST Software", the user label lblUsuario,
// the print date and time and the page number.
//
// The rules of the descriptive texts (characteristics, primary and
// secondary packaging: PlaceDescription) and of the revision rows run as the
// detail bands print. The report reads Q_Produto for the product's columns
// and the section queries for the sections; the caller opens them (see
// ApplySheetLayout) and sets the logo and the user label.
//
// Fiscal report ("Produtos - Fiscal"): one product of Q_ProdutoFiscal with
// its flags as check boxes, and its pending fiscal changes
// (Q_ProdutoFiscalLog) under "ALTERAÇÕES"; the logo imgLogoFiscal and the
// same page footer (lblUsuarioFiscal).
#include <functional>
#include <string>

#include "export_shipment/technical_sheet_layouts.h"
#include "platform/report/report.h"
#include "platform/report/row_source.h"

namespace quelm::export_shipment {

// The rows of a query of the sheet by its name ("Q_Produto", "Q_Revisao",
// ...); they must outlive the report's printing.
using SheetRows = std::function<report::RowSource&(const std::string& query)>;

// Builds the main report on an empty report reading principal's rows.
void BuildTechnicalSheetReport(report::Report& report, report::RowSource& principal, const SheetRows& rows);

// Shows and hides the main report's sections and sets what they follow as
// the layout says.
void ApplySheetLayout(report::Report& report, const SheetLayout& layout);

// Builds the fiscal report on an empty report reading fiscal's rows (the
// pending changes from rows("Q_ProdutoFiscalLog")).
void BuildFiscalSheetReport(report::Report& report, report::RowSource& fiscal, const SheetRows& rows);

// The mask of the presumed credit and of the internal ICMS rate.
inline constexpr const char* kSheetMoneyFormat = "#,0.00;-#,0.00";
inline constexpr const char* kSheetRateFormat = "0.00 %";

}  // namespace quelm::export_shipment
