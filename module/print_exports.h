#pragma once
// The module's print exports as a table: each row of the one list
// (quelm/print_exports.h) with the exported function itself.
#include <string_view>
#include <vector>

#include "quelm/print_exports.h"

namespace quelm::module {

using print_exports::CertificateFormExport;
using print_exports::PrintDocument;
using print_exports::PrintExportFunction;
using print_exports::StandaloneFormExport;

// One row of the export table.
struct PrintExport {
    int ordinal;
    const char* exportName;   // the C symbol
    PrintDocument document;
    const char* routineName;  // the print routine it calls
    PrintExportFunction entry;  // the exported function itself
};

// The 38 print exports in ordinal order (ordinals 5 to 42).
const std::vector<PrintExport>& printExports();

// The export of that exact name, or nullptr.
const PrintExport* findPrintExport(std::string_view exportName);

}  // namespace quelm::module
