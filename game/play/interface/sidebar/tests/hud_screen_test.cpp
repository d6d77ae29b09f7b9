// The interface on SDL's offscreen screen with the installation's pictures: the radar painted into one
// picture, the unit list drawn part by part and the panel buttons drawn once show the same pixels as every
// dot, entry and button drawn one by one in list order, at three screen sizes.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/assets/pictures.h"
#include "game/play/interface/sidebar/hud.h"
#include "game/play/interface/sidebar/radar.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "game/play/world/add_records.h"
#include "game/state/game.h"
#include "game/testing/headless_screen.h"
#include "game/testing/map_test_game.h"
#include "game/testing/test_objects.h"

namespace play {
namespace {

const std::pair<int32_t, const char*> kPictures[] = {
    {9012, "ICON/000000.bmp"},    {9009, "ICON/FF0000.bmp"},  {9010, "ICON/FFFF00.bmp"},
    {9011, "ICON/00FF00.bmp"},    {9014, "ICON/404040.bmp"},  {9300, "ICON/-.bmp"},
    {9301, "ICON/+.bmp"},         {9007, "ICON/Maus_F2.bmp"}, {9005, "ICON/Maus_P.bmp"},
    {9101, "ICON/Team1.bmp"},     {9102, "ICON/Team2.bmp"},   {9103, "ICON/Team3.bmp"},
    {9104, "ICON/Team4.bmp"},     {9500, "ICON/auto_0.bmp"},  {9501, "ICON/auto_1.bmp"},
    {9502, "ICON/auto_2.bmp"},    {9503, "ICON/auto_3.bmp"},  {9504, "ICON/Verkauf.bmp"},
    {2402, "E/Kugel-Panzer.bmp"}, {2101, "E/Infanterie.bmp"}, {2002, "E/Sammler.bmp"}};

class HudScreen : public ::testing::TestWithParam<int32_t> {
  protected:
    void SetUp() override {
        const int32_t width = GetParam();
        owned = testing::OpenHeadlessScreen(width, width * 3 / 4);
        ASSERT_NE(owned, nullptr);
        rt::Screen& screen = *owned;
        game->Screen = &screen;
        game->Tables = testing::ShippedTables();
        game::Display& d = game->Display;
        d.ScreenWidth = width;
        d.ScreenHeight = width * 3 / 4;
        d.ScreenScale = static_cast<float>(width) / 1024;
        d.TextScale = static_cast<float>(width) / 1280;
        d.ZoomScale = d.ScreenScale;
        screen.SetTransparentColour({0, 0, 0});
        const std::string folder = testing::ImageDataFolder() + "BMP/";
        for (const auto& [n, file] : kPictures) {
            ASSERT_TRUE(screen.LoadPictureFile(n, folder + file)) << file;
            screen.CreateSprite3D(n);
        }
        ASSERT_TRUE(screen.LoadPictureFile(game::kGlyphStrip,
                                           folder + "Zeichensatz" + std::to_string(width) + "-.bmp"));
        screen.SetFiltering(true);
        World& world = *game->World;
        world.MapWidth = world.MapHeight = 61;
        world.LocalPlayer = 1;
        world.Players[1].Energy = 2;
        world.RadarAvailable = 1;
        for (PlayerRecord& p : world.Players) p.Threat = "000000|0";
        // A ground of greys and black, a fog that hides a corner.
        screen.CreatePicture(game::TerrainMinimap, 61, 61);
        rt::Image& ground = *screen.EditPicture(game::TerrainMinimap);
        for (size_t i = 0; i < ground.pixels.size(); ++i)
            ground.pixels[i] = i % 7 == 0 ? 0 : 0x505050u + (i % 5) * 0x101010u;
        screen.CreatePicture(game::FogMinimap, 61, 61);
        rt::Image& fog = *screen.EditPicture(game::FogMinimap);
        for (int32_t y = 0; y < 61; ++y)
            for (int32_t x = 0; x < 61; ++x) fog.At(x, y) = x + y < 50 ? 0x0A0A0Au : 0;
        world.PictureSizes.Set(2402, 64, 64);
        world.PictureSizes.Set(2101, 32, 32);
        world.PictureSizes.Set(2002, 64, 64);
        world.PictureSizes.Set(1220, 192, 192);
        world.PictureSizes.Set(1200, 128, 128);
    }

