// What the game's drawing can give for a pixel of a screenshot, for comparing a shot with the installation's
// pictures drawn on the CPU: pictures or parts of them drawn at a size with nearest sampling and an alpha,
// black texels transparent, one over another; and the screen sizes the shots are taken at.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/core/image.h"
#include "tests/game/game_runs.h"

namespace game_e2e {

struct ScreenSize {
    int32_t Auf;  // the setting's number of the resolution
    int32_t Width, Height;
    float Scale() const { return static_cast<float>(Width) / 1024; }
};
// For the names of the test cases of one run per screen size.
inline void PrintTo(const ScreenSize& screen, std::ostream* out) {
    *out << screen.Width << " x " << screen.Height;
}
inline constexpr ScreenSize kScreen800{2, 800, 600};
inline constexpr ScreenSize kScreen1024{3, 1024, 768};
inline constexpr ScreenSize kScreen1280{5, 1280, 1024};
// Names a test case of a run per screen size by the screen's width.
inline std::string ScreenName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.Width);
}

struct Area {
    int32_t x0, y0, x1, y1;  // x1, y1 beyond
};

// A picture drawn w x h at (x, y) with alpha; the part of the picture it takes, all of it when empty.
struct Sprite {
    const rt::Image* picture;
    int32_t x, y, w, h, alpha;
    int32_t partX = 0, partY = 0, partW = 0, partH = 0;
    bool Covers(int32_t px, int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

inline Sprite Square(const rt::Image* picture, int32_t x, int32_t y, int32_t side, int32_t alpha) {
    return {picture, x, y, side, side, alpha};
}

// "BMP/" + file of the image copy, decoded.
rt::Image Picture(const InstalledGame& game, const std::string& file);

// Whether drawing the sprites from the k-th on over the colour below can give the shot's pixel at (x, y),
// each channel within a few steps for the blending's rounding.
bool CanGive(uint32_t shot, const std::vector<const Sprite*>& sprites, size_t k, int32_t x, int32_t y,
             uint32_t below);

// Whether every texel that nearest sampling may take for the pixel is opaque (not black).
bool Opaque(const Sprite& sprite, int32_t x, int32_t y);

// The pixels of the area that the tile and the sprites over it cannot give over black; the pixels for
// which leftOut says so are not counted.
int32_t Misses(const rt::Image& shot, const Sprite* tile, const std::vector<Sprite>& over, Area area,
               bool (*leftOut)(int32_t x, int32_t y) = nullptr);

// The top bar's status line for the world: time, energy and money of the local player; and the parts of
// the bar to compare, which leave out the frame rate and its box, since it depends on the clock.
struct StatusLine {
    std::vector<Sprite> Texts;
    std::vector<Area> Parts;
};
StatusLine StatusLineOf(const play::World& world, const rt::Image& box, const rt::Image& strip,
                        int32_t width);
// The sidebar's notice of a missing radar.
std::vector<Sprite> NoRadarNotice(const rt::Image& box, const rt::Image& strip, int32_t width);

}  // namespace game_e2e
