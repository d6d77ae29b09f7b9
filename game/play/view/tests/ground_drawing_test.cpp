#include "game/play/view/ground_drawing.h"
#include "game/play/loop/ground_phase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/rules/fog/fog_tests.h"
#include "game/play/view/map_view.h"
#include "game/play/view/shadows.h"
#include "game/play/world/add_records.h"
#include "game/testing/draw_calls.h"
#include "game/testing/loop_test_game.h"
#include "game/testing/test_objects.h"
#include "runtime/core/files.h"

namespace play {
namespace {

using testing::CallNames;
using testing::LoopTestGame;
using testing::SpriteDraw;
using testing::SpriteDraws;

class GroundDrawing : public LoopTestGame {
  protected:
    GroundDrawing() {
        screen.Open(1024, 768, 32, rt::ScreenKind::Window);
        world.FogGrid.Fill(0);
        // Not a fog update frame, so the fog stays as each test sets it.
        game.Loop.FogPhase = 1;
        // Halves on every axis, to see each rounding.
        game.Camera = {-40.5f, 20.5f};
    }

    // Two plates on one cell and one beside it, a track print and a fire particle, a finished factory, an
    // incinerator under construction, a wall, a tower under construction, a factory still to come, a palm
    // and bones.
    void BuildSmallWorld() {
        AddFloorPlate(world, 2, 4421, 2, 3);
        AddFloorPlate(world, 2, 4103, 2, 3);
        AddFloorPlate(world, 3, 4422, 3, 3);
        AddEffect(world, 2452, 8, 100, 200, 0, 45.4f, 100.5f);
        AddEffect(world, 21, 5, 100, 200, 0, 0, 200);
        AddBuilding(world, {.Id = 1,
                            .Type = 1200,
                            .Owner = 1,
                            .Hp = 100,
                            .MaxHp = 100,
                            .Progress = 10,
                            .ProgressTotal = 10,
                            .TileX = 5,
                            .TileY = 6,
                            .RallyX = 5,
                            .RallyY = 6});
        AddBuilding(world, {.Id = 2,
                            .Type = 1300,
                            .Owner = 1,
                            .Hp = 100,
                            .MaxHp = 100,
                            .Progress = 5,
                            .ProgressTotal = 10,
                            .TileX = 8,
                            .TileY = 2,
                            .RallyX = 8,
                            .RallyY = 2});
        AddTestBuilding(world, 1000, 9, 9);
        AddTestBuilding(world, 1052, 9, 10);
        AddTestBuilding(world, 1240, 9, 11, 1, -2);
        AddDecoration(world, 4901, 10, 4, 0);
        AddDecoration(world, 4921, 12, 7, 270);
    }

    std::vector<SpriteDraw> DrawnGround() {
        screen.ClearCalls();
        RunGroundPhase(game, RuleContextOf(game), feedback);
        return SpriteDraws(screen);
    }
};

TEST_F(GroundDrawing, OrderPositionsAndAlphasAtTwoZooms) {
    struct Case {
        int32_t width, height;
        float zoom;
        std::vector<SpriteDraw> draws;
    };
    const Case cases[] = {
        {1024,
         768,
         1,
         {{4421, 24, 116, 255},
          {4103, 24, 116, 255},
          {4422, 56, 116, 255},
          {2452, 52, 212, 100},
          {1201, 104, 196, 142},
          {1301, 200, 68, 0},
          {4951, 248, 116, 142},
          {4901, 264, 132, 255},
          {4921, 328, 228, 255}}},
        {800,
         600,
         2,
         {{4421, 38, 181, 255},
          {4103, 38, 181, 255},
          {4422, 88, 181, 255},
          {2452, 124, 420, 100},
          {1201, 163, 306, 142},
          {1301, 313, 106, 0},
          {4951, 372, 169, 142},
          {4901, 397, 194, 255},
          {4921, 497, 344, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " zoom " + std::to_string(c.zoom));
        world.Effects.Clear();
        world.FloorPlates.Clear();
        world.Buildings.Clear();
        world.Decorations.Clear();
        BuildSmallWorld();
        SetDisplay(c.width, c.height, c.zoom);
        EXPECT_EQ(DrawnGround(), c.draws);
        const std::vector<std::string> names = CallNames(screen);
        ASSERT_GE(names.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
                  (std::vector<std::string>{"Flip", "ClearScreen", "Begin3DFrame"}));
        EXPECT_EQ(names.back(), "DrawSprite3D") << "the batch stays open";
    }
}

TEST_F(GroundDrawing, AGroundEffectIsSizedAndTurnedAndTheOthersAreLeftAlone) {
    SetDisplay(800, 600, 2);
    AddEffect(world, 2452, 8, 100, 200, 0, 45.4f, 100.5f);
    AddEffect(world, 21, 5, 100, 200, 0, 0, 200);
    RunGroundPhase(game, RuleContextOf(game), feedback);
    const std::vector<rt::ScreenCall> sizes = screen.CallsNamed("SetSprite3DSize");
    const std::vector<rt::ScreenCall> turns = screen.CallsNamed("SetSprite3DRotation");
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].args, (std::vector<int32_t>{2452, 25, 25}));
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].args, (std::vector<int32_t>{2452, 45}));
    ASSERT_TRUE(world.Effects.First());
    EXPECT_FLOAT_EQ(world.Effects.Current().Alpha, 100.5f - 4 * 0.04f);
    ASSERT_TRUE(world.Effects.Next());
    EXPECT_EQ(world.Effects.Current().Alpha, 200);
}