    // Units of every owner on few cells, so that dots lie over one another; the first of player 1 selected,
    // with health from none to more than full.
    void Crowd(int32_t units, int32_t selected) {
        World& world = *game->World;
        std::mt19937 rng(5);
        std::uniform_int_distribution<int32_t> cell(0, 12);
        int32_t chosen = 0;
        for (int32_t i = 0; i < units; ++i) {
            const int32_t type = i % 5 == 0 ? 2101 : i % 7 == 0 ? 2002 : 2402;
            AddTestUnit(world, type, 20.0f + 0.37f * static_cast<float>(cell(rng)),
                        30.0f + 0.41f * static_cast<float>(cell(rng)), 1 + i % 4);
            UnitRecord& u = world.Units.Current();
            u.Hp = static_cast<float>(i % 13) * 10;  // 0 to 120 of 100
            if (u.Owner == 1 && chosen < selected) {
                u.Selection = 2;
                ++chosen;
            }
        }
        AddTestBuilding(world, 1220, 22, 32, 2);  // among the units
        AddTestBuilding(world, 1200, 26, 35, 1);
        world.Buildings.Current().Progress = 1;
        AddSandstorm(world, 640, 960, 0, 0);
    }

    template <class Draw>
    rt::Image Shot(Draw draw) {
        game->Screen->ClearScreen({30, 40, 50});
        draw(*game);
        return game->Screen->ReadScreen();
    }

    static int32_t Differences(const rt::Image& a, const rt::Image& b) {
        int32_t different = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i)
            different += (a.pixels[i] & 0xFFFFFFu) != (b.pixels[i] & 0xFFFFFFu);
        return different;
    }

    std::unique_ptr<rt::Screen> owned;
    std::unique_ptr<game::Game> game = std::make_unique<game::Game>();
};

TEST_P(HudScreen, TheRadarPictureAndTheListDrawnPartByPartShowWhatEveryDotAndEntryShows) {
    for (int32_t selected : {30, 100}) {
        SCOPED_TRACE(selected);
        game->World->Units.Clear();
        game->World->Buildings.Clear();
        Crowd(400, selected);
        const rt::Image fast = Shot(DrawRadarAndUnitList);
        ASSERT_GT(game->Screen->PictureWidth(game::kRadarPicture), 0)
            << "the radar was painted into one picture";
        const rt::Image listed = Shot(DrawRadarAndUnitListAsListed);
        EXPECT_EQ(Differences(fast, listed), 0);
        // Without a radar, the list alone.
        game->World->RadarAvailable = 0;
        EXPECT_EQ(Differences(Shot(DrawRadarAndUnitList), Shot(DrawRadarAndUnitListAsListed)), 0);
        game->World->RadarAvailable = 1;
    }
}

TEST_P(HudScreen, PanelButtonsDrawnOnceShowWhatEveryCallShows) {
    Crowd(60, 12);
    World& world = *game->World;
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next())
        world.Buildings.Current().Selection = 2;
    world.Buildings.Current().Owner = 1;
    int32_t stance = 0;
    world.Units.ForEachConst([&](const UnitRecord&) {});
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next())
        world.Units.Current().Stance = stance++ % 4;
    // Away from the buttons, over a stance button, held over it, over the sell button.
    const std::pair<int32_t, int32_t> places[] = {{300, 300}, {800, 280}, {840, 280}, {970, 700}};
    for (const auto& [x, y] : places) {
        for (int32_t click : {0, kLeftHeld}) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(click));
            game->Cursor.MouseX = x;
            game->Cursor.MouseY = y;
            game->Interface.ClickState = click;
            const rt::Image once = Shot(DrawMenusAndPanels);
            const rt::Image every = Shot(DrawMenusAndPanelsAsListed);
            EXPECT_EQ(Differences(once, every), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeSizes, HudScreen, ::testing::Values(800, 1024, 1280),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

}  // namespace
}  // namespace play
