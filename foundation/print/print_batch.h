#pragma once
// Several reports printed as one job: while a PrintBatch is open,
// PrintModuleReport collects the pages of each report instead of printing
// it, and the batch prints them together, in order, as one document. A
// batch opened while another is open joins the outer one, which alone
// prints.
#include <memory>

#include "platform/report/document.h"
#include "platform/report/report.h"

namespace quelm::foundation {

class PrintBatch {
public:
    PrintBatch();
    // Closes the batch; pages not printed by print() are dropped.
    ~PrintBatch();
    PrintBatch(const PrintBatch&) = delete;
    PrintBatch& operator=(const PrintBatch&) = delete;

    // Prints the pages collected so far as one document through
    // ModulePrintSettings and empties the batch; nothing when there are no
    // pages or when this batch joined an outer one. Errors of printing
    // propagate (EInOutError).
    void print();

private:
    std::unique_ptr<report::Document> pages_;  // null when joined to an outer batch
    PrintBatch* outer_ = nullptr;
};

// Generates the report and prints it through ModulePrintSettings, or, while
// a batch is open, adds its pages to the batch.
void PrintModuleReport(report::Report& report);

}  // namespace quelm::foundation
