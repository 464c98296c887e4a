/*
 * Puts the current company's logo on a report image. Both public functions share LoadLogo and
 * differ only in the getter they pass to it, which yields the picture or null.
 */
#include "foundation/print/company_logo.h"

#include <exception>
#include <memory>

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

bool LoadLogo(report::Image& image, std::unique_ptr<Picture> (*companyLogo)()) noexcept {
    try {
        // Cleared before the getter runs, so that a missing logo or a failing getter does not
        // leave an earlier picture on the image.
        image.clearPicture();
        if (auto logo = companyLogo()) {
            image.loadPicture(logo->bytes(), imageTypeOf(logo->format()));
            return true;
        }
    } catch (const std::exception&) {
        // The report prints without the logo.
    }
    return false;
}

}  // namespace

bool LoadCompanyLogo(report::Image& image) noexcept { return LoadLogo(image, &GetLogotipoEmpresa); }

bool LoadCompanyLogoXE(report::Image& image) noexcept { return LoadLogo(image, &GetLogotipoEmpresaXE); }

}  // namespace quelm::foundation
