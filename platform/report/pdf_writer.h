#pragma once
// Writing reports to PDF files.
#include <string>

#include "platform/report/document.h"
#include "platform/report/report.h"

namespace quelm::report {

// Writes every page of the document to a PDF file at path, replacing it, as
// an output file (platform/core/output_file.h): written beside the file and
// moved over it only when complete, so a failed write leaves an existing
// file untouched; a new file takes the umask, a replaced one keeps its
// permissions; a link is followed only when it is the user's own. Raises
// EInOutError naming the path and the system's reason when the file cannot
// be written. A document without pages gives a PDF of one blank page.
void writePdf(const Document& document, const std::string& path);

// Generates the report and writes it to path (as writePdf).
void exportReportToPdf(Report& report, const std::string& path);

// The file name a PDF export writes for the name the user typed: the name
// followed by ".pdf", except when it already ends with ".pdf" (any letter
// case).
std::string pdfExportPath(const std::string& typedPath);

}  // namespace quelm::report
