/*
 * Measures, wraps and draws text through pango layouts. textWidth, lineHeight and wrapText build a
 * short-lived layout on a context kept for the thread, while drawText builds its layout on the
 * target cairo context. Both paths take their options from makeFontOptions and their font from
 * applyFont, which keeps measured and drawn widths in step, so a change to the setup of one path
 * must be made in the other too.
 */
#include "platform/report/text_layout.h"

#include <pango/pangocairo.h>

#include <memory>

namespace quelm::report {

namespace {

// These deleters let unique_ptr hold the C objects, so they are released on an exception as well.
// This one takes void*, so it serves contexts and layouts alike; it gives up one reference, and
// the object goes with the last one.
struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
struct FontDescriptionFree {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
struct FontOptionsFree {
    void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
};

using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

// With metric hinting on, glyph advances would be rounded to whole device units, and the error
// would add up along a line and change with the zoom.
std::unique_ptr<cairo_font_options_t, FontOptionsFree> makeFontOptions() {
    std::unique_ptr<cairo_font_options_t, FontOptionsFree> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    return options;
}

// One measuring context per thread (pango objects are not thread-safe).
PangoContext* measuringContext() {
    // Built on a thread's first measurement and released when the thread ends. The default font
    // map belongs to pango, so it is not released here.
    thread_local std::unique_ptr<PangoContext, GObjectUnref> context = [] {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        std::unique_ptr<PangoContext, GObjectUnref> ctx(pango_font_map_create_context(map));
        auto options = makeFontOptions();
        pango_cairo_context_set_font_options(ctx.get(), options.get());
        return ctx;
    }();
    return context.get();
}

std::unique_ptr<PangoFontDescription, FontDescriptionFree> describe(const Font& font) {
    std::unique_ptr<PangoFontDescription, FontDescriptionFree> d(pango_font_description_new());
    pango_font_description_set_family(d.get(), font.family.c_str());
    // An absolute size bypasses the font map's resolution, so one unit stays one point: size 12
    // becomes 12 * 1024 = 12288 pango units.
    pango_font_description_set_absolute_size(d.get(), font.size * PANGO_SCALE);
    pango_font_description_set_weight(d.get(), font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d.get(), font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

// The layout copies the description and takes its own reference to the attribute list, so both can
// be released here. The underline attribute has no range set and so covers the whole text, even
// when the text is set afterwards, as both callers do.
void applyFont(PangoLayout* layout, const Font& font) {
    auto description = describe(font);
    pango_layout_set_font_description(layout, description.get());
    if (font.underline) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
}

// The length is passed in bytes, which is how pango counts UTF-8 text.
LayoutPtr measuringLayout(const Font& font, const std::string& text) {
    LayoutPtr layout(pango_layout_new(measuringContext()));
    applyFont(layout.get(), font);
    pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
    return layout;
}

// Pango counts in 1/1024 of a unit: 12800 gives 12.5 points.
double toPointsFromPango(int value) { return static_cast<double>(value) / PANGO_SCALE; }

}  // namespace

double textWidth(const Font& font, const std::string& text) {
    LayoutPtr layout = measuringLayout(font, text);
    // Keeps line breaks from starting a new line, as drawText does, so the width is that of the
    // one line drawn.
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    PangoRectangle logical;
    // The logical rectangle counts advances and spaces; the ink rectangle, not asked for here,
    // would cover only the painted marks.
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return toPointsFromPango(logical.width);
}

double lineHeight(const Font& font) {
    // The sample joins an accented capital with a letter that reaches below the baseline, so the
    // height has room for both.
    LayoutPtr layout = measuringLayout(font, "Ág");
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return toPointsFromPango(logical.height);
}

std::vector<std::string> wrapText(const Font& font, const std::string& text, double width) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    LayoutPtr layout = measuringLayout(font, text);
    // The fraction is cut, not rounded up, so the limit never exceeds the width asked for: 200.5
    // points give 205312 units.
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    const int count = pango_layout_get_line_count(layout.get());
    for (int i = 0; i < count; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), i);
        // start_index and length count bytes of the text given to the layout, so they fit substr
        // directly even with accented letters. The line itself belongs to the layout and must not
        // be freed.
        std::string piece = text.substr(static_cast<size_t>(line->start_index),
                                        static_cast<size_t>(line->length));
        while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r')) piece.pop_back();
        lines.push_back(std::move(piece));
    }
    return lines;
}

void drawText(cairo_t* cr, const TextElement& element) {
    if (element.text.empty()) return;
    // The clip cuts whatever does not fit the box; the restore at the end lifts it again, together
    // with the colour set below.
    cairo_save(cr);
    cairo_rectangle(cr, element.box.x, element.box.y, element.box.width, element.box.height);
    cairo_clip(cr);
    LayoutPtr layout(pango_cairo_create_layout(cr));
    auto options = makeFontOptions();
    // The layout's context starts with options taken from the target surface. They are replaced
    // before anything is measured, and the layout must be told of the change or it may keep
    // results from the old ones.
    pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options.get());
    pango_layout_context_changed(layout.get());
    applyFont(layout.get(), element.font);
    pango_layout_set_text(layout.get(), element.text.c_str(), static_cast<int>(element.text.size()));
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);

    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    const double width = toPointsFromPango(logical.width);
    double x = element.box.x;
    // The layout has no width of its own, so alignment is worked out here. In a box from 10 to
    // 110, a text 40 wide starts at 70 when right-aligned and at 40 when centred. A text wider
    // than the box starts left of it and loses that part to the clip.
    if (element.alignment == TextAlignment::Right) {
        x = element.box.right() - width;
    } else if (element.alignment == TextAlignment::Center) {
        x = element.box.x + (element.box.width - width) / 2;
    }
    // The colour is packed as 0xRRGGBB, and cairo wants parts from 0 to 1: 0xFF8000 gives 1.0,
    // about 0.502 and 0.
    const uint32_t rgb = element.font.colour.rgb;
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0);
    cairo_move_to(cr, x, element.box.y);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
}

}  // namespace quelm::report
