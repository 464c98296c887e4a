#pragma once
// The queued pages of a report written to a folder, as the host renders a
// closed report: one text-grid file per page "<name>-page-NNN.txt", the
// printer job "<name>.prn" (ESC/P) and the preview "<name>.pdf", where
// <name> is the component's name ("report" when it has none; characters
// other than letters, digits, "-" and "_" become "_").
#include <filesystem>
#include <string>
#include <vector>

namespace quelm::dotmatrix {

class TextReport;

struct ReportFiles {
    std::vector<std::filesystem::path> textPages;  // in page order
    std::filesystem::path printerJob;
    std::filesystem::path preview;
};

// The file-name base of a report.
std::string reportFileBase(const TextReport& report);

// Whether a file name is that of a text page a report writes
// ("<name>-page-NNN.txt", any name, at least three digits): the files of an
// earlier print that a folder drops when the next print is put in it.
bool isTextPageFileName(const std::string& name);

// A text page as written: its file and the text grid it holds.
struct TextPageFile {
    std::filesystem::path path;
    std::string text;
};

// The text pages of the report, in page order, each with its file's name
// (no folder) and its text grid.
std::vector<TextPageFile> textPageFiles(const TextReport& report);
// Writes one text grid per page into folder (created when missing) and
// returns the paths in page order. EInOutError when a file cannot be written.
std::vector<std::filesystem::path> writeTextPages(const TextReport& report, const std::filesystem::path& folder);
// The same, returning each page's file with its text.
std::vector<TextPageFile> writeTextPageFiles(const TextReport& report, const std::filesystem::path& folder);
// Writes the ESC/P job into folder and returns its path. EInOutError on failure.
std::filesystem::path writePrinterJob(const TextReport& report, const std::filesystem::path& folder);
// Writes the PDF preview into folder and returns its path. EInOutError on failure.
std::filesystem::path writePreview(const TextReport& report, const std::filesystem::path& folder);
// All three.
ReportFiles writeReportFiles(const TextReport& report, const std::filesystem::path& folder);

}  // namespace quelm::dotmatrix
