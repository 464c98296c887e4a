// The invoice editor after a save refused because another user removed or
// changed the invoice: "&Sair" and Esc no longer write the refused change
// again (which brought the same warning back every time, so the user could
// never leave) but ask whether to save: Yes tries once more and, refused
// again, shows the warning once and stays; No discards and closes. Played
// through quelm-host run on the demo data, the other user's change on a
// connection of its own (the scripts check the screens, the messages and
// the invoice; here the rest of the tables is compared).
#include <gtest/gtest.h>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_shipment::testing_support {
namespace {

using namespace quelm::testing_support;
using Rows = std::vector<std::vector<std::string>>;

TEST(InvoiceEditorAfterARefusal, SairAndEscAskAndNoLeavesWithoutWriting) {
    const char* const scripts[] = {"invoice_removed_by_another_session.script",
                                   "invoice_changed_by_another_session.script"};
    const char* const untouched[] = {
        "SELECT * FROM QUELM_VEN.INVOICE WHERE ID_INVOICE <> 6 ORDER BY ID_INVOICE",
        "SELECT * FROM QUELM_VEN.CONTAINER WHERE ID_INVOICE <> 6 ORDER BY ID_CONTAINER",
        "SELECT * FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 7",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        HostDatabase demo(HostData::Demo);
        ScratchFolder folder;
        ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
        std::vector<Rows> before;
        for (const char* query : untouched) before.push_back(rows(*demo.plainSession(), query));
        const std::filesystem::path path =
            std::filesystem::path(QUELM_SOURCE_DIR) / "tests/export_shipment/scripts" / script;
        const ProcessResult result =
            runHost({"run", "--db", demo.file().string(), "--script", path.string()}, folder.path());
        ASSERT_EQ(result.exitCode, 0) << result.err;
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(rows(*demo.plainSession(), untouched[i]), before[i]);
    }
}

}  // namespace
}  // namespace quelm::export_shipment::testing_support
