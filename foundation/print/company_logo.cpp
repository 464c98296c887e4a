#include "foundation/print/company_logo.h"

#include <exception>

#include "foundation/global_routines.h"
#include "foundation/picture.h"

namespace quelm::foundation {

namespace {

report::ImageType imageTypeOf(PictureFormat format) {
    switch (format) {
        case PictureFormat::Bmp: return report::ImageType::Bitmap;
        case PictureFormat::Jpeg: return report::ImageType::Jpeg;
        case PictureFormat::Png: break;
    }
    return report::ImageType::Png;
}

}  // namespace

bool LoadCompanyLogo(report::Image& image) noexcept {
    try {
        image.clearPicture();
        if (auto logo = GetLogotipoEmpresa()) {
            image.loadPicture(logo->bytes(), imageTypeOf(logo->format()));
            return true;
        }
    } catch (const std::exception&) {
        // The report prints without the logo.
    }
    return false;
}

}  // namespace quelm::foundation
