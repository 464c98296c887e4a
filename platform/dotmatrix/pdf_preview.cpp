#include "platform/dotmatrix/pdf_preview.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/core/output_file.h"
#include "platform/core/text.h"
#include "platform/dotmatrix/printable_text.h"
#include "platform/dotmatrix/text_report.h"

namespace quelm::dotmatrix {
namespace {

constexpr double PointsPerInch = 72.0;
constexpr double Margin = PointsPerInch / 4;
constexpr const char* FontFamily = "DejaVu Sans Mono";
// Where Debian's fonts-dejavu-core puts the family's upright faces.
constexpr const char* FontFolder = "/usr/share/fonts/truetype/dejavu/";

// FreeType for the faces of one preview; it goes with the last of them.
class FreeTypeLibrary {
public:
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&handle_) != 0) handle_ = nullptr;
    }
    ~FreeTypeLibrary() {
        if (handle_) FT_Done_FreeType(handle_);
    }
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
    FT_Library handle() const { return handle_; }

private:
    FT_Library handle_ = nullptr;
};

// A FreeType face and the library it needs, freed by cairo with the font
// face made of it (cairo may keep that longer than the preview).
struct FaceHolder {
    FT_Face face = nullptr;
    std::shared_ptr<FreeTypeLibrary> library;
    ~FaceHolder() {
        if (face) FT_Done_Face(face);
    }
};

struct FontFaceDeleter {
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
using FontFace = std::unique_ptr<cairo_font_face_t, FontFaceDeleter>;

// The face of the family in the file; null when it cannot be read.
FontFace loadFace(const std::shared_ptr<FreeTypeLibrary>& library, const char* file) {
    auto holder = std::make_unique<FaceHolder>();
    holder->library = library;
    if (!library->handle() ||
        FT_New_Face(library->handle(), (std::string(FontFolder) + file).c_str(), 0, &holder->face) != 0) {
        holder->face = nullptr;
        return nullptr;
    }
    FontFace fontFace(cairo_ft_font_face_create_for_ft_face(holder->face, 0));
    static const cairo_user_data_key_t holderKey{};
    if (cairo_font_face_set_user_data(fontFace.get(), &holderKey, holder.get(),
                                      [](void* held) { delete static_cast<FaceHolder*>(held); }) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    holder.release();  // now the font face's
    return fontFace;
}

// The upright faces of the preview (bold or not) read straight from their
// files, without the system's font configuration, which reads its whole
// set-up and font list first and would take longer than the preview itself.
// A face whose file is not there, and the italics, are chosen by the
// family's name.
struct PreviewFaces {
    PreviewFaces() {
        auto library = std::make_shared<FreeTypeLibrary>();
        regular = loadFace(library, "DejaVuSansMono.ttf");
        bold = loadFace(library, "DejaVuSansMono-Bold.ttf");
    }
    cairo_font_face_t* upright(bool isBold) const { return isBold ? bold.get() : regular.get(); }

    FontFace regular;
    FontFace bold;
    // The advance of "0" at size 1 in each face (bold, italic), measured
    // on the face's first use: the texts of a preview share a few faces.
    std::optional<double> unitAdvance[2][2];
};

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

struct GlyphsDeleter {
    void operator()(cairo_glyph_t* glyphs) const { cairo_glyph_free(glyphs); }
};
struct ClustersDeleter {
    void operator()(cairo_text_cluster_t* clusters) const { cairo_text_cluster_free(clusters); }
};

// Draws each character but the blanks at the start of its cell (cell i at
// left + i * advance): the characters of a text as one run of glyphs, each
// glyph placed in its cell and tied to its character, so that the preview's
// text reads as printed.
void drawInCells(cairo_t* cr, const std::u32string& characters, double left, double advance, double baseline) {
    std::u32string drawn;
    std::vector<size_t> cells;  // the cell of each character drawn
    for (size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == U' ') continue;
        drawn += characters[i];
        cells.push_back(i);
    }
    if (cells.empty()) return;
    const std::string utf8 = FromCodePoints(drawn);
    cairo_glyph_t* glyphs = nullptr;
    cairo_text_cluster_t* clusters = nullptr;
    int glyphCount = 0, clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    const cairo_status_t status =
        cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                         &glyphs, &glyphCount, &clusters, &clusterCount, &flags);
    const std::unique_ptr<cairo_glyph_t, GlyphsDeleter> ownedGlyphs(glyphs);
    const std::unique_ptr<cairo_text_cluster_t, ClustersDeleter> ownedClusters(clusters);
    if (status != CAIRO_STATUS_SUCCESS) return;  // the context keeps the font's error for the caller
    if (clusterCount != static_cast<int>(cells.size()) || (flags & CAIRO_TEXT_CLUSTER_FLAG_BACKWARD)) {
        // Not one cluster per character: each drawn by itself.
        for (size_t i = 0; i < characters.size(); ++i) {
            if (characters[i] == U' ') continue;
            cairo_move_to(cr, left + i * advance, baseline);
            cairo_show_text(cr, FromCodePoints(std::u32string(1, characters[i])).c_str());
        }
        return;
    }
    int glyph = 0;
    for (int c = 0; c < clusterCount; ++c) {
        // A character's glyphs keep their places relative to its first one.
        const double shift = glyph < glyphCount ? glyphs[glyph].x : 0;
        for (int g = 0; g < clusters[c].num_glyphs && glyph < glyphCount; ++g, ++glyph) {
            glyphs[glyph].x = left + cells[c] * advance + (glyphs[glyph].x - shift);
            glyphs[glyph].y = baseline + glyphs[glyph].y;
        }
    }
    cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs, glyphCount, clusters, clusterCount,
                           flags);
}

