#pragma once
// Document: the pages a report generates, as positioned elements in points
// (origin at the top-left corner of the sheet). Renderers draw them to PDF or
// to page images; tests may inspect them directly.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/report/font.h"
#include "platform/report/image_type.h"

namespace quelm::report {

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

// One line of text drawn in its box with the alignment (clipped to the box).
struct TextElement {
    Box box;
    std::string text;
    Font font;
    TextAlignment alignment = TextAlignment::Left;
};

struct LineElement {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double penWidth = 0.5;
    Colour colour = kBlack;
};

struct RectElement {
    Box box;
    double penWidth = 0.5;
    Colour pen = kBlack;
    bool filled = false;
    Colour fill = kWhite;
};

// A picture kept as its file bytes, decoded when drawn; a picture that cannot
// be decoded (a metafile, damaged data) draws as a crossed placeholder frame.
struct ImageElement {
    Box box;
    std::shared_ptr<const std::string> data;
    ImageType type = ImageType::Png;
    bool stretch = false;     // scale to the box
    bool keepAspect = true;   // when stretching, keep the proportions
    bool center = false;      // centre in the box
};

struct CheckBoxElement {
    Box box;
    bool checked = false;
    Colour colour = kBlack;
};

using PageElement =
    std::variant<TextElement, LineElement, RectElement, ImageElement, CheckBoxElement>;

struct Page {
    std::vector<PageElement> elements;
    int number = 0;         // absolute page number, 1-based
    int pageSetNumber = 0;  // number within its page set, 1-based
    int pageSetCount = 0;   // pages in its page set
};

struct Document {
    std::string title;
    double pageWidth = 0;   // points
    double pageHeight = 0;  // points
    std::vector<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    // Every text of a page, in drawing order, one per line (for checks and
    // searching).
    std::string pageText(int pageIndex) const;
};

}  // namespace quelm::report
