// The module the host loads (libquelm_export.so) exports its C entry points
// and nothing else: no C++ symbol of ours is visible to the host.
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "quelm/print_exports.h"

namespace quelm::module {
namespace {

// The defined symbols of the module's dynamic symbol table, as nm lists them.
std::set<std::string> exportedSymbols(const std::string& library) {
    const std::string command = "nm -D --defined-only '" + library + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::set<std::string> names;
    if (!pipe) return names;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe.get())) {
        std::istringstream line(buffer);
        std::string address, type, name;
        if (line >> address >> type >> name) names.insert(name);
    }
    return names;
}

TEST(ModuleSymbols, TheLoadedModuleExportsItsEntryPointsOnly) {
    std::set<std::string> expected = {"DBSync", "LibExit", "Ex_F_OrdemVendaExportacao", "LastEntryPointFailure",
                                      "LibraryLoadFailure"};
    for (const print_exports::PrintExportName& row : print_exports::kPrintExportNames)
        expected.insert(std::string(row.exportName));
    ASSERT_EQ(expected.size(), 43u);

    const std::set<std::string> exported = exportedSymbols(std::string(QUELM_BINARY_DIR) + "/libquelm_export.so");
    for (const std::string& name : exported)
        EXPECT_NE(name.rfind("_Z", 0), 0u) << "a C++ symbol is exported: " << name;
    EXPECT_EQ(exported, expected);
}

}  // namespace
}  // namespace quelm::module
