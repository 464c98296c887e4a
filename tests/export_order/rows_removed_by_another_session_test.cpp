// A record another user deleted while this user had it open, in the item
// dialog and in the container editor: the save is refused with a warning
// instead of passing as saved, nothing is written and what was typed stays
// on screen. Played through quelm-host run on the demo data, the other
// user's delete on a connection of its own (the scripts check the screens,
// the message and the row gone; here the rest of the tables is compared).
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_order::testing_support {
namespace {

using namespace quelm::testing_support;
using Rows = std::vector<std::vector<std::string>>;

TEST(RowsRemovedByAnotherSession, TheEditorsSaveIsRefusedAndWritesNothing) {
    const struct {
        const char* script;
        const char* removedFrom;  // every row, the key first
        const char* removedKey;
        const char* untouched;    // rows the save would have written beside it
    } cases[] = {
        {"item_removed_by_another_session.script",
         "SELECT * FROM QUELM_VEN.ORDEM_VENDA_ITEM ORDER BY ID_ORDEM_VENDA_ITEM", "10",
         "SELECT * FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 7"},
        {"container_removed_by_another_session.script", "SELECT * FROM QUELM_VEN.CONTAINER ORDER BY ID_CONTAINER",
         "10", "SELECT * FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER <> 10 ORDER BY ID_CONTAINER_PRODUTO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        HostDatabase demo(HostData::Demo);
        ScratchFolder folder;
        ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
        Rows remaining;
        for (const auto& row : rows(*demo.plainSession(), c.removedFrom))
            if (row[0] != c.removedKey) remaining.push_back(row);
        const Rows untouched = rows(*demo.plainSession(), c.untouched);
        const std::filesystem::path script =
            std::filesystem::path(QUELM_SOURCE_DIR) / "tests/export_order/scripts" / c.script;
        const ProcessResult result =
            runHost({"run", "--db", demo.file().string(), "--script", script.string()}, folder.path());
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(rows(*demo.plainSession(), c.removedFrom), remaining);
        EXPECT_EQ(rows(*demo.plainSession(), c.untouched), untouched);
    }
}

}  // namespace
}  // namespace quelm::export_order::testing_support
