// The label transfer's demo script played by quelm-host run --reader-pty on
// a fresh demo database, at the workstation whose reader the demo sets up.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_shipment {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

TEST(DemoLabels, PlaysTheLabelTransferScriptOnTheDemoDatabase) {
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    ScopedEnv workstation("ClientName", "EXPEDICAO");
    const fs::path file = folder / "demo.db";
    const ProcessResult created = runHost({"demo-db", "--db", file.string()}, folder.path());
    ASSERT_EQ(created.exitCode, 0) << created.err;
    const ProcessResult result =
        runHost({"run", "--reader-pty", "--db", file.string(), "--script",
                 (fs::path(QUELM_SOURCE_DIR) / "scripts/demo_labels.script").string()},
                folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The origin's list before, the destination's and the origin's after.
    const size_t before = result.out.find("(18 rows)");
    const size_t destination = result.out.find("(11 rows)");
    const size_t origin = result.out.find("(7 rows)");
    EXPECT_NE(before, std::string::npos) << result.out;
    EXPECT_TRUE(before < destination && destination < origin && origin != std::string::npos) << result.out;
    EXPECT_NE(result.out.find("| 770200130001 |"), std::string::npos);  // the box typed by hand

    auto database = sql::Database::open(file.string());
    auto session = database->openSession();
    // Five by quantity, two boxes, the pallet's three boxes and the one typed;
    // the cold room's striploin, Serra Azul's and the rump stay.
    EXPECT_EQ(rows(*session, "SELECT O.DESCRICAO, COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA L, QUELM_VEN.ORDEM_VENDA O "
                             " WHERE O.ID_ORDEM_VENDA = L.ID_ORDEM_VENDA AND O.CODIGO_EMPRESA = 2 "
                             " GROUP BY O.DESCRICAO ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"CHINA - CONTRAFILE - ROLIM ABR/26", "11"},
                                                     {"CHINA - CONTRAFILE E ALCATRA - ROLIM", "7"}}));
    EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA L, QUELM_VEN.ORDEM_VENDA O "
                               " WHERE O.ID_ORDEM_VENDA = L.ID_ORDEM_VENDA "
                               "   AND O.DESCRICAO = 'CHINA - CONTRAFILE - ROLIM ABR/26' "
                               "   AND L.SEQUENCIAL_PRODUTO = 1 AND L.ID_LINHA_PRODUCAO = 1")
                  .toInt64(),
              11);
}

}  // namespace
}  // namespace quelm::export_shipment
