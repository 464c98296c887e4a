#include "platform/report/image_type.h"

#include "platform/core/exceptions.h"
#include "platform/core/text.h"

namespace quelm::report {

ImageType imageTypeForFileName(const std::string& fileName) {
    const size_t slash = fileName.find_last_of("/\\");
    const size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return ImageType::Metafile;
    }
    const std::string extension = UpperCase(fileName.substr(dot));
    if (extension == ".BMP") return ImageType::Bitmap;
    if (extension == ".GIF") return ImageType::Gif;
    if (extension == ".ICO") return ImageType::Icon;
    if (extension == ".JPEG" || extension == ".JPG") return ImageType::Jpeg;
    if (extension == ".PNG") return ImageType::Png;
    return ImageType::Metafile;
}

const char* imageTypeName(ImageType type) {
    switch (type) {
        case ImageType::Bitmap: return "bmp";
        case ImageType::Gif: return "gif";
        case ImageType::Icon: return "ico";
        case ImageType::Jpeg: return "jpeg";
        case ImageType::Png: return "png";
        case ImageType::Metafile: return "metafile";
    }
    return "metafile";
}

ImageType imageTypeFromName(const std::string& name) {
    for (ImageType type : {ImageType::Bitmap, ImageType::Gif, ImageType::Icon, ImageType::Jpeg,
                           ImageType::Png, ImageType::Metafile}) {
        if (SameText(name, imageTypeName(type))) return type;
    }
    throw Exception("Unknown image type '" + name + "'");
}

}  // namespace quelm::report
