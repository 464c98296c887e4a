#pragma once
// The pictures the order forms accept as files (label files, attachments):
// bitmaps and JPEG images, told by their extension exactly as written.
#include <string>

namespace quelm::export_order {

// The file dialog's filter for them.
inline constexpr const char* kPictureFileFilter = "Imagens (*.bmp;*.jpg)|*.bmp;*.jpg";

// True when path's extension is exactly ".bmp", ".jpg", ".BMP" or ".JPG"
// (no other spelling, and a name without extension is refused).
bool IsPictureFile(const std::string& path);

}  // namespace quelm::export_order