void drawText(cairo_t* cr, PreviewFaces& faces, const QueuedText& text, const PageSettings& settings) {
    const PrintStyle style = resolveStyle(text.style, settings.pitch);
    const double lineHeight = lineHeightPoints(settings);
    const double advance = advanceOf(style);
    const double left = textLeft(text, settings);
    const double baseline = Margin + (text.line - 1) * lineHeight + 0.78 * lineHeight;

    if (cairo_font_face_t* face = style.italic ? nullptr : faces.upright(style.bold))
        cairo_set_font_face(cr, face);
    else
        cairo_select_font_face(cr, FontFamily, style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                               style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    std::optional<double>& unitAdvance = faces.unitAdvance[style.bold ? 1 : 0][style.italic ? 1 : 0];
    if (!unitAdvance) {
        cairo_set_font_size(cr, 1.0);
        cairo_text_extents_t unit;
        cairo_text_extents(cr, "0", &unit);
        unitAdvance = unit.x_advance;
    }
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, advance / std::max(*unitAdvance, 0.1), 0.8 * lineHeight);
    cairo_set_font_matrix(cr, &matrix);

    // One character per cell, so that the grid holds whatever the font.
    const std::u32string characters = printableCharacters(text.text);
    drawInCells(cr, characters, left, advance, baseline);
    if (style.underline && !characters.empty()) {
        cairo_set_line_width(cr, 0.06 * lineHeight);
        cairo_move_to(cr, left, baseline + 0.12 * lineHeight);
        cairo_line_to(cr, left + characters.size() * advance, baseline + 0.12 * lineHeight);
        cairo_stroke(cr);
    }
}

void drawPage(cairo_surface_t* surface, cairo_t* cr, PreviewFaces& faces, const ReportPage& page) {
    const auto [width, height] = pageSize(page);
    cairo_pdf_surface_set_size(surface, width, height);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const QueuedText& text : page.texts) {
        if (text.line >= 1) drawText(cr, faces, text, page.settings);
    }
    cairo_show_page(cr);
}

[[noreturn]] void failed(const std::filesystem::path& file, cairo_status_t status) {
    throw EInOutError("Cannot write the PDF preview " + file.string() + ": " + cairo_status_to_string(status));
}

// Appends what cairo writes to the string it is given.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    } catch (...) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

}  // namespace

std::string drawPdfPreview(const std::vector<ReportPage>& pages, const std::filesystem::path& file) {
    const std::vector<ReportPage> blank(1);
    const std::vector<ReportPage>& drawn = pages.empty() ? blank : pages;

    std::string bytes;
    Surface surface(cairo_pdf_surface_create_for_stream(appendBytes, &bytes, 612, 792));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) failed(file, cairo_surface_status(surface.get()));
    Context cr(cairo_create(surface.get()));
    PreviewFaces faces;
    for (const ReportPage& page : drawn) {
        drawPage(surface.get(), cr.get(), faces, page);
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) failed(file, cairo_status(cr.get()));
    }
    cr.reset();
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) failed(file, cairo_surface_status(surface.get()));
    return bytes;
}

void writePdfPreviewFile(const std::string& bytes, const std::filesystem::path& file) {
    writeOutputFile(file, bytes, "the PDF preview");
}

void writePdfPreview(const std::vector<ReportPage>& pages, const std::filesystem::path& file) {
    writePdfPreviewFile(drawPdfPreview(pages, file), file);
}

void writePdfPreview(const TextReport& report, const std::filesystem::path& file) {
    writePdfPreview(report.pages(), file);
}

}  // namespace quelm::dotmatrix
