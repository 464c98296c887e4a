#pragma once
// Decoding of report pictures into cairo image surfaces, by declared kind:
// PNG, JPEG (baseline and progressive, grey, RGB, CMYK), BMP (1, 4, 8, 24 and
// 32 bits, uncompressed), GIF (first frame, transparency) and ICO (largest
// image, PNG or bitmap). Metafiles are not drawn on this system.
#include <memory>
#include <string>

#include "platform/report/image_type.h"

typedef struct _cairo_surface cairo_surface_t;

namespace quelm::report {

struct SurfaceDestroy {
    void operator()(cairo_surface_t* surface) const;
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;

// The decoded picture, or nullptr when the bytes are not a picture of that
// kind (or the kind is a metafile). Never throws for bad data.
SurfacePtr decodeImage(const std::string& bytes, ImageType type);

}  // namespace quelm::report
