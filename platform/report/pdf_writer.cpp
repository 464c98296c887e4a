/*
 * Turns a document into a PDF by letting cairo stream its output into an OutputFile, which is
 * committed only once everything has succeeded. Failures of the file are kept aside in PdfStream
 * while cairo unwinds and are raised afterwards, ahead of cairo's own status.
 */
#include "platform/report/pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <exception>
#include <string_view>

#include "platform/core/exceptions.h"
#include "platform/core/output_file.h"
#include "platform/core/text.h"
#include "platform/report/page_painter.h"
#include "platform/report/report_engine.h"

namespace quelm::report {

namespace {

// Where cairo's stream goes: the output file, keeping the first failure to
// write it (which cairo itself only reports as a write error).
struct PdfStream {
    OutputFile& file;
    std::exception_ptr failure;
};

// Called from cairo's C code, which an exception must not cross, so it is stored and reported as a
// status. After the first failure nothing more is written, which keeps the original reason.
cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
    auto* stream = static_cast<PdfStream*>(closure);
    if (stream->failure) return CAIRO_STATUS_WRITE_ERROR;
    try {
        stream->file.write(std::string_view(reinterpret_cast<const char*>(data), length));
        return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        stream->failure = std::current_exception();
        return CAIRO_STATUS_WRITE_ERROR;
    }
}

}  // namespace

void writePdf(const Document& document, const std::string& path) {
    OutputFile file(path);
    PdfStream stream{file, nullptr};
    // Without a size the page falls back to A4 in points.
    const double width = document.pageWidth > 0 ? document.pageWidth : 595.28;
    const double height = document.pageHeight > 0 ? document.pageHeight : 841.89;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(writeToFile, &stream, width, height);
    cairo_t* cr = cairo_create(surface);
    if (!document.title.empty()) {
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, document.title.c_str());
    }
    for (const Page& page : document.pages) {
        paintPage(cr, page);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing writes out the remaining data through writeToFile(), so only after it do the
    // status and stream.failure tell the whole result.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (stream.failure) std::rethrow_exception(stream.failure);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw EInOutError("Cannot write the file " + path + ": " + cairo_status_to_string(status));
    }
    file.commit();
}

void exportReportToPdf(Report& report, const std::string& path) {
    writePdf(generateDocument(report), path);
}

std::string pdfExportPath(const std::string& typedPath) {
    // "a.PDF" stays as typed, while "a.txt" becomes "a.txt.pdf"; the length test keeps substr()
    // from starting before the name.
    if (typedPath.size() >= 4 && SameText(typedPath.substr(typedPath.size() - 4), ".pdf")) {
        return typedPath;
    }
    return typedPath + ".pdf";
}

}  // namespace quelm::report
