/*
 * Checks the BMP and JPEG codecs by encoding pictures in memory, looking at chosen bytes and
 * decoding them again. Damaged input is mostly made by encoding a good picture and then cutting it
 * or overwriting header fields, so a refusal can be put down to that one change. Decoders report a
 * refusal with an empty optional, which is why tests assert the result before they look into it.
 * BMP is compared pixel for pixel, JPEG within a tolerance because it loses detail.
 */
#include "runtime/core/image.h"
#include "runtime/core/tests/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Red follows the column, green the row and blue both, so swapped channels, flipped rows or a
// shifted row start change the pixels. The casts wrap on purpose: at x = 40 red is 280 - 256 = 24.
rt::Image Pattern(int w, int h) {
    rt::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.At(x, y) = rt::Argb(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11),
                                    static_cast<uint8_t>(x ^ y));
    return img;
}

TEST(BmpCodec, WritesPaddedBottomUpRowsAndReadsThemBack) {
    rt::Image img = Pattern(70, 10);  // 210-byte rows need 2 bytes of padding
    auto file = rt::EncodeBmp24(img);
    // The header takes 54 bytes and ten padded rows 2120, 2174 in all. This is an ASSERT because
    // the lines below index into the file.
    ASSERT_EQ(file.size(), 54u + 212u * 10u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[28], 24);  // bits per pixel
    // The first stored row is the bottom one; blue first.
    EXPECT_EQ(file[54], rt::BlueOf(img.At(0, 9)));
    // A pixel is stored blue, green, red, so the red of the first one lies two bytes after its
    // blue.
    EXPECT_EQ(file[56], rt::RedOf(img.At(0, 9)));
    auto back = rt::DecodeBmp(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 70);
    EXPECT_EQ(back->height, 10);
    // Whole pixel values are compared, including the bits that a 24-bit file does not store; the
    // decoder has to fill them in as rt::Argb does.
    EXPECT_EQ(back->pixels, img.pixels);
}

TEST(BmpCodec, ScreenshotSizeMatchesFullScreenBitmap) {
    // A row of 1024 pixels takes 3072 bytes, already a multiple of 4, so there is no padding: 54 +
    // 3072 * 768 = 2359350.
    EXPECT_EQ(rt::EncodeBmp24(rt::Image(1024, 768)).size(), 2359350u);
}

TEST(BmpCodec, RefusesDamagedFiles) {
    auto good = rt::EncodeBmp24(Pattern(8, 8));
    // The cuts leave an empty file, the two magic bytes alone, part of the header, a header one
    // byte short, and a full header with the last pixel byte missing.
    for (size_t cut : {size_t{0}, size_t{2}, size_t{20}, size_t{53}, good.size() - 1}) {
        std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(cut));
        EXPECT_FALSE(rt::DecodeBmp(truncated)) << cut;
    }
    auto huge = good;
    // The width is a little-endian number at byte 18. Its top byte stays 0, so it reads 0x7F7F7F =
    // 8355711 and is positive; the size is what gets it refused, not the sign.
    huge[18] = huge[19] = huge[20] = 0x7F;  // width far beyond the limit
    EXPECT_FALSE(rt::DecodeBmp(huge));
    auto rle = good;
    // Byte 30 begins the compression field, where 1 means run-length coding.
    rle[30] = 1;  // compressed bitmaps are not read
    EXPECT_FALSE(rt::DecodeBmp(rle));
    auto badBits = good;
    badBits[28] = 7;
    EXPECT_FALSE(rt::DecodeBmp(badBits));
}

TEST(BmpCodec, ReadsTopDownAndPalettedBitmaps) {
    // 2x2, 8-bit palette, top-down (negative height).
    std::vector<uint8_t> f = {'B', 'M', 0, 0, 0,    0,    0,    0,    0, 0, 54 + 8, 0, 0, 0, 40, 0, 0, 0,
                              2,   0,   0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 8,      0, 0, 0, 0,  0, 0, 0,
                              0,   0,   0, 0, 0,    0,    0,    0,    0, 0, 2,      0, 0, 0, 0,  0, 0, 0};
    // A palette entry is four bytes, blue first, so 0, 0, 255, 0 is red. Two entries fill the 8
    // bytes between the header and the pixel offset of 54 + 8.
    f.insert(f.end(), {0, 0, 255, 0, 0, 255, 0, 0});  // palette: red, green
    // Top-down means that these first four bytes are row 0: index 0 is red, index 1 green, then
    // two bytes of padding.
    f.insert(f.end(), {0, 1, 0, 0, 1, 0, 0, 0});      // rows padded to 4
    auto img = rt::DecodeBmp(f);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->At(0, 0), rt::Argb(255, 0, 0));
    EXPECT_EQ(img->At(1, 0), rt::Argb(0, 255, 0));
    EXPECT_EQ(img->At(0, 1), rt::Argb(0, 255, 0));
    // Byte 46 holds the number of palette entries. Nine need 36 bytes after the header, up to byte
    // 90, but the file has 70.
    f[46] = 9;  // palette entries beyond the file
    EXPECT_FALSE(rt::DecodeBmp(f));
}

