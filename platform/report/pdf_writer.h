#pragma once
// Writing reports to PDF files.
#include <string>

#include "platform/report/document.h"
#include "platform/report/report.h"

namespace quelm::report {

// Writes every page of the document to a PDF file at path, replacing it. The
// file is written beside the target and moved over it only when complete, so
// a failed write leaves an existing file untouched. Raises EInOutError naming
// the path when the file cannot be written. A document without pages gives a
// PDF of one blank page.
void writePdf(const Document& document, const std::string& path);

// Generates the report and writes it to path (as writePdf).
void exportReportToPdf(Report& report, const std::string& path);

// The file name a PDF export writes for the name the user typed: the name
// followed by ".pdf", except when it already ends with ".pdf" (any letter
// case).
std::string pdfExportPath(const std::string& typedPath);

}  // namespace quelm::report
