#pragma once
// The files of a printed report put into a folder (created when missing):
// "<component>-page-NNN.txt" per page, "print.prn" (ESC/P, the report's
// copies) and "print.pdf". They are made in a private folder beside it and
// put in place together once all are written, taking the place of the page
// files of an earlier print there; until then, and when any of them cannot
// be written, the folder stays as it was (dotmatrix/staged_folder.h).
#include <filesystem>
#include <string>
#include <vector>

#include "host/background_task.h"
#include "platform/dotmatrix/report_files.h"
#include "platform/dotmatrix/report_page.h"
#include "platform/dotmatrix/staged_folder.h"

namespace quelm::dotmatrix {
class TextReport;
}

namespace quelm::host {

// The files being written: the text pages and the printer job are written
// when it is made; the PDF preview is drawn meanwhile from a copy of the
// pages on a thread of its own, so that the print command can let the module
// and the database go while it is drawn, and finish() writes it once drawn
// and puts the three in place. Made only for a print that succeeded.
class PrintFiles {
public:
    // EInOutError when a text page or the printer job cannot be written (the
    // folder stays as it was).
    PrintFiles(const dotmatrix::TextReport& report, const std::filesystem::path& folder);
    // Waits for a drawing under way; one not begun is dropped. Files not put
    // in place by finish() are dropped.
    ~PrintFiles() = default;
    PrintFiles(const PrintFiles&) = delete;
    PrintFiles& operator=(const PrintFiles&) = delete;

    // Waits for the preview (drawing it here when its thread has not begun),
    // writes it, puts the files in the folder and returns the text pages,
    // their files there with their texts, in page order; once. EInOutError
    // when the preview cannot be written or the files cannot be put in place
    // (the folder then stays as it was).
    const std::vector<dotmatrix::TextPageFile>& finish();

private:
    std::vector<dotmatrix::ReportPage> pages_;
    dotmatrix::StagedFolder staged_;
    std::filesystem::path previewFile_;  // the preview's name in the folder, for messages
    std::vector<dotmatrix::TextPageFile> pageFiles_;
    BackgroundTask<std::string> preview_;  // last: it goes first, waiting for a drawing that reads the pages
};

}  // namespace quelm::host
