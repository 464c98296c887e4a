#include "platform/report/print_settings.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/core/exceptions.h"
#include "platform/report/atomic_file.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/report_engine.h"

extern char** environ;

namespace quelm::report {

namespace {

// A temporary PDF file removed when the object goes.
class TemporaryPdf {
public:
    TemporaryPdf() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quelm-print-XXXXXX.pdf").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const int fd = mkstemps(buffer.data(), 4);
        if (fd < 0) throw EInOutError("Cannot create a print file: " + systemErrorText(errno));
        ::close(fd);
        path_ = buffer.data();
    }
    ~TemporaryPdf() { std::remove(path_.c_str()); }
    TemporaryPdf(const TemporaryPdf&) = delete;
    TemporaryPdf& operator=(const TemporaryPdf&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void runPrintCommand(const std::vector<std::string>& command, const std::string& file) {
    std::vector<std::string> arguments;
    bool placed = false;
    for (const std::string& argument : command) {
        if (argument == "{file}") {
            arguments.push_back(file);
            placed = true;
        } else {
            arguments.push_back(argument);
        }
    }
    if (!placed) arguments.push_back(file);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (started != 0) {
        throw EInOutError("Cannot start the print command '" + command[0] +
                          "': " + systemErrorText(started));
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw EInOutError("Lost the print command '" + command[0] + "'");
    }
    if (!WIFEXITED(status)) {
        throw EInOutError("The print command '" + command[0] + "' was stopped");
    }
    if (WEXITSTATUS(status) != 0) {
        throw EInOutError("The print command '" + command[0] + "' failed with status " +
                          std::to_string(WEXITSTATUS(status)));
    }
}

}  // namespace

PrintSettings& printSettings() {
    static PrintSettings settings;
    return settings;
}

void printDocument(const Document& document, const PrintSettings& settings) {
    if (!settings.command.empty()) {
        TemporaryPdf file;
        writePdf(document, file.path());
        runPrintCommand(settings.command, file.path());
        return;
    }
    if (!settings.pdfFile.empty()) {
        writePdf(document, settings.pdfFile);
        return;
    }
    throw EInOutError("No printer is configured");
}

void printReport(Report& report, const PrintSettings& settings) {
    if (settings.command.empty() && settings.pdfFile.empty()) {
        throw EInOutError("No printer is configured");
    }
    printDocument(generateDocument(report), settings);
}

}  // namespace quelm::report
