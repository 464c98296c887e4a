// quelm-host print, run in this process as quelm-host runs it: the module
// loaded, bound and released around one print.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/certificate_fixture.h"
#include "support/print_command_call.h"
#include "support/scratch_folder.h"
#include "support/scoped_env.h"

namespace quelm::host {
namespace {

namespace fs = std::filesystem;
using namespace quelm::testing_fixture;

using printing::testing_print_command::callPrintCommand;
using Outcome = printing::testing_print_command::CommandResult;

class PrintCommandTest : public testing::Test {
protected:
    void SetUp() override { certificateDatabase(); }
    Outcome run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"quelm-host", "print"});
        return callPrintCommand(std::move(arguments));
    }
    std::string database() const { return (HostDatabase::instance().folder() / "host.db").string(); }
    testing_support::ScratchFolder scratch_;
    fs::path folder_ = scratch_.path();
};

TEST_F(PrintCommandTest, CommandLineErrorsNameTheProblem) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--export", "ex_impressao_certificado_sanitario_pradonel", "--out", "x"}, "print needs --db FILE"},
        {{"--db", "x.db", "--export", "ex_impressao_certificado_sanitario_pradonel"}, "print needs --out DIR"},
        {{"--db", "x.db", "--export", "ex_nada", "--out", "x"}, "unknown print export \"ex_nada\""},
        {{"--db", "x.db", "--export", "ex_impressao_guia_transito_calvoro", "--out", "x", "--orders", "801,a"},
         "--orders needs a whole number, not \"a\""},
        {{"--db", "x.db", "--export", "ex_impressao_guia_transito_calvoro", "--out", "x", "--document-kind", "5"},
         "--document-kind is 0, 1 or 2"},
        {{"--db", "x.db", "--export", "ex_impressao_guia_transito_calvoro", "--out", "x", "--set", "=1"},
         "--set needs CONTROL=VALUE"},
        {{"--db", "x.db", "--export", "ex_impressao_guia_transito_calvoro", "--out", "x", "--page"},
         "unknown option --page"},
        // Numbers the form holds in 32 bits are refused, never cut.
        {{"--db", "x.db", "--export", "ex_impressao_guia_transito_calvoro", "--out", "x", "--certificate-number",
          "4294976597"},
         "--certificate-number is out of range: 4294976597 (the largest is 2147483647)"},
        {{"--db", "x.db", "--export", "ex_impressao_guia_transito_calvoro", "--out", "x", "--company", "4294967297"},
         "--company is out of range: 4294967297 (the largest is 2147483647)"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.message;
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << outcome.errors;
    }
}

