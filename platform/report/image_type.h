#pragma once
// Kinds of picture a report image can hold.
#include <string>

namespace quelm::report {

enum class ImageType { Bitmap, Gif, Icon, Jpeg, Png, Metafile };

// The picture kind for a file name, by its extension in any letter case:
// ".BMP" bitmap, ".GIF" GIF, ".ICO" icon, ".JPEG"/".JPG" JPEG, ".PNG" PNG,
// anything else (no extension included) metafile.
ImageType imageTypeForFileName(const std::string& fileName);

// The kind's name as templates write it ("bmp", "gif", "ico", "jpeg", "png",
// "metafile"), and back; imageTypeFromName raises quelm::Exception for an
// unknown name.
const char* imageTypeName(ImageType type);
ImageType imageTypeFromName(const std::string& name);

}  // namespace quelm::report
