// Exclui on an order that still has rows, played through quelm-host run on
// the demo data (scripts/order_with_rows_deleted.script): the database
// refuses it (ORA-02292), the error dialog shows it, and the order, its
// items, its invoices and their containers are all still there.
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_order::testing_support {
namespace {

using namespace quelm::testing_support;

TEST(OrderDeleteRefused, AnOrderWithItemsAndInvoicesStaysWhole) {
    HostDatabase demo(HostData::Demo);
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    const char* const tables[] = {
        "SELECT * FROM QUELM_VEN.ORDEM_VENDA ORDER BY ID_ORDEM_VENDA",
        "SELECT * FROM QUELM_VEN.ORDEM_VENDA_ITEM ORDER BY ID_ORDEM_VENDA_ITEM",
        "SELECT * FROM QUELM_VEN.INVOICE ORDER BY ID_INVOICE",
        "SELECT * FROM QUELM_VEN.CONTAINER ORDER BY ID_CONTAINER",
        "SELECT * FROM QUELM_VEN.CONTAINER_PRODUTO ORDER BY ID_CONTAINER_PRODUTO",
    };
    std::vector<std::vector<std::vector<std::string>>> before;
    for (const char* table : tables) before.push_back(rows(*demo.plainSession(), table));
    const std::filesystem::path script =
        std::filesystem::path(QUELM_SOURCE_DIR) / "tests/export_order/scripts/order_with_rows_deleted.script";
    const ProcessResult result =
        runHost({"run", "--db", demo.file().string(), "--script", script.string()}, folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    for (size_t i = 0; i < std::size(tables); ++i)
        EXPECT_EQ(rows(*demo.plainSession(), tables[i]), before[i]) << tables[i];
}

}  // namespace
}  // namespace quelm::export_order::testing_support
