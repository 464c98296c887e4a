// The short-body certificates of the demo's two-customer truck (load list
// 9101, thirteen lines), end to end through quelm-host print, each print a
// run of the program of its own.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/certificate_fixture.h"
#include "support/file_content.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

namespace fs = std::filesystem;

using testing_support::readFile;

TEST(ShortBodyPrintCommand, TheDemoTruckPrintsOnEachPlantsStationery) {
    const testing_support::ScratchFolder scratch;
    const fs::path& folder = scratch.path();
    const fs::path database = folder / "demo.db";
    const std::string create =
        std::string(QUELM_BINARY_DIR) + "/host/quelm-host demo-db --day 31/03/2026 --db " + database.string() + " > /dev/null";
    ASSERT_EQ(std::system(create.c_str()), 0);

    const struct {
        const char* exportName;
        const char* report;
        int pages;
    } cases[] = {
        // Ten body lines: the thirteenth line goes to a second page.
        {"ex_impressao_certificado_sanitario_ostrevo", "RDprint1", 2},
        {"ex_impressao_certificado_sanitario_vindaro", "RDprint1", 2},
        // Twelve body lines, and the typed observation after the last item.
        {"ex_impressao_certificado_sanitario_lumiscar", "RDprint2", 2},
        // Fourteen body lines: the thirteen items and the asterisk line fill
        // the first page, the observation goes to the second.
        {"ex_impressao_certificado_sanitario_ostrevo_norvia", "RDprint2", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exportName);
        const fs::path out = folder / c.exportName;
        // One program run per print: a run of the command releases the module at its end.
        const std::string print = std::string(QUELM_BINARY_DIR) + "/host/quelm-host print --db " +
                                  database.string() + " --export " + c.exportName +
                                  " --load-list 9101 --set 'Memo1=CARGA LACRADA' --out " + out.string() +
                                  " > /dev/null";
        EXPECT_EQ(std::system(print.c_str()), 0);
        const std::string prefix = std::string(c.report) + "-page-00";
        for (int page = 1; page <= c.pages; ++page)
            EXPECT_TRUE(fs::exists(out / (prefix + std::to_string(page) + ".txt"))) << page;
        EXPECT_FALSE(fs::exists(out / (prefix + std::to_string(c.pages + 1) + ".txt")));
        const std::string first = readFile(out / (prefix + "1.txt"));
        EXPECT_EQ(first.find("CONTINUA...") != std::string::npos, c.pages > 1) << first;
        const std::string last = readFile(out / (prefix + std::to_string(c.pages) + ".txt"));
        EXPECT_NE(last.find("CARGA LACRADA"), std::string::npos) << last;
    }
}

}  // namespace
}  // namespace quelm::host
