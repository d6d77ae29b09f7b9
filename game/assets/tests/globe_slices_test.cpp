#include "game/assets/globe_slices.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// A texture whose every pixel tells where it lies.
rt::Image Marked(int32_t width, int32_t height) {
    rt::Image image(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            image.At(x, y) =
                rt::Argb(static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(y + 1));
    return image;
}

TEST(GlobeSlices, RowsCoverTheTextureAndOneRowBelow) {
    EXPECT_EQ(std::accumulate(game::kGlobeRowHeights.begin(), game::kGlobeRowHeights.end() - 1, 0), 432);
    EXPECT_EQ(game::GlobeSliceRect(6, 3), (rt::Rect{72, 120, 24, 32}));
    EXPECT_EQ(game::GlobeSliceRect(0, 0), (rt::Rect{0, 0, 24, 12}));
    EXPECT_EQ(game::GlobeSliceRect(18, 36), (rt::Rect{864, 432, 24, 1}));
    EXPECT_EQ(game::GlobeSliceNumber(6, 3), 5603);
    EXPECT_EQ(game::GlobeSliceNumber(18, 36), 6836);
}

TEST(GlobeSlices, SliceHoldsItsRectangleAndBlackOutsideTheTexture) {
    const rt::Image texture = Marked(864, 432);
    const rt::Image slice = game::CutGlobeSlice(texture, 6, 3);
    ASSERT_EQ(slice.width, 24);
    ASSERT_EQ(slice.height, 32);
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 24; ++x) ASSERT_EQ(slice.At(x, y), texture.At(72 + x, 120 + y));
    // Column 36 lies wholly right of the texture, row 18 below it.
    for (const auto& [row, column] : {std::pair{0, 36}, std::pair{18, 0}, std::pair{18, 36}})
        for (uint32_t p : game::CutGlobeSlice(texture, row, column).pixels) ASSERT_EQ(p, rt::Argb(0, 0, 0));
}

TEST(GlobeSlices, TextureOfAnotherSizeIsCutWithinItsBounds) {
    const rt::Image small = Marked(30, 20);
    const rt::Image slice = game::CutGlobeSlice(small, 1, 1);  // x 24..47, y 12..27
    EXPECT_EQ(slice.At(0, 0), small.At(24, 12));
    EXPECT_EQ(slice.At(5, 7), small.At(29, 19));
    EXPECT_EQ(slice.At(6, 0), rt::Argb(0, 0, 0));
    EXPECT_EQ(slice.At(0, 8), rt::Argb(0, 0, 0));
    for (uint32_t p : game::CutGlobeSlice(rt::Image(), 6, 3).pixels) ASSERT_EQ(p, rt::Argb(0, 0, 0));
}

}  // namespace