TEST_F(PrintCommandTest, AnUnknownControlStopsThePrintBeforeItStarts) {
    const Outcome outcome = run({"--db", database(), "--export", "ex_impressao_certificado_sanitario_pradonel",
                                 "--orders", "801", "--set", "edInexistente=1", "--out", folder_.string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("no control or working field named \"edInexistente\""), std::string::npos)
        << outcome.errors;
    EXPECT_FALSE(fs::exists(folder_ / "print.prn"));
}

// The export prints, and the host writes the pages, the printer's stream
// and the preview.
TEST_F(PrintCommandTest, RunsTheExportAndWritesWhatWasPrinted) {
    const Outcome outcome = run({"--db", database(), "--export", "ex_impressao_guia_transito_avulso_trevoral",
                                 "--load-list", "700", "--document-kind", "0", "--out",
                                 folder_.string()});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    ASSERT_TRUE(fs::exists(folder_ / "RDprint1-page-001.txt"));
    EXPECT_TRUE(fs::exists(folder_ / "print.prn"));
    EXPECT_TRUE(fs::exists(folder_ / "print.pdf"));
    EXPECT_NE(outcome.output.find("==> RDprint1-page-001.txt <=="), std::string::npos) << outcome.output;
    std::ifstream page(folder_ / "RDprint1-page-001.txt");
    std::string firstLine;
    std::getline(page, firstLine);
    EXPECT_EQ(firstLine.size(), 136u) << "the layout's column count";
}

// Each print of the process finds the module as a new host process does,
// whatever the print before it left (its LibExit releases the module), and
// the module is bound again to the test's session afterwards.
TEST_F(PrintCommandTest, EachPrintFindsTheModuleFreshlyLoaded) {
    ASSERT_EQ(module::libraryState(), module::LibraryState::Bound);
    for (const char* out : {"primeira", "segunda"}) {
        const Outcome outcome = run({"--db", database(), "--export", "ex_impressao_guia_transito_avulso_trevoral",
                                     "--load-list", "700", "--document-kind", "0", "--out",
                                     (folder_ / out).string()});
        EXPECT_EQ(outcome.status, 0) << out << ": " << outcome.errors;
        EXPECT_TRUE(fs::exists(folder_ / out / "RDprint1-page-001.txt")) << out;
        EXPECT_EQ(module::libraryState(), module::LibraryState::Bound) << out;
    }
    // The binding is the test's own again: the module's database works on
    // the host session.
    EXPECT_EQ(&foundation::DataModule_Library->Database1.session(), &HostDatabase::instance().hostSession());
}

// A folder that held a longer print ends with the new print's pages only.
TEST_F(PrintCommandTest, AReusedFolderHoldsTheNewPrintsPagesOnly) {
    for (const char* stale : {"RDprint1-page-001.txt", "RDprint2-page-002.txt", "RDprint2-page-006.txt",
                              "RDprint1-page-003.txt"}) {
        std::ofstream(folder_ / stale) << "an earlier print\n";
    }
    std::ofstream(folder_ / "notas.txt") << "not a page\n";
    const Outcome outcome = run({"--db", database(), "--export", "ex_impressao_guia_transito_avulso_trevoral",
                                 "--load-list", "700", "--document-kind", "0", "--out", folder_.string()});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::vector<std::string> pages;
    for (const auto& entry : fs::directory_iterator(folder_))
        if (entry.path().filename().string().find("-page-") != std::string::npos)
            pages.push_back(entry.path().filename().string());
    EXPECT_EQ(pages, std::vector<std::string>{"RDprint1-page-001.txt"});
    std::ifstream page(folder_ / "RDprint1-page-001.txt");
    std::string firstLine;
    std::getline(page, firstLine);
    EXPECT_EQ(firstLine.size(), 136u) << "the new print's page";
    EXPECT_TRUE(fs::exists(folder_ / "notas.txt"));
}

// A database that cannot be opened is the failure named when the module
// cannot be loaded either, and a module that cannot be loaded stops the
// print before it starts.
TEST_F(PrintCommandTest, TheDatabaseFailsBeforeTheModuleAndTheModuleBeforeThePrint) {
    const fs::path notAModule = folder_ / "libquelm_export.so";
    std::ofstream(notAModule) << "not a shared library\n";
    const quelm::testing_support::ScopedEnv module("QUELM_MODULE", notAModule.string());
    const std::vector<std::string> print = {"--export", "ex_impressao_guia_transito_avulso_trevoral", "--load-list",
                                            "700", "--document-kind", "0", "--out", (folder_ / "out").string()};

    std::vector<std::string> noDatabase = {"--db", (folder_ / "none.db").string()};
    noDatabase.insert(noDatabase.end(), print.begin(), print.end());
    Outcome outcome = run(noDatabase);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("database file not found: " + (folder_ / "none.db").string()), std::string::npos)
        << outcome.errors;

    std::vector<std::string> withDatabase = {"--db", database()};
    withDatabase.insert(withDatabase.end(), print.begin(), print.end());
    outcome = run(withDatabase);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("cannot load the module " + notAModule.string()), std::string::npos) << outcome.errors;
    EXPECT_TRUE(outcome.output.empty()) << outcome.output;
    EXPECT_FALSE(fs::exists(folder_ / "out"));
}

// The preview is drawn while the module and the database go; a preview that
// cannot be put in place is still the command's failure: no pages are shown,
// and the folder keeps the earlier print's page and stream, none of the
// new print's files put in beside them.
TEST_F(PrintCommandTest, APreviewThatCannotBeWrittenFailsThePrintBeforeThePagesAreShown) {
    std::ofstream(folder_ / "RDprint1-page-001.txt") << "an earlier print's page\n";
    std::ofstream(folder_ / "print.prn") << "an earlier print's stream, longer than nothing\n";
    fs::create_directory(folder_ / "print.pdf");
    const Outcome outcome = run({"--db", database(), "--export", "ex_impressao_guia_transito_avulso_trevoral",
                                 "--load-list", "700", "--document-kind", "0", "--out", folder_.string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("Cannot write the file " + (folder_ / "print.pdf").string()), std::string::npos)
        << outcome.errors;
    EXPECT_EQ(outcome.output.find("==> RDprint1-page-001.txt <=="), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("wrote "), std::string::npos) << outcome.output;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"RDprint1-page-001.txt", "print.pdf", "print.prn"}));
    std::ifstream page(folder_ / "RDprint1-page-001.txt", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>()),
              "an earlier print's page\n");
    std::ifstream job(folder_ / "print.prn", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(job)), std::istreambuf_iterator<char>()),
              "an earlier print's stream, longer than nothing\n");
}

// A page that cannot be written fails the print and leaves no preview,
// though the preview is drawn while the pages are written.
TEST_F(PrintCommandTest, APageThatCannotBeWrittenLeavesNoPreview) {
    fs::create_directory(folder_ / "RDprint1-page-001.txt");
    const Outcome outcome = run({"--db", database(), "--export", "ex_impressao_guia_transito_avulso_trevoral",
                                 "--load-list", "700", "--document-kind", "0", "--out", folder_.string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("Cannot write the file " + (folder_ / "RDprint1-page-001.txt").string()),
              std::string::npos)
        << outcome.errors;
    EXPECT_FALSE(fs::exists(folder_ / "print.pdf"));
    EXPECT_FALSE(fs::exists(folder_ / "print.prn"));
    EXPECT_TRUE(outcome.output.empty()) << outcome.output;
}

}  // namespace
}  // namespace quelm::host
