// The container editor's demo script played by quelm-host run on a fresh
// demo database.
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

TEST(DemoContainer, PlaysTheContainerScriptOnTheDemoDatabase) {
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    const fs::path file = folder / "demo.db";
    const ProcessResult created = runHost({"demo-db", "--db", file.string()}, folder.path());
    ASSERT_EQ(created.exitCode, 0) << created.err;
    const ProcessResult result =
        runHost({"run", "--db", file.string(), "--script",
                 (fs::path(QUELM_SOURCE_DIR) / "scripts/demo_container.script").string()},
                folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The rows the host left without id are listed with theirs, the first
    // with its criterion.
    EXPECT_NE(result.out.find("| CONTRAFILE BOVINO CONGELADO | P | Peso | 13.500,000 | 7,85000 |"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("| Sim | 0\n"), std::string::npos) << result.out;
    // The referenced entry note, with its supplier.
    EXPECT_NE(result.out.find("| 88410 |"), std::string::npos);
    EXPECT_NE(result.out.find("| 501 | FRIGORIFICO SERRA DOURADA LTDA"), std::string::npos);
    // The product added through the dialog counts in its invoice's sale
    // value: 13.500 kg at 7,85 and at 6,90, and the 2.000 kg added at 6,90.
    EXPECT_NE(result.out.find("| 002/26 |"), std::string::npos);
    EXPECT_NE(result.out.find("| 212.925,00 |"), std::string::npos) << result.out;
    auto database = sql::Database::open(file.string());
    auto session = database->openSession();
    EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO IS NULL")
                  .toInt64(),
              0);
    EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_VEN.CONTAINER_EXPORT_INDIRETA").toInt64(), 2);
    // Its freight is the row's share of the container's sea freight.
    EXPECT_GT(scalar(*session, "SELECT VALOR_FRETE FROM QUELM_VEN.CONTAINER_PRODUTO WHERE CODIGO_EMPRESA = 2 "
                               "AND QUANTIDADE = 2000")
                  .toDouble(),
              0.0);
    EXPECT_EQ(scalar(*session, "SELECT EXPORTACAO_INDIRETA FROM QUELM_VEN.CONTAINER "
                               "WHERE NUMERO_CONTAINER = 'OAZU 553877-0'")
                  .toInt64(),
              0);
    // The criterion entered for Vale Verde's alcatra and its copy for Serra Azul's.
    EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_VEN.CRITERIO_EXPEDICAO_CONTAINER WHERE QUANTIDADE = 60 "
                               "AND SEQUENCIAL_PRODUTO = 2")
                  .toInt64(),
              2);
    // The container stuffed at both places moved to the first invoice, and
    // two copies of it, without number, in the second.
    EXPECT_EQ(scalar(*session, "SELECT I.NUMERO_INVOICE FROM QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I "
                               "WHERE I.ID_INVOICE = C.ID_INVOICE AND C.NUMERO_CONTAINER = 'OAZU 553877-0'")
                  .toString(),
              "001/26");
    EXPECT_EQ(scalar(*session, "SELECT COUNT(*) FROM QUELM_VEN.CONTAINER C, QUELM_VEN.INVOICE I "
                               "WHERE I.ID_INVOICE = C.ID_INVOICE AND I.NUMERO_INVOICE = '002/26' "
                               "AND C.NUMERO_CONTAINER IS NULL")
                  .toInt64(),
              2);
}

}  // namespace
}  // namespace quelm::export_shipment
