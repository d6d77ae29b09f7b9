// Screenshots of the first frame of a shipped map at 800 x 600 and 1024 x 768: the top bar with the status
// line, the sidebar with "Keine Karte" (the map starts without a radar centre) and the cursor in the middle
// of the screen, compared pixel by pixel with the installation's pictures and glyph strip drawn on the CPU.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/numbers.h"
#include "tests/game/game_runs.h"
#include "tests/game/screen_model.h"

namespace game_e2e {
namespace {

constexpr const char* kMap = "Sofortkampf/Duenenpass";
constexpr int32_t kBoxAlpha = 170;

struct Screen {
    int32_t auf, width, height;
    float s() const { return static_cast<float>(width) / 1024; }
    float ts() const { return static_cast<float>(width) / 1280; }
};

// The box and the glyph cells of a line of sprite text at design point (x, y), left-aligned (1) or centred
// (0), in drawing order.
void AddText(std::vector<Sprite>& out, const rt::Image& box, const rt::Image& strip, std::string_view text,
             float x, float y, int32_t align, const Screen& screen) {
    const auto n = static_cast<float>(text.size());
    const float g = 12 * screen.ts(), xs = x * screen.s(), ys = y * screen.s();
    const float shift = align == 0 ? -n * g / 2 - g : 0;
    out.push_back({&box, rt::Round(xs + 6 * screen.ts() + shift), rt::Round(ys - 3 * screen.ts()),
                   rt::Round((n + 1) * g), rt::Round(25 * screen.ts()), kBoxAlpha});
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int32_t k = (c == 0xFC ? 135 : c) - 30;  // the strip keeps the u with the dots at 135
        const int32_t w = rt::Round(g - 1), h = rt::Round(20 * screen.ts());
        out.push_back({&strip,
                       rt::Round(static_cast<float>(rt::Round(static_cast<float>(i + 1) * g)) + xs + shift),
                       rt::Round(ys), w, h, 255, rt::Round(static_cast<float>(k) * g), 0, w, h});
    }
}

std::string Padded(int32_t number, size_t width, char fill) {
    std::string digits = std::to_string(number);
    return std::string(width > digits.size() ? width - digits.size() : 0, fill) + digits;
}

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << " x " << screen.height;
}

class HudShot : public ::testing::TestWithParam<Screen> {};

TEST_P(HudShot, TheFirstFrameShowsBarsStatusLineNoticeAndCursor) {
    const Screen screen = GetParam();
    InstalledGame game;
    WriteConfiguration(game, {"[ Grafik ]", "Auf = " + std::to_string(screen.auf)});
    const FirstFrame frame = ShootFirstFrame(game, kMap);
    ASSERT_TRUE(frame.Save);
    const rt::Image& shot = frame.Shot;
    ASSERT_EQ(shot.width, screen.width);
    ASSERT_EQ(shot.height, screen.height);
    const play::World& world = *frame.Save->Game;
    ASSERT_EQ(world.RadarAvailable, 0);

    const rt::Image top = Picture(game, "Oberflaeche0.bmp"), side = Picture(game, "Oberflaeche1.bmp");
    const rt::Image box = Picture(game, "ICON/000000.bmp");
    const rt::Image strip = Picture(game, "Zeichensatz" + std::to_string(screen.width) + "-.bmp");
    const rt::Image team = Picture(game, "ICON/Maus_Team0.bmp"), arrow = Picture(game, "ICON/Maus.bmp");
    const float s = screen.s();
    const int32_t mapView = rt::Round(768 * s), barHeight = rt::Round(32 * s);

    // The top bar and over it the time, the energy and the money; the frame rate, which depends on the
    // clock, is left out with the box it stands in.
    const play::PlayerRecord& local = world.Players[static_cast<size_t>(world.LocalPlayer)];
    const int32_t hours = world.DayClock / 3600, minutes = world.DayClock / 60 - hours * 60;
    std::vector<Sprite> status;
    AddText(status, box, strip, "Zeit: " + Padded(hours, 2, '0') + ":" + Padded(minutes, 2, '0'), 0, 8, 1,
            screen);
    AddText(status, box, strip, "Energie:" + Padded(local.Energy, 3, ' ') + " MW", 128, 8, 1, screen);
    AddText(status, box, strip, "Geld:" + Padded(local.Money, 7, ' ') + " Euro", 286, 8, 1, screen);
    const int32_t framesLeft = rt::Round(330 * s + 6 * screen.ts());
    const int32_t framesRight = framesLeft + rt::Round(4 * 12 * screen.ts());  // three digits at most
    const Sprite topBar{&top, 0, 0, mapView, barHeight, 255};
    for (const Area& part : {Area{0, 0, framesLeft, barHeight}, Area{framesRight, 0, mapView, barHeight}}) {
        EXPECT_EQ(Misses(shot, &topBar, status, part), 0);
        EXPECT_GT(Misses(shot, &topBar, {}, part), 100) << "the status line stands over the bar";
    }

    // The sidebar and the notice over it.
    std::vector<Sprite> notice;
    AddText(notice, box, strip, "Keine Karte", 896, 108, 0, screen);
    AddText(notice, box, strip, "verf\xfcgbar", 896, 128, 0, screen);
    const Sprite sidebar{&side, mapView, 0, rt::Round(256 * s), rt::Round(768 * s), 255};
    const Area panel{mapView, 0, screen.width, screen.height};
    EXPECT_EQ(Misses(shot, &sidebar, notice, panel), 0);
    EXPECT_GT(Misses(shot, &sidebar, {}, panel), 500) << "the notice is there";

    // The cursor where the map loader puts it: the arrow over the player colour of nothing under it. Where
    // the colour's picture is transparent the map shows through; those pixels are left out. The loader
    // writes the screen's middle into the design position too, which the mouse phase turns into design
    // units; until it does, a screen narrower than 1024 shows the cursor at that point's design place.
    const int32_t side20 = rt::Round(20 * s);
    std::vector<std::pair<int32_t, int32_t>> places = {{screen.width / 2, screen.height / 2}};
    if (screen.width != 1024)
        places.push_back({rt::Round(static_cast<float>(screen.width / 2) * s),
                          rt::Round(static_cast<float>(screen.height / 2) * s)});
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

INSTANTIATE_TEST_SUITE_P(TwoScreens, HudShot, ::testing::Values(Screen{2, 800, 600}, Screen{3, 1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace game_e2e
