#pragma once
// Picture: an image held as the bytes of its file format, such as the
// company logo stored in QUELM_FIS.EMPRESA.LOGOTIPO. The formats a logo may
// be stored in are recognised: BMP, PNG and JPEG.
#include <memory>
#include <string>

namespace quelm::foundation {

enum class PictureFormat { Bmp, Png, Jpeg };

class Picture {
public:
    // A new picture from the bytes of a BMP, PNG or JPEG image. Raises
    // quelm::Exception "Bitmap image is not valid" when the bytes are none of
    // them or their header gives no size.
    static std::unique_ptr<Picture> loadFromBytes(const std::string& bytes);

    PictureFormat format() const { return format_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& bytes() const { return bytes_; }

private:
    Picture(std::string bytes, PictureFormat format, int width, int height)
        : bytes_(std::move(bytes)), format_(format), width_(width), height_(height) {}
    std::string bytes_;
    PictureFormat format_;
    int width_;
    int height_;
};

}  // namespace quelm::foundation