TEST(BmpCodec, ReadsAFileWithinItsSizeLimitOnly) {
    rt::testing::TempFolder dir;
    std::vector<uint8_t> bmp = rt::EncodeBmp24(rt::Image(3, 2, rt::Argb(1, 2, 3)));
    dir.Write("a.bmp", std::string(bmp.begin(), bmp.end()));
    dir.Write("b.bmp", "BM but nothing more");
    // The limit is inclusive: the file's exact size is accepted and one byte less is refused
    // below. A broken file and a missing one give the same empty result.
    std::optional<rt::Image> read = rt::ReadBmpFile(dir / "a.bmp", bmp.size());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->At(2, 1), rt::Argb(1, 2, 3));
    EXPECT_FALSE(rt::ReadBmpFile(dir / "a.bmp", bmp.size() - 1));
    EXPECT_FALSE(rt::ReadBmpFile(dir / "b.bmp", 1000));
    EXPECT_FALSE(rt::ReadBmpFile(dir / "c.bmp", 1000));
}

TEST(JpegCodec, RoundTripIsClose) {
    // A single colour has no edges to blur, so what remains is small rounding loss and a tolerance
    // of 3 is enough.
    rt::Image img(64, 48, rt::Argb(200, 120, 40));
    auto file = rt::EncodeJpeg(img, 95);
    ASSERT_GT(file.size(), 100u);
    // FF D8 is the marker that starts a JPEG.
    EXPECT_EQ(file[0], 0xFF);
    EXPECT_EQ(file[1], 0xD8);
    auto back = rt::DecodeJpeg(file);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, 64);
    ASSERT_EQ(back->height, 48);
    uint32_t p = back->At(10, 10);
    EXPECT_NEAR(rt::RedOf(p), 200, 3);
    EXPECT_NEAR(rt::GreenOf(p), 120, 3);
    EXPECT_NEAR(rt::BlueOf(p), 40, 3);
}

TEST(JpegCodec, RefusesDamagedFiles) {
    auto file = rt::EncodeJpeg(Pattern(32, 32));
    EXPECT_FALSE(rt::DecodeJpeg(std::vector<uint8_t>(file.begin(), file.begin() + 10)));
    std::vector<uint8_t> garbage(500, 0x5A);
    EXPECT_FALSE(rt::DecodeJpeg(garbage));
    // A truncated scan still decodes (libjpeg pads it); it must not crash.
    std::vector<uint8_t> half(file.begin(), file.begin() + static_cast<long>(file.size() / 2));
    (void)rt::DecodeJpeg(half);
}

// Where a JPEG's frame header sits, and how to make it claim another size.
void SetJpegSize(std::vector<uint8_t>& file, uint16_t width, uint16_t height) {
    // Looks for the first FF C0, the marker of a baseline frame header. After it come two bytes of
    // length and one of precision, so the height sits at i + 5 and the width at i + 7, both with
    // the high byte first. The bound i + 9 keeps the last write, at i + 8, inside the file and
    // also copes with an empty one.
    for (size_t i = 0; i + 9 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == 0xC0) {
            file[i + 5] = static_cast<uint8_t>(height >> 8);
            file[i + 6] = static_cast<uint8_t>(height);
            file[i + 7] = static_cast<uint8_t>(width >> 8);
            file[i + 8] = static_cast<uint8_t>(width);
            return;
        }
    }
    // FAIL returns from this helper alone and needs it to be void; the calling test goes on with
    // the file unchanged.
    FAIL() << "no frame header";
}

TEST(JpegCodec, RefusesSmallFilesThatClaimHugePictures) {
    // Found by fuzzing: 115 bytes that claim 2312 x 9729 pixels kept libjpeg busy for seconds.
    const std::vector<uint8_t> found = {
        0xFF, 0xD8, 0xFF, 0x00, 0x01, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x06, 0x04, 0x05, 0x06, 0x05, 0x04, 0x5D,
        0x5D, 0x5D, 0x5D, 0x01, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x06, 0x04, 0x05, 0x06, 0x05, 0x04, 0x5D, 0x5D,
        0x5D, 0x06, 0x07, 0x07, 0x06, 0x08, 0x0A, 0x10, 0x0A, 0x0A, 0x09, 0x09, 0x0A, 0x14, 0x0E, 0x0F, 0x0C,
        0x10, 0x17, 0x14, 0x18, 0x18, 0x17, 0x14, 0x16, 0x16, 0x1A, 0x1D, 0x25, 0x1F, 0x1A, 0x1B, 0x23, 0x1C,
        0x16, 0x16, 0x1F, 0x2D, 0x30, 0x2D, 0x25, 0x28, 0x29, 0x28, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x26, 0x01,
        0x09, 0x08, 0x01, 0x01, 0x11, 0x00, 0x11, 0x40, 0x21, 0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00,
        0x3F, 0x00, 0x3F, 0x6D, 0xE3, 0xFF, 0xC4, 0x00, 0x1F, 0x10, 0x00, 0x9E, 0xD9,
    };
    EXPECT_FALSE(rt::DecodeJpeg(found));
    // A good file's header claiming 16384 x 4096 would otherwise decode into 256 MB of grey.
    auto file = rt::EncodeJpeg(Pattern(8, 8));
    // Just the header changes; the scan still holds the data of an 8 x 8 picture.
    SetJpegSize(file, 16384, 4096);
    EXPECT_FALSE(rt::DecodeJpeg(file));
    // Real pictures lie far below the limit, the flattest one too.
    auto flat = rt::EncodeJpeg(rt::Image(1024, 1024, rt::Argb(0, 0, 0)));
    // One flat colour packs very many pixels into few bytes, so of ordinary pictures this kind
    // comes closest to looking like a false claim. A stricter limit has to keep accepting it.
    auto back = rt::DecodeJpeg(flat);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 1024);
    EXPECT_EQ(back->height, 1024);
}

}  // namespace
