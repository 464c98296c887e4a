#pragma once
// The files of a printed report written into a folder (created when
// missing): "<component>-page-NNN.txt" per page, "print.prn" (ESC/P, the
// report's copies) and "print.pdf"; the page files of an earlier print in the
// folder are removed first.
#include <filesystem>
#include <string>
#include <vector>

#include "host/background_task.h"
#include "platform/dotmatrix/report_files.h"
#include "platform/dotmatrix/report_page.h"

namespace quelm::dotmatrix {
class TextReport;
}

namespace quelm::host {

// The files being written: the text pages and the printer job are written
// when it is made; the PDF preview is drawn meanwhile from a copy of the
// pages on a thread of its own, so that the print command can let the module
// and the database go while it is drawn, and finish() writes it once drawn.
// A print whose pages or job cannot be written leaves no new preview.
class PrintFiles {
public:
    // EInOutError when a text page or the printer job cannot be written (no
    // preview is written then).
    PrintFiles(const dotmatrix::TextReport& report, const std::filesystem::path& folder);
    // Waits for a drawing under way; one not begun is dropped.
    ~PrintFiles() = default;
    PrintFiles(const PrintFiles&) = delete;
    PrintFiles& operator=(const PrintFiles&) = delete;

    // Waits for the preview (drawing it here when its thread has not begun),
    // writes it and returns the text pages, their files with their texts, in
    // page order; once. EInOutError when the preview cannot be written.
    const std::vector<dotmatrix::TextPageFile>& finish();

private:
    std::vector<dotmatrix::ReportPage> pages_;
    std::filesystem::path previewFile_;
    std::vector<dotmatrix::TextPageFile> pageFiles_;
    BackgroundTask<std::string> preview_;  // last: it goes first, waiting for a drawing that reads the pages
};

}  // namespace quelm::host
