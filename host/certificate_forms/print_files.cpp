/*
 * The constructor copies the pages, starts drawing the preview from that copy and stages the text
 * pages and the printer job; finish() adds the PDF and commits them all together.
 */
#include "host/certificate_forms/print_files.h"

#include "platform/dotmatrix/escp_output.h"
#include "platform/dotmatrix/pdf_preview.h"
#include "platform/dotmatrix/report_files.h"
#include "platform/dotmatrix/text_report.h"

namespace quelm::host {

// The preview is drawn meanwhile and written only once the pages and the job are.
PrintFiles::PrintFiles(const dotmatrix::TextReport& report, const std::filesystem::path& folder)
    : pages_(report.pages()),
      staged_(folder),
      previewFile_(staged_.target() / "print.pdf"),
      preview_([this] { return dotmatrix::drawPdfPreview(pages_, previewFile_); }) {
    for (dotmatrix::TextPageFile& page : dotmatrix::textPageFiles(report)) {
        // Staged under its bare name; only afterwards does page.path become the full path in the
        // target folder, the one finish() hands back.
        staged_.write(page.path.string(), page.text);
        page.path = staged_.target() / page.path;
        pageFiles_.push_back(std::move(page));
    }
    staged_.write("print.prn", dotmatrix::renderEscP(report));
}

const std::vector<dotmatrix::TextPageFile>& PrintFiles::finish() {
    staged_.write("print.pdf", preview_.get(), "the PDF preview");
    staged_.commit(dotmatrix::isTextPageFileName);
    return pageFiles_;
}

}  // namespace quelm::host
