// An order item another user deleted while this user had it open in the
// item dialog: the dialog's save is refused with a warning instead of
// passing as saved, nothing is written and what was typed stays on screen.
// Played through quelm-host run on the demo data, the other user's delete
// on a connection of its own.
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_order::testing_support {
namespace {

using namespace quelm::testing_support;

TEST(ItemRemovedByAnotherSession, TheItemDialogsSaveIsRefusedAndWritesNothing) {
    HostDatabase demo(HostData::Demo);
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    const char* kItems = "SELECT * FROM QUELM_VEN.ORDEM_VENDA_ITEM ORDER BY ID_ORDEM_VENDA_ITEM";
    std::vector<std::vector<std::string>> expected;
    for (const auto& row : rows(*demo.plainSession(), kItems))
        if (row[0] != "10") expected.push_back(row);  // all but the one the other user deletes
    const std::filesystem::path script = std::filesystem::path(QUELM_SOURCE_DIR) /
                                         "tests/export_order/scripts/item_removed_by_another_session.script";
    const ProcessResult result =
        runHost({"run", "--db", demo.file().string(), "--script", script.string()}, folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(rows(*demo.plainSession(), kItems), expected);
}

}  // namespace
}  // namespace quelm::export_order::testing_support
