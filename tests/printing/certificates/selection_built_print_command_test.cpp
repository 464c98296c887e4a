// The certificates built from the composition item statement on the demo's
// two-customer truck (load list 9101: invoice 130001 of order 9101, ten
// lines; invoice 130002 of order 9102, three lines), end to end through
// quelm-host print, each print a run of the program of its own.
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

// The invoice number of a page's footer (line 24, from column 22).
std::string footerInvoice(const std::string& page) {
    size_t start = 0;
    for (int line = 1; line < 24 && start != std::string::npos; ++line) start = page.find('\n', start) + 1;
    return page.substr(start + 21, 6);
}

TEST(SelectionBuiltPrintCommand, OneCertificatePerInvoiceOfTheChosenOrders) {
    const testing_support::ScratchFolder scratch;
    const fs::path& folder = scratch.path();
    const fs::path database = folder / "demo.db";
    const std::string host = std::string(QUELM_BINARY_DIR) + "/host/quelm-host ";
    ASSERT_EQ(std::system((host + "demo-db --day 31/03/2026 --db " + database.string() + " > /dev/null").c_str()), 0);
    const std::string documented = host + "sql --db " + database.string() +
                                   " \"SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS NOT NULL "
                                   "OR NUMERO_DOCUMENTO IS NOT NULL\" > " + (folder / "batches.txt").string();

    const struct {
        const char* name;
        const char* exportName;
        const char* options;
        std::vector<std::string> invoices;  // of each page's footer
    } cases[] = {
        // Ten lines and the two-line block close the first invoice's first
        // page; its last line and block the second; the other invoice the third.
        {"trevoral", "ex_impressao_certificado_sanitario_trevoral", "--load-list 9101",
         {"130001", "130001", "130002"}},
        {"lumiscarnorte", "ex_impressao_certificado_sanitario_lumiscarnorte", "--load-list 9101", {"130001", "130002"}},
        // Two orders given, one chosen in the grid: its invoice only.
        {"lumiscarnorte one chosen", "ex_impressao_certificado_sanitario_lumiscarnorte",
         "--orders 9101,9102 --set DBGrid2=9102", {"130002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = folder / std::to_string(&c - cases);
        const std::string print = host + "print --db " + database.string() + " --export " + c.exportName + " " +
                                  c.options + " --set 'Memo1=CARGA LACRADA' --out " + out.string() + " > /dev/null";
        ASSERT_EQ(std::system(print.c_str()), 0);
        std::vector<std::string> invoices;
        for (int page = 1; fs::exists(out / ("RDprint2-page-00" + std::to_string(page) + ".txt")); ++page)
            invoices.push_back(footerInvoice(readFile(out / ("RDprint2-page-00" + std::to_string(page) + ".txt"))));
        EXPECT_EQ(invoices, c.invoices);
        ASSERT_EQ(std::system(documented.c_str()), 0);
        EXPECT_EQ(readFile(folder / "batches.txt"), "COUNT(*)\n0\n") << "no entry batch records the print";
    }
}

}  // namespace
}  // namespace quelm::host
