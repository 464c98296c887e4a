/*
 * Prints a document either by handing a temporary PDF to a configured command or by writing it to
 * a configured PDF file. The command wins when both are set, and having neither raises
 * EInOutError.
 */
#include "platform/report/print_settings.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/core/exceptions.h"
#include "platform/core/user_temp_folder.h"
#include "platform/core/waited_program.h"
#include "platform/report/pdf_writer.h"
#include "platform/report/report_engine.h"

namespace quelm::report {

namespace {

// A temporary PDF file removed when the object goes.
class TemporaryPdf {
public:
    TemporaryPdf() {
        const std::string folder = SystemTempFolder();
        std::string pattern = (std::filesystem::path(folder) / "quelm-print-XXXXXX.pdf").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        // mkstemps() fills in the X characters in place, hence the writable, zero-terminated copy;
        // 4 is the length of the ".pdf" suffix it must leave alone.
        const int fd = mkstemps(buffer.data(), 4);
        if (fd < 0) throw EInOutError("Cannot create a print file in " + folder + ": " + systemErrorText(errno));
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

// The command must not be empty, as the error message reads its first element; printDocument()
// checks this.
void runPrintCommand(const std::vector<std::string>& command, const std::string& file) {
    const int status = RunProgramAndWait(CommandForFile(command, file));
    if (status != 0) {
        throw EInOutError("The print command '" + command[0] + "' failed with status " + std::to_string(status));
    }
}

}  // namespace

PrintSettings& printSettings() {
    // One instance for the whole process, created on the first call; changes made through the
    // reference affect later prints.
    static PrintSettings settings;
    return settings;
}

void printDocument(const Document& document, const PrintSettings& settings) {
    if (!settings.command.empty()) {
        // Lives until the command has ended, and is removed even when writing or printing raises.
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
    // Checked before generating, so that a report is not run when there is nowhere to print it.
    if (settings.command.empty() && settings.pdfFile.empty()) {
        throw EInOutError("No printer is configured");
    }
    printDocument(generateDocument(report), settings);
}

}  // namespace quelm::report
