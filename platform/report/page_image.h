#pragma once
// Pages drawn as images, for a previewer on screen.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/report/document.h"

namespace quelm::report {

// A page drawn at a zoom: 1.0 is the page at its real size on a 96 pixels per
// inch screen. Pixels are 32-bit 0xAARRGGBB, opaque, top row first.
struct PageImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t pixel(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    // Writes the image as a PNG file; raises EInOutError when it cannot.
    void savePng(const std::string& path) const;
};

// Draws page pageIndex (0-based) on a white sheet at the zoom; raises
// quelm::Exception when the page does not exist or the zoom is not positive.
PageImage renderPageImage(const Document& document, int pageIndex, double zoom);

}  // namespace quelm::report
