#include "module/print_exports.h"

#include "module/entry_guard.h"
#include "module/library.h"
#include "printing/common/print_routines.h"

// Each export forwards the reference it received, unchanged, to its routine,
// once the library is bound to the host's session (before that, or after
// LibExit, it refuses with the library's clear error instead of printing).
// What the routine raises stays in the module as the export's failure.
#define QUELM_DEFINE_PRINT_EXPORT(ordinal, exportName, document, FormType, routine) \
    extern "C" void exportName(quelm::host::FormType*& form) {                     \
        quelm::module::runEntryPoint([&form] {                                     \
            quelm::module::requireBound(#exportName);                              \
            quelm::printing::routine(form);                                        \
        });                                                                        \
    }
QUELM_PRINT_EXPORTS(QUELM_DEFINE_PRINT_EXPORT)
#undef QUELM_DEFINE_PRINT_EXPORT

namespace quelm::module {

const std::vector<PrintExport>& printExports() {
#define QUELM_PRINT_EXPORT_ROW(ordinal, exportName, document, FormType, routine) \
    PrintExport{ordinal, #exportName, PrintDocument::document, #routine, PrintExportFunction(&::exportName)},
    static const std::vector<PrintExport> table = {QUELM_PRINT_EXPORTS(QUELM_PRINT_EXPORT_ROW)};
#undef QUELM_PRINT_EXPORT_ROW
    return table;
}

const PrintExport* findPrintExport(std::string_view exportName) {
    for (const PrintExport& row : printExports()) {
        if (exportName == row.exportName) return &row;
    }
    return nullptr;
}

}  // namespace quelm::module
