#include "platform/dotmatrix/pdf_preview.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>

#include "platform/core/exceptions.h"
#include "platform/core/text.h"
#include "platform/dotmatrix/printable_text.h"
#include "platform/dotmatrix/text_report.h"

namespace quelm::dotmatrix {
namespace {

constexpr double PointsPerInch = 72.0;
constexpr double Margin = PointsPerInch / 4;
constexpr const char* FontFamily = "DejaVu Sans Mono";

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

double characterWidthPoints(Pitch pitch) { return PointsPerInch * characterWidth120(pitch) / 120.0; }

double advanceOf(const PrintStyle& style) {
    return characterWidthPoints(style.pitch) * (style.expanded ? 2 : 1);
}

double lineHeightPoints(const PageSettings& settings) { return PointsPerInch / linesPerInch(settings.lpi); }

double textLeft(const QueuedText& text, const PageSettings& settings) {
    return Margin + (text.column - 1) * characterWidthPoints(settings.pitch);
}

// Width and height of the page in points.
std::pair<double, double> pageSize(const ReportPage& page) {
    const PageSettings& settings = page.settings;
    double right = Margin + std::max(settings.columns, 0) * characterWidthPoints(settings.pitch);
    for (const QueuedText& text : page.texts) {
        const PrintStyle style = resolveStyle(text.style, settings.pitch);
        right = std::max(right, textLeft(text, settings) + Length(text.text) * advanceOf(style));
    }
    const double height = 2 * Margin + std::max(page.lineCount(), 1) * lineHeightPoints(settings);
    return {right + Margin, height};
}

void drawText(cairo_t* cr, const QueuedText& text, const PageSettings& settings) {
    const PrintStyle style = resolveStyle(text.style, settings.pitch);
    const double lineHeight = lineHeightPoints(settings);
    const double advance = advanceOf(style);
    const double left = textLeft(text, settings);
    const double baseline = Margin + (text.line - 1) * lineHeight + 0.78 * lineHeight;

    cairo_select_font_face(cr, FontFamily, style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 1.0);
    cairo_text_extents_t unit;
    cairo_text_extents(cr, "0", &unit);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, advance / std::max(unit.x_advance, 0.1), 0.8 * lineHeight);
    cairo_set_font_matrix(cr, &matrix);

    // One character per cell, so that the grid holds whatever the font.
    const std::u32string characters = printableCharacters(text.text);
    for (size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == U' ') continue;
        cairo_move_to(cr, left + i * advance, baseline);
        cairo_show_text(cr, FromCodePoints(std::u32string(1, characters[i])).c_str());
    }
    if (style.underline && !characters.empty()) {
        cairo_set_line_width(cr, 0.06 * lineHeight);
        cairo_move_to(cr, left, baseline + 0.12 * lineHeight);
        cairo_line_to(cr, left + characters.size() * advance, baseline + 0.12 * lineHeight);
        cairo_stroke(cr);
    }
}

void drawPage(cairo_surface_t* surface, cairo_t* cr, const ReportPage& page) {
    const auto [width, height] = pageSize(page);
    cairo_pdf_surface_set_size(surface, width, height);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const QueuedText& text : page.texts) {
        if (text.line >= 1) drawText(cr, text, page.settings);
    }
    cairo_show_page(cr);
}

[[noreturn]] void failed(const std::filesystem::path& file, cairo_status_t status) {
    throw EInOutError("Cannot write the PDF preview " + file.string() + ": " + cairo_status_to_string(status));
}

}  // namespace

void writePdfPreview(const std::vector<ReportPage>& pages, const std::filesystem::path& file) {
    const std::vector<ReportPage> blank(1);
    const std::vector<ReportPage>& drawn = pages.empty() ? blank : pages;

    Surface surface(cairo_pdf_surface_create(file.c_str(), 612, 792));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) failed(file, cairo_surface_status(surface.get()));
    Context cr(cairo_create(surface.get()));
    for (const ReportPage& page : drawn) {
        drawPage(surface.get(), cr.get(), page);
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) failed(file, cairo_status(cr.get()));
    }
    cr.reset();
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) failed(file, cairo_surface_status(surface.get()));
}

void writePdfPreview(const TextReport& report, const std::filesystem::path& file) {
    writePdfPreview(report.pages(), file);
}

}  // namespace quelm::dotmatrix
