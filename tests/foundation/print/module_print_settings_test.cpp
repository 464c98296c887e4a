// Where printing goes: the [print] section of the module configuration,
// the host's settings, the default PDF file, and a configured print command
// run on the printed file.
#include "foundation/print/module_print_settings.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/exceptions.h"
#include "print_fixture.h"

namespace quelm::foundation {
namespace {

using testing_support::pdfInfo;

class ModulePrintSettingsTest : public testing_support::PrintTest {
protected:
    void TearDown() override {
        report::printSettings() = saved_;
        PrintTest::TearDown();
    }

private:
    report::PrintSettings saved_ = report::printSettings();
};

TEST_F(ModulePrintSettingsTest, TheCommandIsSplitIntoArgumentsAtBlanksOutsideQuotes) {
    using Arguments = std::vector<std::string>;
    const struct {
        const char* command;
        Arguments arguments;
    } cases[] = {
        {"lp", {"lp"}},
        {"  lp   -d  escritorio ", {"lp", "-d", "escritorio"}},
        {"lp -t \"Relatório de vendas\" {file}", {"lp", "-t", "Relatório de vendas", "{file}"}},
        {"lp \"\"", {"lp", ""}},
        {"", {}},
        {"lp; rm -rf /", {"lp;", "rm", "-rf", "/"}},  // no shell: these are plain arguments
    };
    for (const auto& c : cases) EXPECT_EQ(SplitPrintCommand(c.command), c.arguments) << c.command;
    EXPECT_THROW(SplitPrintCommand("lp \"sem fim"), EConvertError);
}

TEST_F(ModulePrintSettingsTest, TheConfigurationFileComesBeforeTheHostsSettingsAndThenTheDefaultFile) {
    database().configurePrinting("lp -d escritorio", scratch().file("saida.pdf"));
    auto settings = ModulePrintSettings();
    EXPECT_EQ(settings.command, (std::vector<std::string>{"lp", "-d", "escritorio"}));
    EXPECT_EQ(settings.pdfFile, scratch().file("saida.pdf"));

    database().configurePrinting("", "");
    report::printSettings().command = {"lpr"};
    EXPECT_EQ(ModulePrintSettings().command, std::vector<std::string>{"lpr"});

    report::printSettings() = report::PrintSettings{};
    settings = ModulePrintSettings();
    EXPECT_TRUE(settings.command.empty());
    EXPECT_EQ(settings.pdfFile, DefaultPrintPdfFile());
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(settings.pdfFile).parent_path()));
}

// The fallback file lives in a folder of the user's own that nobody else may
// enter; a name taken by a link or an open folder is refused, not used.
TEST_F(ModulePrintSettingsTest, TheDefaultFileLivesInAPrivateFolderOfTheUser) {
    namespace fs = std::filesystem;
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string previous = saved ? saved : "";
    struct Restore {
        bool had;
        std::string value;
        ~Restore() { had ? ::setenv("XDG_RUNTIME_DIR", value.c_str(), 1) : ::unsetenv("XDG_RUNTIME_DIR"); }
    } restore{saved != nullptr, previous};

    const fs::path runtime = scratch().path() / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const fs::path folder = runtime / ("quelm-print-" + std::to_string(::getuid()));
    EXPECT_EQ(DefaultPrintPdfFile(), (folder / "impressao.pdf").string());
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::mask, fs::perms::owner_all);

    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    EXPECT_THROW(DefaultPrintPdfFile(), EInOutError);
    fs::remove(folder);
    fs::create_directory_symlink(scratch().path(), folder);
    EXPECT_THROW(DefaultPrintPdfFile(), EInOutError);
    fs::remove(folder);

    ::unsetenv("XDG_RUNTIME_DIR");
    const fs::path fallback = DefaultPrintPdfFile();
    EXPECT_EQ(fallback.parent_path().parent_path(), fs::temp_directory_path());
    EXPECT_EQ(fallback.parent_path().filename().string(), "quelm-print-" + std::to_string(::getuid()));
    EXPECT_EQ(fs::symlink_status(fallback.parent_path()).permissions() & fs::perms::mask, fs::perms::owner_all);
}

TEST_F(ModulePrintSettingsTest, PrintingRunsTheConfiguredCommandOnThePrintedFile) {
    database().configurePrinting("cp {file} \"" + scratch().file("copia impressa.pdf") + "\"", "");
    run(R"(
click B_Imprime
)");
    EXPECT_EQ(form().prints, 1);
    EXPECT_EQ(pdfInfo(scratch().file("copia impressa.pdf")).pages, 4);
    EXPECT_FALSE(std::filesystem::exists(database().printFile()));

    database().configurePrinting("false", "");
    run(R"(
click B_Imprime
expect error "The print command 'false' failed with status 1"
)");
    EXPECT_FALSE(form().BotaoClicado);
}

}  // namespace
}  // namespace quelm::foundation
