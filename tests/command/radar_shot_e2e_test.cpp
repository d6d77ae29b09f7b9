// The sidebar and the top bar in screenshots, at two screen sizes: a radar centre chosen from the
// construction menu and placed by clicks is paid at once, which the status line shows; while it is a
// construction site the sidebar says there is no radar, and once the vehicle has built it the radar shows
// a dot of its owner's colour for every building and unit, under the view's frame, and a left click on it
// moves the view there, within the camera's limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/numbers.h"
#include "tests/command/command_script.h"
#include "tests/game/screen_model.h"

namespace command_e2e {
namespace {

using game_e2e::Area;
using game_e2e::Sprite;

constexpr int32_t kMoney = 5000;
constexpr int32_t kRadarPrice = 1250, kRadarEnergy = -3, kSolarEnergy = 3;
constexpr DesignPoint kRadarButton = BuildButton(847, 534);
constexpr int32_t kSiteX = 14, kSiteY = 12;
constexpr int32_t kBuildFrames = 300;  // enough for the vehicle to build the radar centre
constexpr int32_t kViewFrameAlpha = 100;
constexpr float kMapView = 768, kCellPixels = 32, kTopBar = 32;

// A design point over the middle of the radar cell (x, y) of a map `mapSide` cells wide and high.
DesignPoint OverRadarCell(const ScreenSize& screen, int32_t mapSide, int32_t x, int32_t y) {
    const float s = screen.Scale(), half = static_cast<float>(mapSide / 2);
    return {rt::Round((static_cast<float>(x) + 0.5f + 896 * s - half) / s),
            rt::Round((static_cast<float>(y) + 0.5f + 128 * s - half) / s)};
}

// Where the view goes for a click at the design point of the radar: the cell under it at the middle of the
// map view, within the camera's limits.
Camera JumpedTo(const ScreenSize& screen, const play::World& world, const DesignPoint& at) {
    const float s = screen.Scale();
    const float cellX = static_cast<float>(at.X) * s - (896 * s - static_cast<float>(world.MapWidth / 2));
    const float cellY = static_cast<float>(at.Y) * s - (128 * s - static_cast<float>(world.MapHeight / 2));
    return {game_e2e::LimitedCamera(-cellX * kCellPixels + kMapView / 2, world.MapWidth, 0),
            game_e2e::LimitedCamera(-cellY * kCellPixels + kMapView / 2, world.MapHeight, kTopBar)};
}

// The radar's dots of every building and unit and the view's frame over them, in drawing order, in screen
// pixels.
std::vector<Sprite> RadarSprites(const play::World& world, const ScreenSize& screen,
                                 const std::vector<rt::Image>& teams, const rt::Image& frame) {
    const float s = screen.Scale();
    const int32_t left = rt::Round(768 * s) + rt::Round(128 * s) - world.MapWidth / 2;
    const int32_t top = rt::Round(128 * s) - world.MapHeight / 2;
    const auto side = [](int32_t pictureSide) { return (pictureSide + 63) / 64; };
    std::vector<Sprite> sprites;
    world.Buildings.ForEachConst([&](const play::BuildingRecord& b) {
        sprites.push_back({&teams[static_cast<size_t>(b.Owner)],
                           rt::Round(static_cast<float>(left) + b.TileX),
                           rt::Round(static_cast<float>(top) + b.TileY), side(b.Width), side(b.Height), 255});
    });
    world.Units.ForEachConst([&](const play::UnitRecord& u) {
        sprites.push_back({&teams[static_cast<size_t>(u.Owner)], rt::Round(static_cast<float>(left) + u.X),
                           rt::Round(static_cast<float>(top) + u.Y), side(u.Width), side(u.Height), 255});
    });
    const Camera camera = CameraOf(screen);
    sprites.push_back({&frame, left - rt::Round(camera.X / 32), top - rt::Round(camera.Y / 32) + 1, 24, 23,
                       kViewFrameAlpha});
    return sprites;
}

// The pixels of the dots that the radar's sprites cannot give.
int32_t DotMisses(const rt::Image& shot, const std::vector<Sprite>& radar) {
    int32_t misses = 0;
    for (size_t i = 0; i + 1 < radar.size(); ++i) {
        const Sprite& dot = radar[i];
        misses += game_e2e::Misses(shot, nullptr, radar, Area{dot.x, dot.y, dot.x + dot.w, dot.y + dot.h});
    }
    return misses;
}

class RadarShot : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(RadarShot, ARadarCentreBuiltByTheVehicleBringsTheRadarAndTheMoneyShowsItsPrice) {
    const ScreenSize screen = GetParam();
    mapfile::MapFile map = PlainEarthMap(kMoney);
    PutObject(map, 2001, 11, 12, 1);
    PutObject(map, 1100, 8, 18, 1);
    PutObject(map, 1100, 10, 18, 1);
    PutObject(map, 1100, 30, 30, 2);
    InstalledGame game;
    const int32_t entry = GameEntry(game, "Radar", map, screen);
    ASSERT_GT(entry, 0);

