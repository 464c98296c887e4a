/*
 * Sends a generated report either straight to the printer settings in effect or into the batch
 * that is open. The two file-level pointers link PrintModuleReport to that batch: the outermost
 * PrintBatch sets them and clears them on destruction. Inner batches own no pages, so their print
 * does nothing.
 */
#include "foundation/print/print_batch.h"

#include "foundation/print/module_print_settings.h"
#include "platform/report/print_settings.h"
#include "platform/report/report_engine.h"

namespace quelm::foundation {

namespace {

// The batch that collects pages (the outermost open one).
PrintBatch* openBatch = nullptr;
report::Document* openPages = nullptr;

}  // namespace

PrintBatch::PrintBatch() {
    if (openBatch) {
        outer_ = openBatch;
        return;
    }
    pages_ = std::make_unique<report::Document>();
    openBatch = this;
    openPages = pages_.get();
}

PrintBatch::~PrintBatch() {
    // A joined batch is not openBatch, so its end leaves the outer one collecting.
    if (openBatch == this) {
        openBatch = nullptr;
        openPages = nullptr;
    }
}

void PrintBatch::print() {
    if (!pages_ || pages_->pages.empty()) return;
    // The pages are moved out before printing, so the batch is empty even if printing raises, and
    // reports added later start a new document.
    report::Document document = std::move(*pages_);
    *pages_ = report::Document();
    report::printDocument(document, ModulePrintSettings());
}

void PrintModuleReport(report::Report& report) {
    report::Document document = report::generateDocument(report);
    if (!openPages) {
        report::printDocument(document, ModulePrintSettings());
        return;
    }
    // The first report gives the document its title and page size; later ones add only their
    // pages.
    if (openPages->pages.empty()) {
        openPages->title = document.title;
        openPages->pageWidth = document.pageWidth;
        openPages->pageHeight = document.pageHeight;
    }
    for (auto& page : document.pages) openPages->pages.push_back(std::move(page));
}

}  // namespace quelm::foundation
