// The order report's demo script played by quelm-host run on the demo
// database, printing through the [print] settings as scripts/demo.sh does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/host_program.h"
#include "support/pdf_tools.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_order::testing_support {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

TEST(DemoOrderReport, PrintsTheChinaOrdersSalesConfirmationToThePrintFile) {
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    const fs::path file = folder / "demo.db";
    const ProcessResult created = runHost({"demo-db", "--db", file.string()}, folder.path());
    ASSERT_EQ(created.exitCode, 0) << created.err;
    const fs::path printed = folder / "ordem_venda.pdf";
    std::ofstream(folder / "module.ini", std::ios::app) << "\n[print]\npdf_file=" << printed.string() << "\n";

    const ProcessResult result = runHost(
        {"run", "--db", file.string(), "--script", (fs::path(QUELM_SOURCE_DIR) / "scripts/demo_order_report.script").string()},
        folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(fs::exists(printed));
    const std::string text = pdfPageText(printed.string(), 1);
    // Layout A of the demo's configuration: the trader's block and heading.
    for (const char* expected : {"Trader", "ASIA MEAT AGENCY LTD", "UNIT PRICE US$", "HX-26-0331",
                                 "FROZEN BONELESS BEEF STRIPLOIN", "BARRETOS - BRAZIL", "PAULO ROBERTO ALVES"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // The buyer's free address text; the consignee's itemised lines.
    EXPECT_NE(text.find("ROOM 1805, HUAXIN TOWER"), std::string::npos) << text;
    EXPECT_NE(text.find("PUTUO DISTRICT"), std::string::npos) << text;
    // No insurance: the observation, on one line, in its place.
    EXPECT_EQ(text.find("INSURANCE"), std::string::npos) << text;
    EXPECT_NE(text.find("CONTAINERS OF 27 TONS.PARTIAL SHIPMENTS ALLOWED."), std::string::npos) << text;
}

}  // namespace
}  // namespace quelm::export_order::testing_support
