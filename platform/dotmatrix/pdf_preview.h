#pragma once
// The report as a PDF preview: each page drawn in a monospace font where the
// printer would print it.
//
// A page is as wide as its columns at the default pitch (wider when a text
// runs past the last column) and as tall as its lines at its line spacing
// (taller when a text stands below the last line), with a margin of a
// quarter inch around. A text starts at (column - 1) characters of the
// default pitch and (line - 1) lines from the top; each of its characters
// takes one character of its own pitch (twice that when expanded) and prints
// bold, italic and underlined as its style says (print_style.h).
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dotmatrix/report_page.h"

namespace quelm::dotmatrix {

class TextReport;

// Writes the pages to file as PDF, one PDF page per page (one blank page
// when there are none), as an output file (platform/core/output_file.h).
// Raises EInOutError naming the file and the system's reason when it cannot
// be written.
void writePdfPreview(const std::vector<ReportPage>& pages, const std::filesystem::path& file);
// The same in two steps: the pages drawn as the bytes of the PDF (file names
// the preview in a failure's message), then those bytes written to file.
std::string drawPdfPreview(const std::vector<ReportPage>& pages, const std::filesystem::path& file);
void writePdfPreviewFile(const std::string& bytes, const std::filesystem::path& file);
// The report's pages.
void writePdfPreview(const TextReport& report, const std::filesystem::path& file);

}  // namespace quelm::dotmatrix