TEST_F(GroundDrawing, NearMeansWithinOneScreenHeightOfTheViewsMiddle) {
    struct Case {
        float cameraX, cameraY;
        bool drawn;
    };
    // The plate of cell (1, 1) at screen x or y -384 and 1152 is near, at -385 or 1153 it is not.
    const Case cases[] = {{-416, -32, true}, {-417, -32, false}, {1120, -32, true}, {1121, -32, false},
                          {-32, -416, true}, {-32, -417, false}, {-32, 1120, true}, {-32, 1121, false}};
    AddFloorPlate(world, 2, 4421, 1, 1);
    for (const Case& c : cases) {
        game.Camera = {c.cameraX, c.cameraY};
        EXPECT_EQ(DrawnGround().size(), c.drawn ? 1u : 0u) << c.cameraX << " " << c.cameraY;
    }
}

TEST_F(GroundDrawing, TheNearTestKeepsTheLastNearPoint) {
    EXPECT_TRUE(IsNearScreen(game, 10, -20));
    EXPECT_FALSE(IsNearScreen(game, 2000, 5));
    EXPECT_FALSE(IsNearScreen(game, 5, -400));
    EXPECT_EQ(game.MapDrawing.DrawX, 10);
    EXPECT_EQ(game.MapDrawing.DrawY, -20);
}

TEST_F(GroundDrawing, TheGroundShowsWhereExploredAndShadowsAndEffectsWhereSeenNow) {
    game.Camera = {};
    world.FogGrid.Fill(1);
    world.FogGrid(5, 5) = -1;  // explored, not seen now
    world.FogGrid(20, 20) = 0;
    for (int32_t cell : {4, 6, 7}) AddFloorPlate(world, 2, 4421, cell, cell);
    AddEffect(world, 20, 2, 5 * 32, 5 * 32, 0, 0, 200);    // blood on the explored cell
    AddEffect(world, 19, 2, 21 * 32, 21 * 32, 0, 0, 200);  // debris beside the seen one
    AddDecoration(world, 4913, 6, 6, 270);
    AddDecoration(world, 4914, 19, 19, 270);
    struct Case {
        int32_t dunkel;
        std::vector<SpriteDraw> draws;
    };
    const Case cases[] = {
        {1,
         {{4421, 128, 128, 255},
          {4421, 192, 192, 255},
          {19, 670, 670, 200},
          {4964, 576, 576, 142},
          {4913, 176, 176, 255},
          {4914, 592, 592, 255}}},
        {0,
         {{4421, 128, 128, 255},
          {4421, 192, 192, 255},
          {4421, 224, 224, 255},
          {20, 158, 158, 200},
          {19, 670, 670, 200},
          {4963, 160, 160, 142},
          {4964, 576, 576, 142},
          {4913, 176, 176, 255},
          {4914, 592, 592, 255}}},
    };
    game.Settings.GameSpeed = 0;  // the effects keep their alpha
    for (const Case& c : cases) {
        game.Settings.F9_DUNKEL = c.dunkel;
        EXPECT_EQ(DrawnGround(), c.draws) << c.dunkel;
    }
}

