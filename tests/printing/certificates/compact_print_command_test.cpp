// A compact certificate of the demo's two-customer truck, end to end through
// quelm-host print: the items over two pages, the observation on the last.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/certificate_fixture.h"
#include "support/file_content.h"
#include "support/print_command_call.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

namespace fs = std::filesystem;
using namespace quelm::testing_fixture;

using testing_support::readFile;

// Shells out to the quelm-host binary to build a demo database in a scratch folder, then runs the
// print command through a helper that hands back its status and error text. The report's text
// pages land in the out folder next to the database, and the checks read them from there, one file
// per page.
TEST(CompactPrintCommand, TheDemoTruckPrintsTwoPages) {
    const testing_support::ScratchFolder scratch;
    const fs::path& folder = scratch.path();
    const fs::path database = folder / "demo.db";
    const std::string create =
        std::string(QUELM_BINARY_DIR) + "/host/quelm-host demo-db --day 31/03/2026 --db " + database.string() + " > /dev/null";
    // Asserted because the print below has nothing to read without this database.
    ASSERT_EQ(std::system(create.c_str()), 0);

    std::vector<std::string> arguments = {"quelm-host", "print", "--db", database.string(), "--export",
                                          "ex_impressao_certificado_sanitario_pradonel", "--load-list", "9101",
                                          "--document-kind", "0", "--set", "Contador=2", "--out",
                                          (folder / "out").string()};
    const auto command = printing::testing_print_command::callPrintCommand(std::move(arguments));
    EXPECT_EQ(command.status, 0) << command.errors;

    const std::string first = readFile(folder / "out" / "RDprint1-page-001.txt");
    const std::string second = readFile(folder / "out" / "RDprint1-page-002.txt");
    // The continuation mark belongs to a page that has a successor. Found on page 1, absent on
    // page 2 and with no file for page 3, it pins the print to exactly two pages.
    EXPECT_NE(first.find("CONTINUA..."), std::string::npos);
    EXPECT_EQ(second.find("CONTINUA..."), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "out" / "RDprint1-page-003.txt"));
    EXPECT_NE(second.find("SEBO BOVINO INDUSTRIAL"), std::string::npos) << second;
    EXPECT_NE(second.find("OBS: "), std::string::npos);
}

}  // namespace
}  // namespace quelm::host
