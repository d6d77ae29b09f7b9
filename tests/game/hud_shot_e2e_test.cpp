// Screenshots of the first frame of a shipped map at 800 x 600, 1024 x 768 and 1280 x 1024: the top bar with
// the status line, the sidebar with "Keine Karte" (the map starts without a radar centre) and the cursor in
// the middle of the screen, compared pixel by pixel with the installation's pictures and glyph strip drawn on
// the CPU.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/numbers.h"
#include "tests/game/game_runs.h"
#include "tests/game/screen_model.h"

namespace game_e2e {
namespace {

constexpr const char* kMap = "Sofortkampf/Duenenpass";

class HudShot : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(HudShot, TheFirstFrameShowsBarsStatusLineNoticeAndCursor) {
    const ScreenSize screen = GetParam();
    InstalledGame game;
    WriteConfiguration(game, {"[ Grafik ]", "Auf = " + std::to_string(screen.Auf)});
    const FirstFrame frame = ShootFirstFrame(game, kMap);
    ASSERT_TRUE(frame.Save);
    const rt::Image& shot = frame.Shot;
    ASSERT_EQ(shot.width, screen.Width);
    ASSERT_EQ(shot.height, screen.Height);
    const play::World& world = *frame.Save->Game;
    ASSERT_EQ(world.RadarAvailable, 0);

    const rt::Image top = Picture(game, "Oberflaeche0.bmp"), side = Picture(game, "Oberflaeche1.bmp");
    const rt::Image box = Picture(game, "ICON/000000.bmp");
    const rt::Image strip = Picture(game, "Zeichensatz" + std::to_string(screen.Width) + "-.bmp");
    const rt::Image team = Picture(game, "ICON/Maus_Team0.bmp"), arrow = Picture(game, "ICON/Maus.bmp");
    const float s = screen.Scale();
    const int32_t mapView = rt::Round(768 * s), barHeight = rt::Round(32 * s);

    // The top bar and over it the time, the energy and the money.
    const StatusLine status = StatusLineOf(world, box, strip, screen.Width);
    const Sprite topBar{&top, 0, 0, mapView, barHeight, 255};
    for (const Area& part : status.Parts) {
        EXPECT_EQ(Misses(shot, &topBar, status.Texts, part), 0);
        EXPECT_GT(Misses(shot, &topBar, {}, part), 100) << "the status line stands over the bar";
    }

    // The sidebar and the notice over it.
    const std::vector<Sprite> notice = NoRadarNotice(box, strip, screen.Width);
    const Sprite sidebar{&side, mapView, 0, rt::Round(256 * s), rt::Round(768 * s), 255};
    // On a 1280 x 1024 screen the design space ends 64 rows above the bottom; the map shows below it.
    const Area panel{mapView, 0, screen.Width, rt::Round(768 * s)};
    EXPECT_EQ(Misses(shot, &sidebar, notice, panel), 0);
    EXPECT_GT(Misses(shot, &sidebar, {}, panel), 500) << "the notice is there";

    // The cursor where the map loader puts it: the arrow over the player colour of nothing under it. Where
    // the colour's picture is transparent the map shows through; those pixels are left out. The loader
    // writes the screen's middle into the design position too, which the mouse phase turns into design
    // units; until it does, a screen narrower than 1024 shows the cursor at that point's design place.
    const int32_t side20 = rt::Round(20 * s);
    std::vector<std::pair<int32_t, int32_t>> places = {{screen.Width / 2, screen.Height / 2}};
    if (screen.Width != 1024)
        places.push_back({rt::Round(static_cast<float>(screen.Width / 2) * s),
                          rt::Round(static_cast<float>(screen.Height / 2) * s)});
    int32_t found = 0;
    for (const auto& [x, y] : places) {
        const Sprite colour{&team, x, y, side20, side20, 255}, pointer{&arrow, x, y, side20, side20, 155};
        int32_t misses = 0, checked = 0;
        for (int32_t py = y; py < y + side20; ++py)
            for (int32_t px = x; px < x + side20; ++px) {
                if (!Opaque(colour, px, py)) continue;
                ++checked;
                misses += !CanGive(shot.At(px, py), {&colour, &pointer}, 0, px, py, rt::Argb(0, 0, 0));
            }
        ASSERT_GT(checked, 30);
        found += misses == 0;
    }
    EXPECT_EQ(found, 1) << "the cursor is drawn at one of the places";
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, HudShot, ::testing::Values(kScreen800, kScreen1024, kScreen1280),
                         ScreenName);

}  // namespace
}  // namespace game_e2e
