// Pictures of every kind a report takes, drawn on the page: each test picture
// is plain red, so the middle of its box must come out red.
#include <cairo.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include <gtest/gtest.h>

#include "platform/report/image_type.h"
#include "platform/report/memory_row_source.h"
#include "platform/report/page_image.h"
#include "platform/report/report.h"
#include "platform/report/report_engine.h"

namespace quelm::report {
namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string redPng() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string bytes;
    cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

std::string redJpeg() {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 8;
    info.image_height = 8;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    unsigned char row[8 * 3];
    for (int x = 0; x < 8; ++x) {
        row[x * 3] = 255;
        row[x * 3 + 1] = 0;
        row[x * 3 + 2] = 0;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    free(buffer);
    return bytes;
}

void putLe(std::string& b, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 2 by 2 bitmap, 24 bits per pixel or 8 bits with a palette.
std::string redBmp(int bitsPerPixel) {
    const int rowBytes = bitsPerPixel == 24 ? 8 : 4;
    const int paletteBytes = bitsPerPixel == 8 ? 2 * 4 : 0;
    std::string b = "BM";
    putLe(b, static_cast<uint32_t>(14 + 40 + paletteBytes + 2 * rowBytes), 4);
    putLe(b, 0, 4);
    putLe(b, static_cast<uint32_t>(14 + 40 + paletteBytes), 4);
    putLe(b, 40, 4);
    putLe(b, 2, 4);
    putLe(b, 2, 4);
    putLe(b, 1, 2);
    putLe(b, static_cast<uint32_t>(bitsPerPixel), 2);
    putLe(b, 0, 4);
    putLe(b, static_cast<uint32_t>(2 * rowBytes), 4);
    putLe(b, 2835, 4);
    putLe(b, 2835, 4);
    putLe(b, bitsPerPixel == 8 ? 2 : 0, 4);
    putLe(b, 0, 4);
    if (bitsPerPixel == 8) {
        b += std::string("\x00\x00\x00\x00", 4);  // 0 black (BGR0)
        b += std::string("\x00\x00\xFF\x00", 4);  // 1 red
        for (int row = 0; row < 2; ++row) b += std::string("\x01\x01\x00\x00", 4);
    } else {
        for (int row = 0; row < 2; ++row) b += std::string("\x00\x00\xFF\x00\x00\xFF\x00\x00", 8);
    }
    return b;
}

// A 3 by 1 GIF whose codes (clear, 1, 6, end) use the code table: the third
// code stands for "1 1", made from the code just read.
std::string redGif() {
    std::string b = "GIF89a";
    putLe(b, 3, 2);
    putLe(b, 1, 2);
    b += std::string("\x80\x00\x00", 3);          // global table of 2 colours
    b += std::string("\x00\x00\x00\xFF\x00\x00", 6);  // 0 black, 1 red
    b += ",";
    putLe(b, 0, 2);
    putLe(b, 0, 2);
    putLe(b, 3, 2);
    putLe(b, 1, 2);
    b += std::string("\x00\x02\x02\x8C\x0B\x00;", 7);
    return b;
}

std::string iconWith(const std::string& png) {
    std::string b;
    putLe(b, 0, 2);
    putLe(b, 1, 2);
    putLe(b, 1, 2);
    b += std::string("\x04\x04\x00\x00", 4);
    putLe(b, 1, 2);
    putLe(b, 32, 2);
    putLe(b, static_cast<uint32_t>(png.size()), 4);
    putLe(b, 22, 4);
    return b + png;
}

bool isRed(uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) >= 0xF0 && ((pixel >> 8) & 0xFF) <= 0x10 && (pixel & 0xFF) <= 0x10;
}

TEST(ReportImages, EveryKindIsDrawnStretchedIntoItsBox) {
    const struct {
        const char* name;
        std::string bytes;
        ImageType type;
    } pictures[] = {
        {"png", redPng(), ImageType::Png},
        {"jpeg", redJpeg(), ImageType::Jpeg},
        {"bmp24", redBmp(24), ImageType::Bitmap},
        {"bmp8", redBmp(8), ImageType::Bitmap},
        {"gif", redGif(), ImageType::Gif},
        {"ico", iconWith(redPng()), ImageType::Icon},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        Report report;
        report.unit = Unit::Pixel;
        report.page.marginLeftMm = report.page.marginTopMm = 0;
        auto& image = report.titleBand().add<Image>("Picture");
        image.loadPicture(picture.bytes, picture.type);
        image.stretch = true;
        image.keepAspect = false;
        image.left = 100;
        image.top = 100;
        image.width = 60;
        image.height = 40;
        const Document document = generateDocument(report);
        const PageImage page = renderPageImage(document, 0, 1.0);
        EXPECT_TRUE(isRed(page.pixel(130, 120)));
        EXPECT_EQ(page.pixel(170, 120) & 0xFFFFFF, 0xFFFFFFu);  // outside the box
    }
}

TEST(ReportImages, PicturesFromAFieldTakeTheKindOfTheirFileName) {
    MemoryRowSource photos({{"ARQUIVO", FieldType::Blob}, {"NOME_ARQUIVO", FieldType::String}});
    photos.addRow({Variant::ansiString(redJpeg()), "foto.Jpg"});
    photos.addRow({Variant::ansiString(redPng()), "desenho.tif"});  // read as a metafile
    photos.addRow({Variant::null(), "vazia.png"});
    Report report;
    report.unit = Unit::Pixel;
    report.page.marginLeftMm = report.page.marginTopMm = 0;
    report.rowSource = &photos;
    report.detail().height = 50;
    auto& image = report.detail().add<Image>("Foto");
    image.field = "ARQUIVO";
    image.typeField = "NOME_ARQUIVO";
    image.stretch = true;
    image.width = 60;
    image.height = 40;

    const Document document = generateDocument(report);
    std::vector<ImageType> types;
    for (const PageElement& e : document.pages[0].elements) {
        if (const auto* i = std::get_if<ImageElement>(&e)) types.push_back(i->type);
    }
    EXPECT_EQ(types, (std::vector<ImageType>{ImageType::Jpeg, ImageType::Metafile}));
    const PageImage page = renderPageImage(document, 0, 1.0);
    EXPECT_TRUE(isRed(page.pixel(30, 20)));
    // The metafile cannot be drawn here: a placeholder frame, no red.
    EXPECT_FALSE(isRed(page.pixel(30, 70)));
    EXPECT_NE(page.pixel(0, 50) & 0xFFFFFF, 0xFFFFFFu);  // the placeholder's frame
}

TEST(ReportImages, DamagedPicturesDrawAPlaceholder) {
    Report report;
    report.unit = Unit::Pixel;
    report.page.marginLeftMm = report.page.marginTopMm = 0;
    auto& image = report.titleBand().add<Image>("Broken");
    std::string png = redPng();
    image.loadPicture(png.substr(0, png.size() / 2), ImageType::Png);
    image.width = 40;
    image.height = 40;
    const PageImage page = renderPageImage(generateDocument(report), 0, 1.0);
    EXPECT_FALSE(isRed(page.pixel(20, 20)));
    EXPECT_NE(page.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu);  // on the cross
}

TEST(ImageType, FollowsTheExtensionInAnyCase) {
    const struct {
        const char* name;
        ImageType type;
    } cases[] = {
        {"a.BMP", ImageType::Bitmap}, {"a.gif", ImageType::Gif},   {"a.Ico", ImageType::Icon},
        {"a.jpeg", ImageType::Jpeg},  {"a.Jpg", ImageType::Jpeg},  {"a.png", ImageType::Png},
        {"a.tif", ImageType::Metafile}, {"semextensao", ImageType::Metafile},
        {"pasta.png/arquivo", ImageType::Metafile},
    };
    for (const auto& c : cases) EXPECT_EQ(imageTypeForFileName(c.name), c.type) << c.name;
}

}  // namespace
}  // namespace quelm::report
