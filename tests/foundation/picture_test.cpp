/*
 * Checks that a picture's format and size are read from its leading bytes and that anything else
 * is rejected. The samples are bare headers built in memory, with no pixel data.
 */
#include "foundation/picture.h"

#include <gtest/gtest.h>

#include "platform/core/exceptions.h"

namespace quelm::foundation {
namespace {

// Builds a 54-byte BMP header; a negative height marks rows stored top-down.
std::string bmp(int32_t width, int32_t height) {
    std::string bytes(54, '\0');
    auto put = [&](size_t offset, uint32_t value) {
        // BMP numbers are little-endian, lowest byte first.
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, 54);
    put(10, 54);
    put(14, 40);
    put(18, static_cast<uint32_t>(width));
    put(22, static_cast<uint32_t>(height));
    return bytes;
}

// The explicit lengths keep the NUL bytes. PNG stores width first, 0x18 by 0x10, or 24 by 16; JPEG
// stores height first, 0x20 then 0x30.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x18\0\0\0\x10\x08\x02\0\0\0", 29);
const std::string kJpeg("\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xC0\x00\x11\x08\x00\x20\x00\x30\x03", 18);

TEST(Picture, RecognisesTheFormatsALogoIsStoredIn) {
    auto bitmap = Picture::loadFromBytes(bmp(24, -16));  // top-down
    EXPECT_EQ(bitmap->format(), PictureFormat::Bmp);
    EXPECT_EQ(bitmap->width(), 24);
    EXPECT_EQ(bitmap->height(), 16);

    auto png = Picture::loadFromBytes(kPng);
    EXPECT_EQ(png->format(), PictureFormat::Png);
    EXPECT_EQ(png->width(), 24);
    EXPECT_EQ(png->height(), 16);
    EXPECT_EQ(png->bytes(), kPng);

    auto jpeg = Picture::loadFromBytes(kJpeg);
    EXPECT_EQ(jpeg->format(), PictureFormat::Jpeg);
    EXPECT_EQ(jpeg->width(), 48);
    EXPECT_EQ(jpeg->height(), 32);
}

TEST(Picture, OtherBytesAreNoPicture) {
    // INT32_MIN has no positive counterpart, so its height cannot be negated. The cuts end before
    // the PNG's height and the JPEG's size.
    for (const std::string& bytes :
         {std::string(), std::string("texto qualquer"), std::string("BM"), bmp(0, 10),
          bmp(10, INT32_MIN), kPng.substr(0, 20), kJpeg.substr(0, 10)})
        EXPECT_THROW(Picture::loadFromBytes(bytes), Exception);
}

}  // namespace
}  // namespace quelm::foundation
