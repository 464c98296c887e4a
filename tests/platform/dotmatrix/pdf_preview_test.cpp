#include "platform/dotmatrix/pdf_preview.h"

#include <cairo.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/dotmatrix/report_files.h"
#include "platform/dotmatrix/text_report.h"

extern char** environ;

namespace quelm::dotmatrix {
namespace {

// Releases the font caches that cairo and fontconfig keep for the process,
// so that the leak checker sees only what the code under test keeps.
class FontCacheRelease : public ::testing::Environment {
public:
    void TearDown() override {
        cairo_debug_reset_static_data();
        // fontconfig comes in through cairo; the test does not link it itself.
        using Fini = void (*)();
        if (auto fini = reinterpret_cast<Fini>(dlsym(RTLD_DEFAULT, "FcFini"))) fini();
    }
};
const ::testing::Environment* const fontCacheRelease = ::testing::AddGlobalTestEnvironment(new FontCacheRelease);

// Runs a program with its arguments and returns what it wrote to standard output.
std::string runProgram(const std::vector<std::string>& arguments) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
    close(channel[0]);
    if (spawned == 0) waitpid(child, nullptr, 0);
    return output;
}

// The text with every run of blanks reduced to one blank.
std::string singleSpaced(const std::string& text) {
    std::string result;
    for (char c : text) {
        if (c == ' ' && !result.empty() && result.back() == ' ') continue;
        result += c;
    }
    return result;
}

struct PdfPreview : ::testing::Test {
    PdfPreview() {
        std::filesystem::remove_all(folder);
        report.TamanhoQteLinhas = 44;
        report.TamanhoQteColunas = 136;
        report.FonteTamanhoPadrao = Pitch::S17cpp;
    }
    ~PdfPreview() override { std::filesystem::remove_all(folder); }
    // One folder per test process: ctest runs the tests in parallel.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("dotmatrix-pdf-preview-" + std::to_string(getpid()));
    TextReport report{nullptr, "RDprint1"};
};

TEST_F(PdfPreview, EachPageIsDrawnAtTheSizeOfItsFormWithItsTexts) {
    report.open();
    report.ImpF(15, 4, "CARNE BOVINA CONGELADA", 64);
    report.ImpF(25, 124, "CONTINUA...", 64);
    report.NovaPagina();
    report.ImpF(15, 4, "POSIÇÃO FINAL", StyleBold | StyleUnderline | 64);
    report.ImpF(35, 95, "Março", 16);
    report.ImpF(50, 4, "ABAIXO DA ULTIMA LINHA", 64);  // the page grows to hold it
    report.close();

    const auto files = writeReportFiles(report, folder);
    ASSERT_TRUE(std::filesystem::exists(files.preview));
    EXPECT_EQ(files.preview.filename(), "RDprint1.pdf");
    EXPECT_EQ(files.printerJob.filename(), "RDprint1.prn");
    EXPECT_EQ(files.textPages.size(), 2u);

    const std::string info = singleSpaced(runProgram({"pdfinfo", "-f", "1", "-l", "2", files.preview.string()}));
    EXPECT_NE(info.find("Pages: 2"), std::string::npos) << info;
    // 136 columns of 7/120 inch and 44 lines of 1/6 inch, plus a quarter inch
    // around; the second page runs down to its line 50.
    EXPECT_NE(info.find("Page 1 size: 607.2 x 564 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Page 2 size: 607.2 x 636 pts"), std::string::npos) << info;

    const std::string text = runProgram({"pdftotext", "-layout", files.preview.string(), "-"});
    for (const char* expected : {"CARNE BOVINA CONGELADA", "CONTINUA...", "POSIÇÃO FINAL", "Março",
                                 "ABAIXO DA ULTIMA LINHA"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
}

TEST_F(PdfPreview, AFileThatCannotBeWrittenRaisesAnInputOutputError) {
    report.open();
    report.close();
    EXPECT_THROW(writePdfPreview(report, folder / "missing" / "preview.pdf"), EInOutError);
}

}  // namespace
}  // namespace quelm::dotmatrix
