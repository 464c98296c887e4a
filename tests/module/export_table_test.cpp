#include "module/export_table.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace quelm::module {
namespace {

TEST(ExportTable, LifecycleOrdinalsNameExportedEntryPoints) {
    ASSERT_TRUE(exportByOrdinal(43));
    EXPECT_EQ(exportByOrdinal(43)->name, "DBSync");
    EXPECT_EQ(exportByOrdinal(44)->name, "LibExit");
    EXPECT_EQ(exportByOrdinal(4)->name, "Ex_F_OrdemVendaExportacao");
    EXPECT_FALSE(exportByOrdinal(1));  // the runtime's ordinals carry no entry point
    int previous = 0;
    for (const auto& entry : moduleExports()) {
        EXPECT_GT(entry.ordinal, previous) << "ordinals ascend";
        previous = entry.ordinal;
        EXPECT_NE(dlsym(RTLD_DEFAULT, entry.name.c_str()), nullptr) << entry.name << " is not exported";
    }
}

}  // namespace
}  // namespace quelm::module
