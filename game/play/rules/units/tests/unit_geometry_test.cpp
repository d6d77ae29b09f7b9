#include "game/play/rules/units/unit_geometry.h"

#include <gtest/gtest.h>

namespace play {
namespace {

UnitRecord At(float x, float y) {
    UnitRecord u;
    u.X = x;
    u.Y = y;
    return u;
}

TEST(UnitGeometry, DirectionToTakesTheAngleFromPositionsAndTheQuadrantFromWholePixels) {
    struct Case {
        float px, py;
        int32_t direction;
    };
    const Case cases[] = {
        {12.5f, 10.5f, 360},  // straight to the right: 360, not 0
        {10.5f, 12.5f, 90},   // straight down
        {8.5f, 10.5f, 180},
        {10.5f, 8.5f, 270},
        {12.5f, 12.5f, 45},
        {8.5f, 12.5f, 135},
        {8.5f, 8.5f, 225},
        {12.5f, 8.5f, 315},
        {11.5f, 12.5f, 63},  // atan(2) = 63.43
        {13.5f, 11.5f, 18},  // atan(1/3) = 18.43
        // Less than half a pixel to the right and a pixel down: the x step counts as none.
        {10.51f, 10.52f, 117},
    };
    const UnitRecord unit = At(10.5f, 10.5f);
    for (const Case& c : cases) EXPECT_EQ(DirectionTo(unit, c.px, c.py), c.direction) << c.px << ", " << c.py;
}

TEST(UnitGeometry, DirectionToSurvivesPositionsFromOutside) {
    EXPECT_EQ(DirectionTo(At(1e30f, -1e30f), -1e30f, 1e30f), 135);
    UnitRecord nan = At(std::numeric_limits<float>::quiet_NaN(), 0);
    const int32_t d = DirectionTo(nan, 5, 5);
    EXPECT_GE(d, 0);
    EXPECT_LE(d, 360);
}

TEST(UnitGeometry, PixelDistanceAndRadius) {
    EXPECT_EQ(PixelDistanceTo(At(1, 1), 2, 2), 45);  // 45.25
    EXPECT_EQ(PixelDistanceTo(At(1, 1), 1, 1), 0);
    UnitRecord u;
    for (auto [width, radius] : {std::pair{64, 16}, {50, 12}, {32, 8}, {3, 0}, {0, 0}}) {
        u.Width = width;
        EXPECT_EQ(UnitRadius(u), radius) << width;
    }
}

}  // namespace
}  // namespace play