TEST_F(GroundDrawing, ShadowsFollowTheHourAndTheSwitches) {
    AddBuilding(world, {.Id = 1,
                        .Type = 1410,
                        .Owner = 1,
                        .Hp = 100,
                        .MaxHp = 100,
                        .Progress = 10,
                        .ProgressTotal = 10,
                        .TileX = 5,
                        .TileY = 6,
                        .RallyX = 5,
                        .RallyY = 6});
    struct Case {
        int32_t schatten, tagNacht, dayClock, hour;
        int32_t alpha;  // -1: no shadow
    };
    const Case cases[] = {
        {1, 1, 16200, 4, -1},   {1, 1, 68400, 19, -1},  {1, 1, 18000, 5, 44},  {1, 1, 68340, 18, 44},
        {1, 1, 43200, 12, 142}, {1, 1, 21600, 6, 72},   {1, -1, 7200, 9, 117}, {1, -1, 80000, 9, 117},
        {0, 1, 43200, 12, -1},  {-1, -1, 43200, 9, -1},
    };
    for (const Case& c : cases) {
        game.Settings.Effekt_Schatten = c.schatten;
        game.Settings.TagNacht = c.tagNacht;
        world.DayClock = c.dayClock;
        world.Hour = c.hour;
        const std::vector<SpriteDraw> draws = DrawnGround();
        if (c.alpha < 0) {
            EXPECT_TRUE(draws.empty()) << c.dayClock;
        } else {
            EXPECT_EQ(draws, (std::vector<SpriteDraw>{{1411, 104, 196, c.alpha}})) << c.dayClock;
        }
    }
}

TEST_F(GroundDrawing, SunLevelOverTheDay) {
    struct Case {
        int32_t dayClock, tagNacht;
        float sun;
        int32_t alpha;
    };
    const Case cases[] = {{43200, 1, -70, 142},     {21600, 1, 0, 72}, {64800, 1, 0, 72},
                          {18000, 1, 28.2596f, 44}, {0, 1, 70, 2},     {43200, -1, -45, 117},
                          {0, -1, -45, 117}};
    for (const Case& c : cases) {
        const float sun = SunLevel(c.dayClock, c.tagNacht);
        EXPECT_NEAR(sun, c.sun, 1e-3) << c.dayClock;
        EXPECT_EQ(ShadowAlpha(sun), c.alpha) << c.dayClock;
    }
    world.DayClock = 18000;
    world.Hour = 5;
    RunGroundPhase(game, RuleContextOf(game), feedback);
    EXPECT_NEAR(game.MapDrawing.SunLevel, 28.2596f, 1e-3);
}

TEST_F(GroundDrawing, AShadowShowsAtFullStrengthFromTheFrameItsBuildingIsFinished) {
    AddBuilding(world, {.Id = 1,
                        .Type = 1100,
                        .Owner = 1,
                        .Hp = 100,
                        .MaxHp = 100,
                        .Progress = 9,
                        .ProgressTotal = 10,
                        .TileX = 5,
                        .TileY = 6,
                        .RallyX = 5,
                        .RallyY = 6});
    EXPECT_EQ(DrawnGround(), (std::vector<SpriteDraw>{{1101, 104, 196, 0}}));
    world.Buildings.Current().Progress = 10;
    EXPECT_EQ(DrawnGround(), (std::vector<SpriteDraw>{{1101, 104, 196, 142}}));
    // No total to compare with: under construction.
    world.Buildings.Current().ProgressTotal = 0;
    EXPECT_EQ(DrawnGround(), (std::vector<SpriteDraw>{{1101, 104, 196, 0}}));
}

TEST_F(GroundDrawing, ATrackPrintFadesByTheGameSpeedAndGoesInTheLastFrameItIsDrawn) {
    for (auto [speed, frames] : {std::pair{4.0f, 619}, std::pair{16.0f, 155}}) {
        game.Settings.GameSpeed = speed;
        world.Effects.Clear();
        AddEffect(world, 2452, 8, 100, 200, 0, 0, 100);
        int32_t drawn = 0, removed = 0;
        for (int32_t f = 1; f <= 1000 && removed == 0; ++f) {
            screen.ClearCalls();
            FadeAndDrawGroundEffects(game);
            if (!SpriteDraws(screen).empty()) drawn = f;
            if (world.Effects.Empty()) removed = f;
        }
        EXPECT_EQ(drawn, frames) << speed;
        EXPECT_EQ(removed, frames) << speed;
    }
}

