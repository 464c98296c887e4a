// The standalone transit guide and sanitary certificate of the demo's lines
// typed on the standalone form (seventeen lines), end to end through
// quelm-host print with the header typed on the command line, each print a
// run of the program of its own; the lines are as they were afterwards.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/command_output.h"
#include "support/file_content.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

namespace fs = std::filesystem;

using testing_support::commandOutput;
using testing_support::readFile;

TEST(StandalonePrintCommand, TheDemoLinesPrintWithTheTypedHeader) {
    const testing_support::ScratchFolder scratch;
    const fs::path& folder = scratch.path();
    const fs::path database = folder / "demo.db";
    const std::string host = std::string(QUELM_BINARY_DIR) + "/host/quelm-host";
    ASSERT_EQ(std::system((host + " demo-db --day 31/03/2026 --db " + database.string() + " > /dev/null").c_str()), 0);
    const std::string lines = "SELECT COUNT(*), SUM(PESO), SUM(VOLUME) FROM QUELM_VEN.TEMP_CERTIFICADO_AVULSA";
    const std::string before = commandOutput(host + " sql --db " + database.string() + " \"" + lines + "\"");
    EXPECT_NE(before.find("17\t5920\t240"), std::string::npos) << before;

    const struct {
        const char* exportName;
        bool marker;  // "CONTINUA..." where the first page breaks
    } cases[] = {
        // Fifteen item lines a page: two on the second, then the observation.
        {"ex_impressao_guia_transito_avulso_trevoral", false},
        // Twelve a page: five on the second.
        {"ex_impressao_certificado_sanitario_avulso_trevoral", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exportName);
        const fs::path out = folder / c.exportName;
        const std::string print = host + " print --db " + database.string() + " --company 1 --export " +
                                  c.exportName + " --set 'Edit2=casa de carnes lua' --set 'Edit8=130077' " +
                                  "--set 'Memo1=CARGA LACRADA NA ORIGEM' --out " + out.string() + " > /dev/null";
        EXPECT_EQ(std::system(print.c_str()), 0);
        EXPECT_TRUE(fs::exists(out / "RDprint1-page-002.txt"));
        EXPECT_FALSE(fs::exists(out / "RDprint1-page-003.txt"));
        const std::string first = readFile(out / "RDprint1-page-001.txt");
        EXPECT_NE(first.find("CASA DE CARNES LUA"), std::string::npos) << first;
        EXPECT_NE(first.find("130077"), std::string::npos) << first;
        EXPECT_EQ(first.find("CONTINUA...") != std::string::npos, c.marker) << first;
        EXPECT_EQ(first.find("CARGA LACRADA"), std::string::npos) << first;
        const std::string second = readFile(out / "RDprint1-page-002.txt");
        EXPECT_NE(second.find("CARGA LACRADA NA ORIGEM"), std::string::npos) << second;
    }
    EXPECT_EQ(commandOutput(host + " sql --db " + database.string() + " \"" + lines + "\""), before);
}

}  // namespace
}  // namespace quelm::host
