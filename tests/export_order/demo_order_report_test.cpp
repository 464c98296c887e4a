// The order report's demo script played by quelm-host run on the demo
// database, printing through the [print] settings as scripts/demo.sh does.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/file_content.h"
#include "support/host_program.h"
#include "support/pdf_tools.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_order::testing_support {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

// A demo database whose module configuration prints the order report into
// the PDF file printed.
class DemoOrderReport : public ::testing::Test {
protected:
    DemoOrderReport() : config_("QUELM_CONFIG", (folder / "module.ini").string()) {}
    void SetUp() override {
        const ProcessResult created = runHost({"demo-db", "--db", file.string()}, folder.path());
        ASSERT_EQ(created.exitCode, 0) << created.err;
        std::ofstream(folder / "module.ini", std::ios::app) << "\n[print]\npdf_file=" << printed.string() << "\n";
    }
    // Plays scripts/<script> with the options given before it; the print
    // file of an earlier play goes first.
    ProcessResult play(const char* script, const std::vector<std::string>& options = {}) {
        fs::remove(printed);
        std::vector<std::string> arguments{"run"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.insert(arguments.end(), {"--db", file.string(), "--script",
                                           (fs::path(QUELM_SOURCE_DIR) / "scripts" / script).string()});
        return runHost(arguments, folder.path());
    }

    ScratchFolder folder;
    const fs::path file = folder / "demo.db";
    const fs::path printed = folder / "ordem_venda.pdf";

private:
    ScopedEnv config_;
};

TEST_F(DemoOrderReport, PrintsTheChinaOrdersSalesConfirmationToThePrintFile) {
    const ProcessResult result = play("demo_order_report.script");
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

// A user whose TMPDIR names a folder that is gone (and who has no runtime
// folder) still prints to the default print file: the temporary files go
// to /tmp then. What the print left there goes again.
TEST_F(DemoOrderReport, PrintsWhenTheTemporaryFolderNamedIsMissing) {
    std::string config = readFile((folder / "module.ini").string());
    config.erase(config.find("\n[print]"));
    std::ofstream(folder / "module.ini", std::ios::trunc) << config;
    const fs::path defaultFolder = fs::path("/tmp") / ("quelm-print-" + std::to_string(::getuid()));
    const fs::path defaultFile = defaultFolder / "impressao.pdf";
    const bool hadFolder = fs::exists(defaultFolder);
    fs::remove(defaultFile);
    struct Cleanup {
        fs::path file, folder;
        bool keepFolder;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove(file, ignored);
            if (!keepFolder) fs::remove(folder, ignored);
        }
    } cleanup{defaultFile, defaultFolder, hadFolder};

    const ScopedEnv missing("TMPDIR", (folder / "gone").string());
    const ScopedEnv noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    const ProcessResult result = play("demo_order_report.script");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(fs::exists(defaultFile));
    EXPECT_NE(pdfPageText(defaultFile.string(), 1).find("ASIA MEAT AGENCY LTD"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "gone"));
}

// The Spanish demo: the same report from a Spanish-speaking user's session,
// whose script checks the Spanish commands and question on its way.
TEST_F(DemoOrderReport, TheSpanishSessionPrintsTheSameSalesConfirmation) {
    const ProcessResult portuguese = play("demo_order_report.script");
    ASSERT_EQ(portuguese.exitCode, 0) << portuguese.err;
    const std::string report = runProgram({"pdftotext", "-layout", printed.string(), "-"});
    const ProcessResult spanish = play("demo_spanish.script", {"--language", "2"});
    ASSERT_EQ(spanish.exitCode, 0) << spanish.err;
    EXPECT_EQ(runProgram({"pdftotext", "-layout", printed.string(), "-"}), report);
    EXPECT_NE(report.find("FROZEN BONELESS BEEF STRIPLOIN"), std::string::npos) << report;

    // A Portuguese session does not pass the Spanish script.
    const ProcessResult notSpanish = play("demo_spanish.script");
    EXPECT_EQ(notSpanish.exitCode, 1);
    EXPECT_NE(notSpanish.err.find("B_Novo.Caption is \"&Novo\", expected \"&Nuevo\""), std::string::npos)
        << notSpanish.err;
}

}  // namespace
}  // namespace quelm::export_order::testing_support
