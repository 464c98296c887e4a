// The printing demo script played by quelm-host run on the demo database:
// a technical sheet previewed from the item dialog, then the second
// company's China order printed with its products' sheets, through the
// [print] settings as scripts/demo.sh does, and one of its items' own sheet
// previewed after that (the script checks it is one page).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/host_program.h"
#include "support/pdf_tools.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::export_order::testing_support {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

TEST(DemoPrint, TheOrderReportIsFollowedByOneSheetPerProduct) {
    ScratchFolder folder;
    ScopedEnv config("QUELM_CONFIG", (folder / "module.ini").string());
    const fs::path file = folder / "demo.db";
    const ProcessResult created = runHost({"demo-db", "--db", file.string(), "--day", "31/03/2026"}, folder.path());
    ASSERT_EQ(created.exitCode, 0) << created.err;
    const fs::path printed = folder / "ordem_venda_fichas.pdf";
    std::ofstream(folder / "module.ini", std::ios::app) << "\n[print]\npdf_file=" << printed.string() << "\n";

    const ProcessResult result = runHost(
        {"run", "--db", file.string(), "--script", (fs::path(QUELM_SOURCE_DIR) / "scripts/demo_print.script").string()},
        folder.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(fs::exists(printed));
    const int pages = pdfPageCount(printed.string());
    std::vector<std::string> sheets;
    bool orderReportFirst = false;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = pdfPageText(printed.string(), page);
        if (page == 1) orderReportFirst = text.find("CARNES SERRA AZUL LTDA") != std::string::npos &&
                                          text.find("REFERENCE:") != std::string::npos;
        std::smatch code;
        if (std::regex_search(text, std::regex("PÁGINAS\\s+1 de")) &&
            std::regex_search(text, code, std::regex("Código Produto:\\s+([0-9]+)")))
            sheets.push_back(code[1]);
    }
    EXPECT_TRUE(orderReportFirst);
    EXPECT_EQ(sheets, (std::vector<std::string>{"1003", "1005", "1010"}));
}

}  // namespace
}  // namespace quelm::export_order::testing_support
