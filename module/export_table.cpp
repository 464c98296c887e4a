/*
 * Looks up exports by ordinal in a fixed table of three, built on first use: 43 gives DBSync,
 * while 5 gives nullopt.
 */
#include "module/export_table.h"

namespace quelm::module {

const std::vector<ModuleExport>& moduleExports() {
    static const std::vector<ModuleExport> exports{
        {4, "Ex_F_OrdemVendaExportacao"},
        {43, "DBSync"},
        {44, "LibExit"},
    };
    return exports;
}

std::optional<ModuleExport> exportByOrdinal(int ordinal) {
    for (const auto& entry : moduleExports())
        if (entry.ordinal == ordinal) return entry;
    return std::nullopt;
}

}  // namespace quelm::module
