#include "game/play/load/terrain_layer.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/assets/pictures.h"
#include "game/play/view/radar_images.h"
#include "game/play/world/add_records.h"
#include "game/play/world/terrain_kinds.h"
#include "game/testing/map_test_game.h"
#include "runtime/core/image.h"
#include "runtime/media/recording_screen.h"

namespace play {
namespace {

class TerrainLayer : public ::testing::Test {
  protected:
    TerrainLayer() {
        game.Screen = &screen;
        testing::LinkImagePictures(dir);
        // 12 x 10 vertices: Sand, an Erde column, Wueste, Stein and Spice corners.
        world.MapWidth = 13;
        world.MapHeight = 11;
        for (int32_t x = 1; x <= 12; ++x)
            for (int32_t y = 1; y <= 10; ++y) world.TerrainGrid(x, y) = SandColour;
        for (int32_t y = 1; y <= 10; ++y) world.TerrainGrid(3, y) = ErdeColour;
        world.TerrainGrid(6, 4) = WuesteColour;
        world.TerrainGrid(8, 5) = SteinColour;
        world.TerrainGrid(10, 7) = SpiceColour;
        world.FogGrid.Fill(1);
        world.DayClock = 12 * 3600;
    }

    uint32_t Pixel(int32_t picture, int32_t x, int32_t y) const {
        return screen.PictureImage(picture)->At(x, y);
    }

    rt::testing::TempProgramFolder dir;
    rt::RecordingScreen screen;
    game::Game game;
    World& world = *game.World;
};

constexpr uint32_t kBlack = rt::Argb(0, 0, 0);

TEST_F(TerrainLayer, LoadingBarAndPlates) {
    BuildTerrainLayer(game);
    EXPECT_EQ(testing::LoadingPercents(screen), (std::vector<int32_t>{0, 25, 50, 75, 100}));
    // 11 x 9 cells, every one with at least one plate.
    int32_t cells = 0, last = 0;
    world.FloorPlates.ForEachConst([&](const FloorPlateRecord& p) {
        cells += p.Number != last;
        last = p.Number;
    });
    EXPECT_EQ(cells, 11 * 9);
}

TEST_F(TerrainLayer, TerrainMinimapShowsEachCellsTopLeftKindInGrey) {
    BuildTerrainLayer(game);
    const rt::Image* image = screen.PictureImage(game::TerrainMinimap);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 13);
    EXPECT_EQ(image->height, 11);
    for (int32_t y = 0; y < 11; ++y) {
        for (int32_t x = 0; x < 13; ++x) {
            const bool cell = x >= 1 && x <= 11 && y >= 1 && y <= 9;
            const rt::Rgb grey = cell ? MinimapGrey(world.TerrainGrid(x, y)) : rt::Rgb{};
            EXPECT_EQ(Pixel(game::TerrainMinimap, x, y), rt::ToArgb(grey)) << x << "," << y;
        }
    }
    EXPECT_EQ(Pixel(game::TerrainMinimap, 3, 5), rt::Argb(60, 60, 60));
    EXPECT_EQ(Pixel(game::TerrainMinimap, 6, 4), rt::Argb(120, 120, 120));
    EXPECT_EQ(Pixel(game::TerrainMinimap, 8, 5), rt::Argb(40, 40, 40));
    EXPECT_EQ(Pixel(game::TerrainMinimap, 10, 7), rt::Argb(80, 80, 80));
    EXPECT_EQ(Pixel(game::TerrainMinimap, 1, 1), rt::Argb(100, 100, 100));
    EXPECT_EQ(screen.PictureWidth(game::MinimapPixel), 1);
    EXPECT_EQ(screen.PictureHeight(game::MinimapPixel), 1);
}

TEST_F(TerrainLayer, FogMinimapIsDarkWhereNeverSeen) {
    world.FogGrid(4, 5) = 0;
    world.FogGrid(0, 0) = -1;
    world.FogGrid(12, 10) = 0;
    world.FogGrid(13, 11) = 0;  // beyond the picture: clipped
    BuildTerrainLayer(game);
    const rt::Image* image = screen.PictureImage(game::FogMinimap);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 13);
    EXPECT_EQ(image->height, 11);
    for (int32_t y = 0; y < 11; ++y) {
        for (int32_t x = 0; x < 13; ++x) {
            const bool seen = (x == 4 && y == 5) || (x == 0 && y == 0) || (x == 12 && y == 10);
            EXPECT_EQ(Pixel(game::FogMinimap, x, y), seen ? kBlack : rt::Argb(10, 10, 10)) << x << "," << y;
        }
    }
    EXPECT_EQ(Pixel(game::FogPixel, 0, 0), kBlack);
    EXPECT_EQ(screen.PictureWidth(game::FogPixel), 1);
}

