#pragma once
// Text measuring and drawing with pango, shared by the engine (layout) and
// the renderers (drawing) so that both agree on every width. Sizes are in
// points; hinting of metrics is off so that a text measures the same on a
// PDF page and on a page image of any zoom.
#include <string>
#include <vector>

#include "platform/report/document.h"
#include "platform/report/font.h"

typedef struct _cairo cairo_t;

namespace quelm::report {

// Width of a single line of text.
double textWidth(const Font& font, const std::string& text);
// Height of one line of the font.
double lineHeight(const Font& font);
// The text broken into lines no wider than width, at its line breaks and at
// word boundaries (a word wider than the line is broken between characters).
// An empty text gives no lines.
std::vector<std::string> wrapText(const Font& font, const std::string& text, double width);

// Draws one text element on a cairo context whose user unit is the point.
void drawText(cairo_t* cr, const TextElement& element);

}  // namespace quelm::report
