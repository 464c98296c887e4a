#pragma once
// The module's entry points as the host holds them: each one looked up once
// by its name in the loaded module and kept with its own pointer type from
// quelm/entry_points.h and quelm/print_exports.h. resolveEntryTable is the
// one place where a looked-up address becomes a function to call.
#include <array>
#include <functional>
#include <string_view>

#include "quelm/entry_points.h"
#include "quelm/print_exports.h"

namespace quelm::entry_points {

// The address of the module's export of that name, or nullptr when the
// module has none (dlsym on the loaded module).
using SymbolLookup = std::function<void*(const char* name)>;

// A null pointer where the module lacks the export.
struct ModuleEntryTable {
    DBSyncFunction DBSync = nullptr;
    LibExitFunction LibExit = nullptr;
    OrderWorkspaceFunction Ex_F_OrdemVendaExportacao = nullptr;
    FailureFunction LastEntryPointFailure = nullptr;
    FailureFunction LibraryLoadFailure = nullptr;
    // In the order of the print-export list; each of its row's type.
    std::array<print_exports::PrintExportFunction, print_exports::kPrintExportCount> printExports;

    // The print export of that exact name, or nullptr when the list has no
    // such name or the module lacks it.
    const print_exports::PrintExportFunction* printExport(std::string_view exportName) const {
        for (std::size_t i = 0; i < printExports.size(); ++i) {
            if (print_exports::kPrintExportNames[i].exportName != exportName) continue;
            const bool present = std::visit([](auto function) { return function != nullptr; }, printExports[i]);
            return present ? &printExports[i] : nullptr;
        }
        return nullptr;
    }
};

// The entry point behind an address, with the type the interface gives it.
template <class Function>
Function entryPointAt(void* address) {
    return reinterpret_cast<Function>(address);
}

// Looks every entry point of the interface up by its name.
inline ModuleEntryTable resolveEntryTable(const SymbolLookup& lookup) {
    ModuleEntryTable table;
#define QUELM_RESOLVE_ENTRY_POINT(name) table.name = entryPointAt<decltype(&::name)>(lookup(#name));
    QUELM_RESOLVE_ENTRY_POINT(DBSync)
    QUELM_RESOLVE_ENTRY_POINT(LibExit)
    QUELM_RESOLVE_ENTRY_POINT(Ex_F_OrdemVendaExportacao)
    QUELM_RESOLVE_ENTRY_POINT(LastEntryPointFailure)
    QUELM_RESOLVE_ENTRY_POINT(LibraryLoadFailure)
#undef QUELM_RESOLVE_ENTRY_POINT
    std::size_t row = 0;
#define QUELM_RESOLVE_PRINT_EXPORT(ordinal, exportName, document, FormType, routine) \
    table.printExports[row++] = entryPointAt<decltype(&::exportName)>(lookup(#exportName));
    QUELM_PRINT_EXPORTS(QUELM_RESOLVE_PRINT_EXPORT)
#undef QUELM_RESOLVE_PRINT_EXPORT
    return table;
}

}  // namespace quelm::entry_points