TEST_F(TerrainLayer, PixelBrushesChangeOnePixelAndLeaveTheScreenAsTarget) {
    BuildTerrainLayer(game);
    PaintMinimapPixel(screen, 5, 6, {80, 80, 80});
    UncoverFogPixel(screen, 7, 2);
    EXPECT_EQ(Pixel(game::TerrainMinimap, 5, 6), rt::Argb(80, 80, 80));
    EXPECT_EQ(Pixel(game::TerrainMinimap, 5, 5), rt::Argb(100, 100, 100));
    EXPECT_EQ(Pixel(game::FogMinimap, 7, 2), kBlack);
    EXPECT_EQ(Pixel(game::FogMinimap, 7, 3), rt::Argb(10, 10, 10));
    EXPECT_EQ(screen.CallsNamed("SetDrawTarget").back().args, std::vector<int32_t>{rt::kScreenTarget});
}

TEST_F(TerrainLayer, StormsWaitOutsideTheMapAndAreAtMostThree) {
    const struct { int32_t setting, storms; } cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 3}, {1000, 3}, {-2, 0}};
    for (const auto& c : cases) {
        AddSandstorm(world, 5, 5, 90, 0);
        game.Settings.F9_Sturm = c.setting;
        BuildTerrainLayer(game);
        EXPECT_EQ(world.Sandstorms.Count(), static_cast<size_t>(c.storms)) << c.setting;
        world.Sandstorms.ForEachConst([](const SandstormRecord& s) {
            EXPECT_EQ(s.X, -1000.0f);
            EXPECT_EQ(s.Y, -1000.0f);
            EXPECT_EQ(s.Direction, 0.0f);
            EXPECT_EQ(s.Reserved, 0);
        });
    }
}

TEST_F(TerrainLayer, ShadowHourAndShadowLoading) {
    const struct {
        int32_t dayClock, tagNacht, shadows, hour;
    } cases[] = {
        {5 * 3600 + 1800, 1, 1, 9},   {20 * 3600, 1, 1, 9},  {18 * 3600, 1, 1, 18},
        {18 * 3600 + 3599, 1, 1, 18}, {6 * 3600, 1, 1, 6},   {12 * 3600, -1, 1, 9},
        {12 * 3600, 0, 1, 12},        {13 * 3600, 1, 0, 13}, {-5, 1, 1, 9},
    };
    for (const auto& c : cases) {
        screen.ClearCalls();
        world.DayClock = c.dayClock;
        game.Settings.TagNacht = c.tagNacht;
        game.Settings.Effekt_Schatten = c.shadows;
        BuildTerrainLayer(game);
        EXPECT_EQ(world.Hour, c.hour) << c.dayClock;
        EXPECT_EQ(testing::ShadowHours(screen),
                  c.shadows == 1 ? std::vector<int32_t>{c.hour} : std::vector<int32_t>{});
    }
}

TEST_F(TerrainLayer, PassabilityFollowsThePlates) {
    BuildTerrainLayer(game);
    // The Sand-Stein transitions around vertex (8, 5) block their four cells; the map border is blocked.
    for (int32_t x : {7, 8})
        for (int32_t y : {4, 5}) EXPECT_EQ(world.ObstacleGrid(x, y), -1) << x << "," << y;
    EXPECT_EQ(world.ObstacleGrid(6, 4), 0);  // Sand-Wueste
    EXPECT_EQ(world.ObstacleGrid(2, 2), 0);
    EXPECT_EQ(world.ObstacleGrid(0, 3), -1);
    EXPECT_EQ(world.ObstacleGrid(12, 3), -1);
}

TEST_F(TerrainLayer, ASecondBuildReplacesEverything) {
    BuildTerrainLayer(game);
    const size_t plates = world.FloorPlates.Count();
    world.MapWidth = 5;
    world.MapHeight = 4;
    BuildTerrainLayer(game);
    EXPECT_LT(world.FloorPlates.Count(), plates);
    EXPECT_EQ(screen.PictureWidth(game::TerrainMinimap), 5);
    EXPECT_EQ(screen.PictureHeight(game::FogMinimap), 4);
}

}  // namespace
}  // namespace play
