#include "runtime/core/image.h"

#include <gtest/gtest.h>

namespace {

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
    ASSERT_EQ(file.size(), 54u + 212u * 10u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[28], 24);  // bits per pixel
    // The first stored row is the bottom one; blue first.
    EXPECT_EQ(file[54], rt::BlueOf(img.At(0, 9)));
    EXPECT_EQ(file[56], rt::RedOf(img.At(0, 9)));
    auto back = rt::DecodeBmp(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 70);
    EXPECT_EQ(back->height, 10);
    EXPECT_EQ(back->pixels, img.pixels);
}

TEST(BmpCodec, ScreenshotSizeMatchesFullScreenBitmap) {
    EXPECT_EQ(rt::EncodeBmp24(rt::Image(1024, 768)).size(), 2359350u);
}

TEST(BmpCodec, RefusesDamagedFiles) {
    auto good = rt::EncodeBmp24(Pattern(8, 8));
    for (size_t cut : {size_t{0}, size_t{2}, size_t{20}, size_t{53}, good.size() - 1}) {
        std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(cut));
        EXPECT_FALSE(rt::DecodeBmp(truncated)) << cut;
    }
    auto huge = good;
    huge[18] = huge[19] = huge[20] = 0x7F;  // width far beyond the limit
    EXPECT_FALSE(rt::DecodeBmp(huge));
    auto rle = good;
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
    f.insert(f.end(), {0, 0, 255, 0, 0, 255, 0, 0});  // palette: red, green
    f.insert(f.end(), {0, 1, 0, 0, 1, 0, 0, 0});      // rows padded to 4
    auto img = rt::DecodeBmp(f);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->At(0, 0), rt::Argb(255, 0, 0));
    EXPECT_EQ(img->At(1, 0), rt::Argb(0, 255, 0));
    EXPECT_EQ(img->At(0, 1), rt::Argb(0, 255, 0));
    f[46] = 9;  // palette entries beyond the file
    EXPECT_FALSE(rt::DecodeBmp(f));
}

TEST(JpegCodec, RoundTripIsClose) {
    rt::Image img(64, 48, rt::Argb(200, 120, 40));
    auto file = rt::EncodeJpeg(img, 95);
    ASSERT_GT(file.size(), 100u);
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

}  // namespace
