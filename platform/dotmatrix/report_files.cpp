#include "platform/dotmatrix/report_files.h"

#include <cstdio>
#include <system_error>

#include "platform/core/exceptions.h"
#include "platform/core/output_file.h"
#include "platform/dotmatrix/escp_output.h"
#include "platform/dotmatrix/pdf_preview.h"
#include "platform/dotmatrix/text_grid.h"
#include "platform/dotmatrix/text_report.h"

namespace quelm::dotmatrix {
namespace {

void ensureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw EInOutError("Cannot create the folder " + folder.string() + ": " + error.message());
}

std::string textPageName(const std::string& base, int page) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", page);
    return base + "-page-" + number + ".txt";
}

}  // namespace

bool isTextPageFileName(const std::string& name) {
    static const std::string suffix = ".txt";
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string stem = name.substr(0, name.size() - suffix.size());
    const size_t marker = stem.rfind("-page-");
    if (marker == std::string::npos || marker == 0) return false;
    const std::string digits = stem.substr(marker + 6);
    if (digits.size() < 3) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string reportFileBase(const TextReport& report) {
    std::string base = report.name().empty() ? "report" : report.name();
    for (char& c : base) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) c = '_';
    }
    return base;
}

std::vector<TextPageFile> textPageFiles(const TextReport& report) {
    std::vector<TextPageFile> pages;
    for (const ReportPage& page : report.pages())
        pages.push_back({textPageName(reportFileBase(report), page.number), renderTextGrid(page)});
    return pages;
}

std::vector<TextPageFile> writeTextPageFiles(const TextReport& report, const std::filesystem::path& folder) {
    ensureFolder(folder);
    std::vector<TextPageFile> written = textPageFiles(report);
    for (TextPageFile& file : written) {
        file.path = folder / file.path;
        writeOutputFile(file.path, file.text);
    }
    return written;
}

std::vector<std::filesystem::path> writeTextPages(const TextReport& report, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    for (TextPageFile& file : writeTextPageFiles(report, folder)) paths.push_back(std::move(file.path));
    return paths;
}

std::filesystem::path writePrinterJob(const TextReport& report, const std::filesystem::path& folder) {
    ensureFolder(folder);
    std::filesystem::path file = folder / (reportFileBase(report) + ".prn");
    writeOutputFile(file, renderEscP(report));
    return file;
}

std::filesystem::path writePreview(const TextReport& report, const std::filesystem::path& folder) {
    ensureFolder(folder);
    std::filesystem::path file = folder / (reportFileBase(report) + ".pdf");
    writePdfPreview(report, file);
    return file;
}

ReportFiles writeReportFiles(const TextReport& report, const std::filesystem::path& folder) {
    ReportFiles files;
    files.textPages = writeTextPages(report, folder);
    files.printerJob = writePrinterJob(report, folder);
    files.preview = writePreview(report, folder);
    return files;
}

}  // namespace quelm::dotmatrix
