/*
 * Recognises a BMP, PNG or JPEG image by its leading bytes and reads its size from the headers
 * without decoding any pixels. loadFromBytes tries the three parsers in that order; a parser
 * answers nullopt when the bytes are not its format or end too early, and the first size found
 * also settles the format. The range of the size is checked once, at the end, for all three.
 */
#include "foundation/picture.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/core/exceptions.h"

namespace quelm::foundation {

namespace {

// 64 bits wide, so that an unsigned 32-bit PNG size or the absolute value of the lowest BMP height
// (2147483648) still fits until loadFromBytes checks the range.
struct Size {
    int64_t width = 0;
    int64_t height = 0;
};

// Without the cast, bytes from 0x80 up would turn negative where char is signed. The offset is not
// checked here; callers test the length first.
unsigned byteAt(const std::string& bytes, size_t offset) {
    return static_cast<unsigned char>(bytes[offset]);
}

// Reads from the last byte down, so the bytes 40 01 (hex) give 0x0140 = 320. A size above 4 would
// overflow the result.
uint32_t littleEndian(const std::string& bytes, size_t offset, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | byteAt(bytes, offset + static_cast<size_t>(i));
    return value;
}

uint32_t bigEndian(const std::string& bytes, size_t offset, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = (value << 8) | byteAt(bytes, offset + static_cast<size_t>(i));
    return value;
}

// File header (14 bytes), then a 12-byte core header (16-bit sizes) or an
// info header of 40 bytes or more (32-bit sizes; a negative height is a
// top-down picture).
std::optional<Size> bmpSize(const std::string& bytes) {
    if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0) return std::nullopt;
    const uint32_t header = littleEndian(bytes, 14, 4);
    if (header == 12) return Size{littleEndian(bytes, 18, 2), littleEndian(bytes, 20, 2)};
    // The header's own length field decides how much must be present: a 40-byte header needs at
    // least 54 bytes in all.
    if (header < 40 || bytes.size() < 14 + static_cast<size_t>(header)) return std::nullopt;
    // The signed cast keeps a negative width negative, which loadFromBytes refuses, while a
    // negative height loses its sign.
    return Size{static_cast<int32_t>(littleEndian(bytes, 18, 4)),
                std::llabs(static_cast<int32_t>(littleEndian(bytes, 22, 4)))};
}

// Signature, then the IHDR chunk with the sizes.
std::optional<Size> pngSize(const std::string& bytes) {
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    return Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

// Start of image, then segments up to a start-of-frame marker with the sizes.
std::optional<Size> jpegSize(const std::string& bytes) {
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8) return std::nullopt;
    size_t offset = 2;
    while (offset + 4 <= bytes.size()) {
        if (byteAt(bytes, offset) != 0xFF) return std::nullopt;
        const unsigned marker = byteAt(bytes, offset + 1);
        if (marker == 0xFF) {
            // Extra 0xFF bytes may pad a marker; stepping one byte makes the second 0xFF the
            // possible start.
            ++offset;
            continue;
        }
        const size_t length = bigEndian(bytes, offset + 2, 2);
        // C4, C8 and CC lie inside the frame range but do not carry a picture size.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                                  marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (offset + 9 > bytes.size()) return std::nullopt;
            // Height is stored before width: marker, length (2 bytes), precision (1), then height
            // at 5 and width at 7.
            return Size{bigEndian(bytes, offset + 7, 2), bigEndian(bytes, offset + 5, 2)};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next one at 20.
        offset += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<Picture> Picture::loadFromBytes(const std::string& bytes) {
    std::optional<Size> size;
    PictureFormat format = PictureFormat::Bmp;
    if ((size = bmpSize(bytes))) {
        format = PictureFormat::Bmp;
    } else if ((size = pngSize(bytes))) {
        format = PictureFormat::Png;
    } else if ((size = jpegSize(bytes))) {
        format = PictureFormat::Jpeg;
    }
    if (!size || size->width <= 0 || size->height <= 0 || size->width > INT32_MAX ||
        size->height > INT32_MAX)
        throw Exception("Bitmap image is not valid");
    return std::unique_ptr<Picture>(new Picture(bytes, format, static_cast<int>(size->width),
                                                static_cast<int>(size->height)));
}

}  // namespace quelm::foundation
