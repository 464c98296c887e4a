// A container another user deleted while this user had it open in the
// container editor: the editor's save is refused with a warning instead of
// passing as saved, nothing is written and what was typed stays on screen.
// Played through quelm-host run on the demo data, the other user's delete
// on a connection of its own.
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_shipment::testing_support {
namespace {

using namespace quelm::testing_support;

TEST(ContainerRemovedByAnotherSession, TheContainerEditorsSaveIsRefusedAndWritesNothing) {
    HostDatabase demo(HostData::Demo);
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    const char* kContainers = "SELECT * FROM QUELM_VEN.CONTAINER ORDER BY ID_CONTAINER";
    const char* kProducts = "SELECT * FROM QUELM_VEN.CONTAINER_PRODUTO ORDER BY ID_CONTAINER_PRODUTO";
    std::vector<std::vector<std::string>> containers;
    for (const auto& row : rows(*demo.plainSession(), kContainers))
        if (row[0] != "10") containers.push_back(row);  // all but the one the other user deletes
    const auto products = rows(*demo.plainSession(), kProducts);
    const std::filesystem::path script = std::filesystem::path(QUELM_SOURCE_DIR) /
                                         "tests/export_shipment/scripts/container_removed_by_another_session.script";
    const ProcessResult result =
        runHost({"run", "--db", demo.file().string(), "--script", script.string()}, folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(rows(*demo.plainSession(), kContainers), containers);
    EXPECT_EQ(rows(*demo.plainSession(), kProducts), products);
}

}  // namespace
}  // namespace quelm::export_shipment::testing_support