    MouseScript s(screen, CameraOf(screen));
    s.Click(s.OnMap(11.5f, 12.5f));
    s.Click(kRadarButton);
    const auto placed = s.Click(s.OnMap(kSiteX + 0.5f, kSiteY + 0.5f));
    // The placement ends; a click on empty ground leaves nothing selected, so no menu covers the sidebar.
    s.RightClick(s.OnMap(20.5f, 20.5f));
    const auto idle = s.Click(s.OnMap(20.5f, 20.5f));
    const int32_t site = idle.Frame + 1;
    // Without a radar a click on its place moves nothing.
    s.Wait(2);
    const DesignPoint middle = OverRadarCell(screen, kMapSide, 24, 22),
                      corner = OverRadarCell(screen, kMapSide, 2, 2);
    const auto noRadar = s.Click(middle);
    s.MoveTo(s.OnMap(20.5f, 20.5f));
    const int32_t built = placed.Frame + kBuildFrames;
    s.Wait(built + 1 - s.NextFrame());
    const auto jumped = s.Click(middle);
    const auto limited = s.Click(corner);
    const std::vector<int32_t> frames = {placed.Frame, site,         noRadar.Frame,
                                         built,        jumped.Frame, limited.Frame};
    const GameRun run = PlayScript(game, "Radar", map, screen, s, frames,
                                   {FlipShowing(entry, site), FlipShowing(entry, built)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Saves saves(game, frames);

    const play::BuildingRecord* radar = BuildingAt(saves.At(placed.Frame), kSiteX, kSiteY);
    ASSERT_NE(radar, nullptr);
    EXPECT_EQ(radar->Type, 1410);
    EXPECT_EQ(LocalMoney(saves.At(placed.Frame)), kMoney - kRadarPrice);
    const play::World& during = saves.At(site);
    const play::BuildingRecord& building = ExistingBuildingAt(during, kSiteX, kSiteY);
    ASSERT_LT(building.Progress, building.ProgressTotal);
    const play::World& after = saves.At(built);
    radar = BuildingAt(after, kSiteX, kSiteY);
    ASSERT_NE(radar, nullptr);
    ASSERT_EQ(radar->Progress, radar->ProgressTotal);
    EXPECT_EQ(after.Players[1].Energy, 2 * kSolarEnergy + kRadarEnergy);
    EXPECT_EQ(LocalMoney(after), kMoney - kRadarPrice);

    const Camera start = CameraOf(screen);
    EXPECT_EQ(saves.ValuesAt(noRadar.Frame).CameraX, start.X);
    EXPECT_EQ(saves.ValuesAt(noRadar.Frame).CameraY, start.Y);
    for (const MouseScript::Done& click : {jumped, limited}) {
        const Camera to = JumpedTo(screen, after, click.At);
        EXPECT_FLOAT_EQ(saves.ValuesAt(click.Frame).CameraX, to.X) << click.At.X;
        EXPECT_FLOAT_EQ(saves.ValuesAt(click.Frame).CameraY, to.Y) << click.At.Y;
    }
    EXPECT_EQ(saves.ValuesAt(limited.Frame).CameraX, 0) << "the left edge of the map";
    EXPECT_EQ(saves.ValuesAt(limited.Frame).CameraY, kTopBar) << "the top edge of the map";
    EXPECT_LT(saves.ValuesAt(jumped.Frame).CameraX, start.X - kCellPixels);

    const rt::Image top = game_e2e::Picture(game, "Oberflaeche0.bmp");
    const rt::Image side = game_e2e::Picture(game, "Oberflaeche1.bmp");
    const rt::Image box = game_e2e::Picture(game, "ICON/000000.bmp");
    const rt::Image strip = game_e2e::Picture(game, "Zeichensatz" + std::to_string(screen.Width) + "-.bmp");
    const rt::Image frame = game_e2e::Picture(game, "ICON/Maus_P.bmp");
    std::vector<rt::Image> teams(1);
    for (int32_t owner = 1; owner <= 2; ++owner)
        teams.push_back(game_e2e::Picture(game, "ICON/Team" + std::to_string(owner) + ".bmp"));
    const float scale = screen.Scale();
    const int32_t mapView = rt::Round(768 * scale);
    const Sprite topBar{&top, 0, 0, mapView, rt::Round(32 * scale), 255};
    const Sprite sidebar{&side, mapView, 0, rt::Round(256 * scale), rt::Round(768 * scale), 255};

    for (const int32_t frameShown : {site, built}) {
        SCOPED_TRACE(frameShown);
        const rt::Image shot = game.Shot(FlipShowing(entry, frameShown));
        ASSERT_EQ(shot.width, screen.Width);
        ASSERT_EQ(shot.height, screen.Height);
        // The money after the purchase, the energy with the site's share.
        const game_e2e::StatusLine status =
            game_e2e::StatusLineOf(saves.At(frameShown), box, strip, screen.Width);
        for (const Area& part : status.Parts)
            EXPECT_EQ(game_e2e::Misses(shot, &topBar, status.Texts, part), 0);
    }

    const rt::Image duringShot = game.Shot(FlipShowing(entry, site));
    const Area panel{mapView, 0, screen.Width, screen.Height};
    EXPECT_EQ(
        game_e2e::Misses(duringShot, &sidebar, game_e2e::NoRadarNotice(box, strip, screen.Width), panel), 0);
    const rt::Image afterShot = game.Shot(FlipShowing(entry, built));
    const std::vector<Sprite> dots = RadarSprites(after, screen, teams, frame);
    EXPECT_EQ(dots.size(), 6u) << "four buildings, the vehicle and the frame";
    EXPECT_EQ(DotMisses(afterShot, dots), 0);
    EXPECT_GT(DotMisses(duringShot, RadarSprites(during, screen, teams, frame)), 8) << "no radar yet";
    EXPECT_GT(game_e2e::Misses(afterShot, &sidebar, game_e2e::NoRadarNotice(box, strip, screen.Width), panel),
              500)
        << "the notice is gone";
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, RadarShot, ::testing::Values(kScreen800, kScreen1024), ScreenName);

}  // namespace
}  // namespace command_e2e
