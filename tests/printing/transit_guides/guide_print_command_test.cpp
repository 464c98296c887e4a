// The large and medium transit guides of the demo's load lists 9151 (goods
// that are not edible) and 9152 (two orders of edible cuts), end to end
// through the quelm-host program's print command.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "support/file_content.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

namespace fs = std::filesystem;

using testing_support::readFile;

class GuidePrintCommand : public testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch_ = std::make_unique<testing_support::ScratchFolder>();
        folder_ = scratch_->path();
        const std::string create = std::string(QUELM_BINARY_DIR) + "/host/quelm-host demo-db --day 31/03/2026 --db " +
                                   (folder_ / "demo.db").string() + " > /dev/null";
        ASSERT_EQ(std::system(create.c_str()), 0);
    }
    static void TearDownTestSuite() { scratch_.reset(); }

    // Prints the export for the load list; the text pages, in order.
    static std::vector<std::string> print(const std::string& exportName, const std::string& loadList) {
        const fs::path out = folder_ / exportName;
        const std::string command = std::string(QUELM_BINARY_DIR) + "/host/quelm-host print --db " +
                                    (folder_ / "demo.db").string() + " --export " + exportName + " --load-list " +
                                    loadList + " --document-kind 0 --certificate-number 31 --out " + out.string() +
                                    " > /dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << exportName;
        std::vector<std::string> pages;
        for (int page = 1;; ++page) {
            char name[32];
            std::snprintf(name, sizeof name, "-page-%03d.txt", page);
            const fs::path file = out / (exportName.find("ostrevo") != std::string::npos ||
                                                 exportName.find("dunquera") != std::string::npos ||
                                                 exportName.find("saltorina") != std::string::npos
                                             ? std::string("RDprint2") + name
                                             : std::string("RDprint1") + name);
            if (!fs::exists(file)) break;
            pages.push_back(readFile(file));
        }
        return pages;
    }

    static inline std::unique_ptr<testing_support::ScratchFolder> scratch_;
    static inline fs::path folder_;
};

TEST_F(GuidePrintCommand, TheLargeGuideOfTwentyCutsTakesTwoPages) {
    const std::vector<std::string> pages = print("ex_impressao_guia_transito_calvoro", "9152");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find("MANTER CONGELADO A -18 GRAUS"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("ROD: QAZ7H31/QAZ7H22"), std::string::npos);
    EXPECT_NE(pages[1].find(std::string(120, 'x')), std::string::npos);
}

TEST_F(GuidePrintCommand, GoodsThatAreNotEdibleUseTheirOwnPlan) {
    const std::vector<std::string> pages = print("ex_impressao_guia_transito_gravessa", "9151");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("SEBO BOVINO INDUSTRIAL"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("PRODUTO NAO COMESTIVEL"), std::string::npos);
}

TEST_F(GuidePrintCommand, TheMediumGuidesPrintOnTheSecondReport) {
    for (const char* exportName :
         {"ex_impressao_guia_transito_ostrevo", "ex_impressao_guia_transito_ostrevo_norvia",
          "ex_impressao_guia_transito_dunquera", "ex_impressao_guia_transito_saltorina"}) {
        const std::vector<std::string> pages = print(exportName, "9151");
        ASSERT_EQ(pages.size(), 1u) << exportName;
        EXPECT_NE(pages[0].find("OBS:"), std::string::npos) << exportName;
        EXPECT_NE(pages[0].find("Mar"), std::string::npos) << exportName << ": dated in March\n" << pages[0];
    }
}

}  // namespace
}  // namespace quelm::host
