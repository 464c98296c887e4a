#include "host/certificate_forms/print_files.h"

#include "host/background_task.h"

#include "platform/dotmatrix/escp_output.h"
#include "platform/dotmatrix/fresh_file.h"
#include "platform/dotmatrix/pdf_preview.h"
#include "platform/dotmatrix/report_files.h"
#include "platform/dotmatrix/text_report.h"

namespace quelm::host {

PrintFiles::PrintFiles(const dotmatrix::TextReport& report, const std::filesystem::path& folder)
    : pages_(report.pages()) {
    dotmatrix::removeTextPages(folder);
    pageFiles_ = dotmatrix::writeTextPages(report, folder);
    dotmatrix::writeFreshFile(folder / "print.prn", dotmatrix::renderEscP(report));
    preview_ = startInBackground([this, file = folder / "print.pdf"] { dotmatrix::writePdfPreview(pages_, file); });
}

PrintFiles::~PrintFiles() {
    if (preview_.valid()) preview_.wait();
}

const std::vector<std::filesystem::path>& PrintFiles::finish() {
    if (preview_.valid()) preview_.get();
    return pageFiles_;
}

}  // namespace quelm::host
