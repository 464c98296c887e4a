#pragma once
// The large fixed-layout transit guides, printed on the certificate form's
// RDprint1 without captions on the page flow of the full-page documents
// (full_page_print.h): an item area of N lines from line B, an observation
// block of b lines (W characters each, at most eight) at the bottom of the
// item area, cancel lines of W "x" over the item lines left free on the last
// page, and a footer block at every page break and after the last item.
//
// Before printing, the product check of the full-page documents
// (order_product_check.h) on the order of the items row current on entry
// refuses a print without invoiced products ("Não há produtos para
// imprimir!", then the silent abort) and chooses the edible or the
// non-edible plan (an order holding both prints on the edible one); the
// printed document's type and number are recorded in the entry batches of
// the first row's order and product (entry_batch_update.h).
//
// A plant gives its guide as data: two plans (edible and not) with their
// item area, columns and footer positions, and the few set-up details of the
// member. The observation block is printed on the first page when the items
// reach it, and again, built from the last items row, on the last page. An
// observation longer than eight lines is cut to eight; when the block of the
// last page cannot take the observation under the items already printed
// there, the page is closed with its footer and the block follows on a new
// page, so that a print always ends and loses no line of the block
// (LastBlock::WholeOnOnePage of the page flow).
#include <optional>
#include <string>

#include "printing/common/full_page_footer.h"

namespace quelm::printing {

// The positions of one plan. The footer block and its date line are those of
// the full-page certificates (full_page_footer.h), with their contents.
struct LargeGuidePlan {
    int firstLine;         // B
    int linesPerPage;      // N
    int observationWidth;  // W
    // Item line (columns; observation and cancel lines start at description).
    int descriptionColumn;
    int weightColumn;
    int quantityColumn;
    int kindColumn;
    FullPageFooterPositions footer;
    FullPageDateLine dateLine;
    // The year's column in the footer of the last page when the company
    // prints its data on certificates (IMPRIME_DADOS_CERTIFICADO = 1).
    std::optional<int> lastPageYearColumnWhenPrintingData = std::nullopt;
};

struct LargeGuideMember {
    const LargeGuidePlan* edible;
    const LargeGuidePlan* notEdible;
    // The column of the vehicle plates after "ROD: ".
    const char* platesColumn = "PLACAS";
    // How the guide is dated when edit_data_emissao holds no date.
    IssueDateFallback dateFallback = IssueDateFallback::Today;
    // The report set to 48 lines of 136 columns at 8 lines per inch first.
    bool setsReport = false;
    // Program tag after SELECT in the product check and in the batch block's
    // loop, and after its UPDATE ("/*PRG# 8273*/"); empty: none.
    std::string programTag = {};
};

// Prints the whole guide of the member on the form's RDprint1, as the header
// comment says. EAbort after the refusal; database and dataset errors
// propagate (the batch documents stay updated when a later step fails: the
// print neither commits nor rolls back).
void printLargeGuide(host::TF_CertificadoInspecao& form, const LargeGuideMember& member);

}  // namespace quelm::printing
