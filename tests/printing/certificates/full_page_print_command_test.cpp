// Full-page certificates of the demo's load lists, end to end through
// quelm-host print: the edible goods of load list 9201 over two pages with
// the observation block on both, and the goods of load list 9202 on the
// nuvilo plant's non-edible plan; the printed rows' batches record the
// certificate.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/core/text.h"
#include "support/command_output.h"
#include "support/file_content.h"
#include "support/print_command_call.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

namespace fs = std::filesystem;

using testing_support::commandOutput;
using testing_support::readFile;

// Line n (1-based) of a page file, without its trailing blanks.
std::string pageLine(const std::string& page, int n) {
    const std::vector<std::string> lines = SplitString(page, '\n');
    return n >= 1 && n <= static_cast<int>(lines.size()) ? TrimRight(lines[n - 1]) : std::string();
}

class FullPagePrintCommand : public testing::Test {
protected:
    void SetUp() override {
        database_ = folder_ / "demo.db";
        const std::string create = host() + " demo-db --day 31/03/2026 --db " + database_.string() + " > /dev/null";
        ASSERT_EQ(std::system(create.c_str()), 0);
    }
    static std::string host() { return std::string(QUELM_BINARY_DIR) + "/host/quelm-host"; }

    // Runs quelm-host print with the arguments; the pages land in <name>.
    fs::path print(const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> arguments = {"quelm-host", "print", "--db", database_.string(), "--out",
                                              (folder_ / name).string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const auto command = printing::testing_print_command::callPrintCommand(std::move(arguments));
        EXPECT_EQ(command.status, 0) << command.errors;
        return folder_ / name;
    }
    // The value of a one-column query (the output's last line, under the header).
    std::string sql(const std::string& statement) {
        const std::vector<std::string> lines =
            SplitString(Trim(commandOutput(host() + " sql --db " + database_.string() + " \"" + statement + "\"")),
                        '\n');
        return lines.empty() ? std::string() : Trim(lines.back());
    }

    testing_support::ScratchFolder scratch_;
    fs::path folder_ = scratch_.path();
    fs::path database_;
};

TEST_F(FullPagePrintCommand, TheDemoLoadListsPrintOnBothPlans) {
    const fs::path calvoro = print("calvoro", {"--export", "ex_impressao_certificado_sanitario_calvoro",
                                               "--load-list", "9201", "--certificate-number", "2"});
    const std::string first = readFile(calvoro / "RDprint1-page-001.txt");
    const std::string second = readFile(calvoro / "RDprint1-page-002.txt");
    EXPECT_FALSE(fs::exists(calvoro / "RDprint1-page-003.txt"));
    // Sixteen items and the two observation lines fill the first body.
    EXPECT_EQ(Copy(pageLine(first, 16), 8, 24), "ALCATRA BOVINA CONGELADA");
    EXPECT_EQ(Copy(pageLine(first, 32), 8, 30), "PRODUTO DESTINADO A EXPORTACAO");
    EXPECT_EQ(Copy(pageLine(first, 33), 8, 23), "EM ROMPIMENTO DO LACRE.");
    // The last page: three items, filler lines, the observation again.
    EXPECT_EQ(Copy(pageLine(second, 18), 8, 24), "PICANHA BOVINA CONGELADA");
    EXPECT_EQ(Copy(pageLine(second, 19), 8, 120), std::string(120, 'x'));
    EXPECT_EQ(Copy(pageLine(second, 31), 8, 120), std::string(120, 'x'));
    EXPECT_EQ(Copy(pageLine(second, 32), 8, 30), "PRODUTO DESTINADO A EXPORTACAO");
    EXPECT_EQ(Copy(pageLine(second, 50), 150, 4), "2026");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO = 'C' AND NUMERO_DOCUMENTO = 2"),
              "36");

    const fs::path nuvilo = print("nuvilo", {"--export", "ex_impressao_certificado_sanitario_nuvilo",
                                             "--load-list", "9202", "--certificate-number", "3",
                                             "--document-kind", "0"});
    const std::string page = readFile(nuvilo / "RDprint1-page-001.txt");
    EXPECT_FALSE(fs::exists(nuvilo / "RDprint1-page-002.txt"));
    EXPECT_EQ(Copy(pageLine(page, 24), 8, 20), "COURO BOVINO SALGADO");
    EXPECT_EQ(Copy(pageLine(page, 26), 8, 120), std::string(120, 'x'));
    EXPECT_EQ(Copy(pageLine(page, 34), 8, 23), "MATERIAL NAO COMESTIVEL");
    EXPECT_EQ(Copy(pageLine(page, 39), 106, 23), "FRIGORIFICO NUVILO LTDA");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM QUELM_PCP.LOTE_ENTRADA WHERE TIPO_DOCUMENTO = 'G' AND NUMERO_DOCUMENTO = 3"),
              "4");
}

}  // namespace
}  // namespace quelm::host
