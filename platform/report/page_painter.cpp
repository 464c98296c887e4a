/*
 * Paints the elements of a page on a cairo context, in the order the page holds them, so later
 * ones cover earlier ones. paintPage() picks the paint() overload by element type; coordinates are
 * points from the top left corner. Lines, rectangles and check boxes set their own colour and pen
 * width before drawing, and images restore the state they change.
 */
#include "platform/report/page_painter.h"

#include <cairo.h>

#include <algorithm>

#include "platform/report/image_decoder.h"
#include "platform/report/text_layout.h"

namespace quelm::report {

namespace {

// Size in points of an image pixel when the image is not stretched: 96 pixels take 72 points.
constexpr double kPointsPerScreenPixel = 72.0 / 96.0;

void setColour(cairo_t* cr, Colour colour) {
    cairo_set_source_rgb(cr, ((colour.rgb >> 16) & 0xFF) / 255.0, ((colour.rgb >> 8) & 0xFF) / 255.0,
                         (colour.rgb & 0xFF) / 255.0);
}

void paint(cairo_t* cr, const LineElement& line) {
    if (line.penWidth <= 0) return;
    setColour(cr, line.colour);
    cairo_set_line_width(cr, line.penWidth);
    cairo_move_to(cr, line.x1, line.y1);
    cairo_line_to(cr, line.x2, line.y2);
    cairo_stroke(cr);
}

void paint(cairo_t* cr, const RectElement& rect) {
    cairo_rectangle(cr, rect.box.x, rect.box.y, rect.box.width, rect.box.height);
    if (rect.filled) {
        setColour(cr, rect.fill);
        if (rect.penWidth > 0) {
            // Filling normally consumes the path; it is preserved here because the outline below
            // strokes the same rectangle.
            cairo_fill_preserve(cr);
        } else {
            cairo_fill(cr);
        }
    }
    if (rect.penWidth > 0) {
        setColour(cr, rect.pen);
        cairo_set_line_width(cr, rect.penWidth);
        cairo_stroke(cr);
    }
    // Drops the path of a rectangle with neither fill nor pen, which would otherwise be drawn by
    // the next stroke.
    cairo_new_path(cr);
}

void paintPlaceholder(cairo_t* cr, const Box& box) {
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_set_line_width(cr, 0.5);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_move_to(cr, box.x, box.y);
    cairo_line_to(cr, box.right(), box.bottom());
    cairo_move_to(cr, box.right(), box.y);
    cairo_line_to(cr, box.x, box.bottom());
    cairo_stroke(cr);
}

void paint(cairo_t* cr, const ImageElement& image) {
    if (!image.data) return;
    SurfacePtr surface = decodeImage(*image.data, image.type);
    // Data that cannot be decoded shows as a grey crossed box, so the rest of the page still
    // prints.
    if (!surface) {
        paintPlaceholder(cr, image.box);
        return;
    }
    const double pixelWidth = cairo_image_surface_get_width(surface.get());
    const double pixelHeight = cairo_image_surface_get_height(surface.get());
    double scaleX = kPointsPerScreenPixel;
    double scaleY = kPointsPerScreenPixel;
    if (image.stretch) {
        scaleX = image.box.width / pixelWidth;
        scaleY = image.box.height / pixelHeight;
        // The smaller scale makes the whole image fit. A 200 by 100 image in a 100 by 100 box has
        // scales 0.5 and 1, so it is drawn 100 by 50 and, when centred, 25 points down.
        if (image.keepAspect) scaleX = scaleY = std::min(scaleX, scaleY);
    }
    double x = image.box.x;
    double y = image.box.y;
    if (image.center) {
        x += (image.box.width - pixelWidth * scaleX) / 2;
        y += (image.box.height - pixelHeight * scaleY) / 2;
    }
    cairo_save(cr);
    // Clipping cuts off an unstretched image larger than its box; it is set before the translation
    // because the box is in page coordinates.
    cairo_rectangle(cr, image.box.x, image.box.y, image.box.width, image.box.height);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scaleX, scaleY);
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

void paint(cairo_t* cr, const CheckBoxElement& box) {
    // The mark is a square at the left edge, centred vertically: a box 40 by 10 gives a side of
    // 10.
    const double side = std::min(box.box.width, box.box.height);
    if (side <= 0) return;
    const double x = box.box.x;
    const double y = box.box.y + (box.box.height - side) / 2;
    setColour(cr, box.colour);
    cairo_set_line_width(cr, std::max(0.5, side / 14));
    cairo_rectangle(cr, x, y, side, side);
    cairo_stroke(cr);
    if (box.checked) {
        cairo_set_line_width(cr, std::max(0.8, side / 8));
        cairo_move_to(cr, x + side * 0.2, y + side * 0.55);
        cairo_line_to(cr, x + side * 0.42, y + side * 0.78);
        cairo_line_to(cr, x + side * 0.82, y + side * 0.24);
        cairo_stroke(cr);
    }
}

void paint(cairo_t* cr, const TextElement& text) { drawText(cr, text); }

}  // namespace

void paintPage(cairo_t* cr, const Page& page) {
    for (const PageElement& element : page.elements) {
        std::visit([&](const auto& e) { paint(cr, e); }, element);
    }
}

}  // namespace quelm::report
