#pragma once
// The current company's logo on a report's image.
#include "platform/report/report_items.h"

namespace quelm::foundation {

// Loads the current company's logo (GetLogotipoEmpresa) into image; without
// a logo the image is left empty. Never raises: a report prints without the
// logo rather than not at all. True when a logo was loaded.
bool LoadCompanyLogo(report::Image& image) noexcept;
// The same on the newer connection (GetLogotipoEmpresaXE).
bool LoadCompanyLogoXE(report::Image& image) noexcept;

}  // namespace quelm::foundation
