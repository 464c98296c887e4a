// The transit guides of the lumiscar group on the demo's two-customer truck
// (load list 9101: invoice 130001 of order 9101, invoice 130002 of order
// 9102), end to end through quelm-host print, each print a run of the
// program of its own. No entry batch records these guides.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/file_content.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

namespace fs = std::filesystem;

using testing_support::readFile;

// Line n (from 1) of a page.
std::string pageLineOf(const std::string& page, int n) {
    size_t start = 0;
    for (int line = 1; line < n && start != std::string::npos; ++line) start = page.find('\n', start) + 1;
    if (start == std::string::npos) return {};
    return page.substr(start, page.find('\n', start) - start);
}

TEST(LumiscarGuidesPrintCommand, TheGuidesOfTheDemoTruck) {
    const testing_support::ScratchFolder scratch;
    const fs::path& folder = scratch.path();
    const fs::path database = folder / "demo.db";
    const std::string host = std::string(QUELM_BINARY_DIR) + "/host/quelm-host ";
    ASSERT_EQ(std::system((host + "demo-db --day 31/03/2026 --db " + database.string() + " > /dev/null").c_str()), 0);
    const std::string batches = host + "sql --db " + database.string() +
                                " \"SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL "
                                "OR NUMERO_DOCUMENTO IS NOT NULL\" > " + (folder / "batches.txt").string();
    const struct {
        const char* name;
        const char* exportName;
        const char* options;
        size_t pages;
        int line;  // a line of the first page
        const char* text;  // that line's text, trailing blanks aside
    } cases[] = {
        {"lumiscarnorte", "ex_impressao_guia_transito_lumiscarnorte", "--load-list 9101", 2, 11,
         "        ALCATRA BOVINA CONGELADA                                                    40,000           2,00    CAIXA"},
        // The load's invoices in the footer of every page.
        {"lumiscar", "ex_impressao_guia_transito_lumiscar", "--load-list 9101", 2, 27,
         "                 130001 a 130002                         0                         502,500         26,00"
         "                 0 GRAUS"},
        // Both orders chosen in the grid: the first invoice closed by its
        // invoice footer on page 1, the second on page 2.
        {"trevoralbeef", "ex_impressao_guia_transito_trevoralbeef", "--load-list 9101 --set DBGrid2=9101,9102", 2,
         24, "                     130001                        0                               417,500           22,00"
             "         0 GRAUS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = folder / std::to_string(&c - cases);
        const std::string print = host + "print --db " + database.string() + " --export " + c.exportName + " " +
                                  c.options + " --set 'Memo1=CARGA LACRADA' --out " + out.string() + " > /dev/null";
        ASSERT_EQ(std::system(print.c_str()), 0);
        size_t pages = 0;
        while (fs::exists(out / ("RDprint2-page-00" + std::to_string(pages + 1) + ".txt"))) ++pages;
        EXPECT_EQ(pages, c.pages);
        const std::string first = readFile(out / "RDprint2-page-001.txt");
        std::string line = pageLineOf(first, c.line);
        line.erase(line.find_last_not_of(' ') + 1);
        EXPECT_EQ(line, c.text) << first;
        ASSERT_EQ(std::system(batches.c_str()), 0);
        EXPECT_EQ(readFile(folder / "batches.txt"), "COUNT(*)\n0\n");
    }
}

}  // namespace
}  // namespace quelm::host
