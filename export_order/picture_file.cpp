#include "export_order/picture_file.h"

#include <filesystem>

namespace quelm::export_order {

bool IsPictureFile(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension == ".bmp" || extension == ".jpg" || extension == ".BMP" || extension == ".JPG";
}

}  // namespace quelm::export_order