TEST_F(GroundDrawing, GroundEffectsAreDeletedInTheWalkWithoutLosingTheOthers) {
    game.Settings.GameSpeed = 16;
    for (float alpha : {1.5f, 50.0f, 1.2f, 1.6f, 80.0f}) AddEffect(world, 20, 2, 100, 100, 0, 0, alpha);
    FadeAndDrawGroundEffects(game);
    std::vector<float> left;
    world.Effects.ForEachConst([&](const EffectRecord& e) { left.push_back(e.Alpha); });
    EXPECT_EQ(left, (std::vector<float>{50.0f - 16 * 0.04f, 80.0f - 16 * 0.04f}));
}

TEST_F(GroundDrawing, ThePlayersFrameCountersStartAgainAtZero) {
    for (PlayerRecord& p : world.Players) {
        p.Energy = 5;
        p.ObjectCount = 7;
    }
    RunGroundPhase(game, RuleContextOf(game), feedback);
    for (int32_t p = 1; p <= 6; ++p) {
        EXPECT_EQ(world.Players[p].Energy, 0) << p;
        EXPECT_EQ(world.Players[p].ObjectCount, 0) << p;
    }
    EXPECT_EQ(world.Players[7].ObjectCount, 7);
}

TEST_F(GroundDrawing, F12SavesTheScreenBeforeTheFlip) {
    game.InputState.Snapshot.KeyDown[testing::kF12] = true;
    RunGroundPhase(game, RuleContextOf(game), feedback);
    EXPECT_TRUE(screen.CallsNamed("WriteScreenshot").empty());
    game.InputState.Snapshot.KeyDown[testing::kF12] = false;
    rt::SeedRandom(5);
    const std::string name = "Bild" + std::to_string(1000 + rt::Random(8999)) + ".bmp";
    rt::SeedRandom(5);
    screen.ClearCalls();
    RunGroundPhase(game, RuleContextOf(game), feedback);
    ASSERT_GE(screen.Calls().size(), 2u);
    EXPECT_EQ(screen.Calls()[0].ToString(), "WriteScreenshot \"" + name + "\"");
    EXPECT_EQ(screen.Calls()[1].op, "Flip");
    EXPECT_EQ(rt::FileSize(name), std::optional<uint64_t>(54 + 3 * 1024 * 768));
}

TEST(FogTests, TheThreeByThreeBlockAroundACell) {
    game::Game game;
    game.Settings.F9_DUNKEL = 1;
    Grid<int32_t>& fog = game.World->FogGrid;
    fog.Fill(1);
    fog(10, 10) = -1;
    fog(20, 20) = 0;
    struct Case {
        int32_t x, y;
        bool explored, visible;
    };
    const Case cases[] = {{10, 10, true, false},    {11, 9, true, false},   {12, 10, false, false},
                          {21, 21, true, true},     {22, 20, false, false}, {0, 0, false, false},
                          {256, 256, false, false}, {-1, -1, false, false}, {300, 5, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsExplored3x3(*game.World, game.Settings, c.x, c.y), c.explored) << c.x << "," << c.y;
        EXPECT_EQ(IsVisible3x3(*game.World, game.Settings, c.x, c.y), c.visible) << c.x << "," << c.y;
    }
    // The corners of the grid read only the cells inside it.
    fog(0, 0) = 0;
    fog(256, 256) = -1;
    EXPECT_TRUE(IsVisible3x3(*game.World, game.Settings, -1, -1));
    EXPECT_TRUE(IsExplored3x3(*game.World, game.Settings, 257, 257));
    EXPECT_FALSE(IsVisible3x3(*game.World, game.Settings, 257, 257));
    // Without the fog of war everything is seen.
    game.Settings.F9_DUNKEL = 0;
    EXPECT_TRUE(IsExplored3x3(*game.World, game.Settings, 100, 100));
    EXPECT_TRUE(IsVisible3x3(*game.World, game.Settings, -5, 300));
}

}  // namespace
}  // namespace play
