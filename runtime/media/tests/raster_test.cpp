/*
 * Checks the software drawing that works on plain pixels: walking and drawing lines, copying
 * images, filling rectangles and blending by a coverage mask. The line walk is tested most
 * closely, through a helper that collects its callbacks in order, since a clipped walk has to give
 * the same points as the whole line. The other routines draw into small images whose pixels are
 * then compared. Rectangles are x, y, width and height, and several cases push them to the 32-bit
 * limits.
 */
#include "runtime/media/raster.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace rt {
namespace {

std::vector<Point> LinePoints(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Rect clip) {
    std::vector<Point> points;
    ForEachLinePoint(x1, y1, x2, y2, clip, [&](int32_t x, int32_t y) { points.push_back({x, y}); });
    return points;
}

// Reaches from -1000 to 999 both ways, beyond the ends used with it, so clipping plays no part in
// those tests.
constexpr Rect kWide{-1000, -1000, 2000, 2000};

TEST(LinePoints, FollowGdiLineToWithoutTheEndPoint) {
    struct Case {
        int32_t x1, y1, x2, y2;
        std::vector<Point> points;
    };
    // The minor coordinate is rounded, and a half goes up in these cases: from (0,0) to (4,1), y
    // is 0.5 at x = 2 and becomes 1. A line back to its own start has no points, because the end
    // point is left out.
    const Case cases[] = {
        {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {0, 3, 0, 0, {{0, 3}, {0, 2}, {0, 1}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}}},
        {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {5, 5, 5, 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinePoints(c.x1, c.y1, c.x2, c.y2, kWide), c.points)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST(LinePoints, ConsecutiveSegmentsJoinWithoutOverlap) {
    std::vector<Point> joined = LinePoints(0, 0, 4, 2, kWide);
    const std::vector<Point> second = LinePoints(4, 2, 9, -1, kWide);
    // The first line stops before (4, 2) and the second starts there, so the joined points hold it
    // once.
    joined.insert(joined.end(), second.begin(), second.end());
    for (size_t i = 1; i < joined.size(); ++i) {
        EXPECT_NE(joined[i], joined[i - 1]);
        EXPECT_LE(std::abs(joined[i].x - joined[i - 1].x), 1);
        EXPECT_LE(std::abs(joined[i].y - joined[i - 1].y), 1);
    }
    EXPECT_EQ(joined.back(), (Point{8, 0}));
}

// The clipped walk gives exactly the points of the whole line that lie inside, in the same order.
TEST(LinePoints, ClippingKeepsExactlyThePointsInside) {
    // The fixed seed repeats the same lines on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> coordinate(-60, 60);
    // Covers x -10 to 12 and y -5 to 11, well within the range of the ends, so lines can cross it
    // from different sides.
    const Rect clip{-10, -5, 23, 17};
    for (int i = 0; i < 3000; ++i) {
        const int32_t x1 = coordinate(random), y1 = coordinate(random), x2 = coordinate(random),
                      y2 = coordinate(random);
        std::vector<Point> inside;
        for (Point p : LinePoints(x1, y1, x2, y2, kWide))
            if (p.x >= clip.x && p.x < clip.x + clip.w && p.y >= clip.y && p.y < clip.y + clip.h)
                inside.push_back(p);
        ASSERT_EQ(LinePoints(x1, y1, x2, y2, clip), inside) << x1 << "," << y1 << " " << x2 << "," << y2;
    }
}

TEST(LinePoints, FarEndsCostOnlyThePointsInside) {
    // The ends are 4,000,000,000 apart, which does not fit in 32 bits and is far too long to walk
    // point by point. Only x 0 to 9 lies inside.
    EXPECT_EQ(LinePoints(-2000000000, 5, 2000000000, 5, {0, 0, 10, 10}).size(), 10u);
    const std::vector<Point> steep = LinePoints(3, INT32_MIN, 4, INT32_MAX, {0, 0, 10, 10});
    ASSERT_EQ(steep.size(), 10u);
    EXPECT_EQ(steep.front().y, 0);
    EXPECT_EQ(steep.back().y, 9);
}

TEST(DrawImageLine, SetsTheLinePixelsInsideThePicture) {
    Image image(4, 4);
    DrawImageLine(image, -2, 1, 9, 1, {255, 0, 0});
    for (int32_t x = 0; x < 4; ++x) {
        EXPECT_EQ(image.At(x, 1), Argb(255, 0, 0));
        EXPECT_EQ(image.At(x, 0), Argb(0, 0, 0));
    }
}

Image Strip(std::initializer_list<uint32_t> pixels) {
    Image image(static_cast<int32_t>(pixels.size()), 1);
    image.pixels = pixels;
    return image;
}

TEST(BlitImage, LeavesOutTheKeyColourOnlyWhenAsked) {
    const Image src = Strip({Argb(0, 0, 0), Argb(9, 9, 9), Argb(0, 0, 0)});
    const Rgb key{0, 0, 0};
    Image keyed(3, 1, Argb(1, 2, 3));
    BlitImage(keyed, 0, 0, src, {0, 0, 3, 1}, &key);
    EXPECT_EQ(keyed.pixels, (std::vector<uint32_t>{Argb(1, 2, 3), Argb(9, 9, 9), Argb(1, 2, 3)}));
    Image opaque(3, 1, Argb(1, 2, 3));
    BlitImage(opaque, 0, 0, src, {0, 0, 3, 1}, nullptr);
    EXPECT_EQ(opaque.pixels, src.pixels);
}

TEST(BlitImage, ClipsThePartToTheSourceAndTheDestination) {
    const Image src = Strip({Argb(1, 0, 0), Argb(2, 0, 0), Argb(3, 0, 0), Argb(4, 0, 0)});
    Image dst(4, 2, Argb(0, 0, 9));
    // The part starts one pixel left of the source: the drawing moves one pixel right.
    BlitImage(dst, 0, 0, src, {-1, 0, 3, 5}, nullptr);
    EXPECT_EQ(dst.At(0, 0), Argb(0, 0, 9));
    EXPECT_EQ(dst.At(1, 0), Argb(1, 0, 0));
    EXPECT_EQ(dst.At(2, 0), Argb(2, 0, 0));
    EXPECT_EQ(dst.At(3, 0), Argb(0, 0, 9));
    // The part asks for five rows but the source has one, so row 1 stays as it was.
    EXPECT_EQ(dst.At(1, 1), Argb(0, 0, 9));
    // Off the destination's left edge and far beyond it.
    BlitImage(dst, -3, 1, src, {0, 0, 4, 1}, nullptr);
    // Drawn at x = -3, only the fourth source pixel reaches the picture, at 3 - 3 = 0.
    EXPECT_EQ(dst.At(0, 1), Argb(4, 0, 0));
    BlitImage(dst, INT32_MAX, INT32_MIN, src, {0, 0, 4, 1}, nullptr);
    BlitImage(dst, 0, 0, src, {INT32_MAX - 1, 0, INT32_MAX, 1}, nullptr);
    EXPECT_EQ(dst.At(0, 1), Argb(4, 0, 0));
}

TEST(FillImageRect, IsClippedAndIgnoresEmptyRectangles) {
    Image image(3, 3);
    FillImageRect(image, {-5, 1, 9, 1}, {7, 7, 7});
    FillImageRect(image, {0, 0, 0, 3}, {9, 9, 9});
    // The right edge, x plus width, does not fit in 32 bits; the rectangle must still count as
    // lying outside.
    FillImageRect(image, {INT32_MAX - 1, 0, INT32_MAX, 3}, {9, 9, 9});
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(image.At(x, y), y == 1 ? Argb(7, 7, 7) : Argb(0, 0, 0));
}

TEST(BlendMask, MixesTheColourByCoverage) {
    Image image(3, 1, Argb(0, 0, 200));
    const uint8_t mask[] = {0, 255, 128};
    BlendMask(image, 0, 0, mask, 3, 1, 3, {255, 0, 0});
    EXPECT_EQ(image.At(0, 0), Argb(0, 0, 200));
    EXPECT_EQ(image.At(1, 0), Argb(255, 0, 0));
    // Coverage 128 gives 255 * 128 / 255 = 128 red and leaves 200 * 127 / 255 = 99.6 blue, rounded
    // to 100.
    EXPECT_EQ(image.At(2, 0), Argb(128, 0, 100));
}

}  // namespace
}  // namespace rt
