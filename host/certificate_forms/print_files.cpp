#include "host/certificate_forms/print_files.h"

#include "platform/dotmatrix/escp_output.h"
#include "platform/dotmatrix/fresh_file.h"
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
    pageFiles_ = dotmatrix::writeTextPageFiles(report, staged_.path());
    dotmatrix::writeFreshFile(staged_.path() / "print.prn", dotmatrix::renderEscP(report));
}

const std::vector<dotmatrix::TextPageFile>& PrintFiles::finish() {
    dotmatrix::writePdfPreviewFile(preview_.get(), staged_.path() / "print.pdf");
    staged_.commit(dotmatrix::isTextPageFileName);
    for (dotmatrix::TextPageFile& page : pageFiles_) page.path = staged_.target() / page.path.filename();
    return pageFiles_;
}

}  // namespace quelm::host
