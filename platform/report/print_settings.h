#pragma once
// Printing: the system's print command, or a PDF file when there is none.
#include <string>
#include <vector>

#include "platform/report/document.h"
#include "platform/report/report.h"

namespace quelm::report {

struct PrintSettings {
    // The print command as an argument vector, program first (for example
    // {"lp", "-d", "office"}); it is started directly, never through a
    // shell. An argument "{file}" is replaced by the PDF file to print;
    // without one the file is added as the last argument. Empty: no print
    // command.
    std::vector<std::string> command;
    // Where printing writes the PDF when there is no print command; empty:
    // printing is refused.
    std::string pdfFile;
};

// The process's print settings (the host fills them from its configuration).
PrintSettings& printSettings();

// Prints every page of the document: writes it to a temporary PDF, runs the
// print command on it and waits for it, then removes the file; without a
// command, writes the PDF to settings.pdfFile. Raises EInOutError when
// nothing is configured, when the command cannot be started or ends with a
// failure status, or when a file cannot be written.
void printDocument(const Document& document, const PrintSettings& settings = printSettings());

// Generates the report and prints it (as printDocument).
void printReport(Report& report, const PrintSettings& settings = printSettings());

}  // namespace quelm::report
