/*
 * Draws one page of a document into a 32-bit pixel buffer, and writes such a buffer out as PNG.
 * paintPage() paints on a cairo surface scaled from points to pixels, and the result is copied row
 * by row into a PageImage that no longer needs the surface.
 */
#include "platform/report/page_image.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

#include "platform/core/exceptions.h"
#include "platform/core/output_file.h"
#include "platform/report/image_decoder.h"
#include "platform/report/page_painter.h"

namespace quelm::report {

namespace {
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr int kMaxPixels = 20000;
}  // namespace

PageImage renderPageImage(const Document& document, int pageIndex, double zoom) {
    if (pageIndex < 0 || pageIndex >= document.pageCount()) {
        throw Exception("Page " + std::to_string(pageIndex + 1) + " does not exist");
    }
    // Negated so that NaN, which fails every comparison, is refused along with zero and negative
    // zooms.
    if (!(zoom > 0)) throw Exception("Zoom must be positive");
    const double scale = zoom * kPixelsPerPoint;
    PageImage image;
    // An A4 width of 595.28 points at zoom 1 gives 793.7, rounded to 794 pixels; the lower bound
    // of 1 keeps a tiny zoom from asking for an empty surface.
    image.width = std::min(kMaxPixels, std::max(1, static_cast<int>(std::lround(document.pageWidth * scale))));
    image.height = std::min(kMaxPixels, std::max(1, static_cast<int>(std::lround(document.pageHeight * scale))));
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw Exception("Cannot draw a page of " + std::to_string(image.width) + " by " +
                        std::to_string(image.height) + " pixels");
    }
    cairo_t* cr = cairo_create(surface.get());
    // A new surface is transparent, so the white sheet is what makes the pixels opaque.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    paintPage(cr, document.pages[static_cast<size_t>(pageIndex)]);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());

    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    // Rows lie a stride apart in cairo's memory but packed in pixels, so each gets its own offset.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width)],
                    data + static_cast<size_t>(y) * static_cast<size_t>(stride),
                    static_cast<size_t>(image.width) * 4);
    }
    return image;
}

void PageImage::savePng(const std::string& path) const {
    OutputFile file(path);
    // cairo wants a writable buffer and this method is const. The copy is declared before the
    // surface so that it outlives it.
    std::vector<uint32_t> copy = pixels;
    SurfacePtr surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(copy.data()), CAIRO_FORMAT_ARGB32, width, height,
        width * 4));
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.writtenPath().c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw EInOutError("Cannot write '" + path + "': " + cairo_status_to_string(status));
    }
    file.commit();
}

}  // namespace quelm::report
