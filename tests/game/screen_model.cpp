#include "tests/game/screen_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "runtime/core/numbers.h"

namespace game_e2e {
namespace {

constexpr int32_t kTolerance = 6;  // per channel, for the blending's rounding
constexpr int32_t kBoxAlpha = 170;
constexpr float kDesignWidth = 1024, kTextWidth = 1280;
constexpr int32_t kStatusY = 8, kFramesX = 330, kFramesDigits = 3;

bool Near(uint32_t a, uint32_t b) {
    return std::abs(rt::RedOf(a) - rt::RedOf(b)) <= kTolerance &&
           std::abs(rt::GreenOf(a) - rt::GreenOf(b)) <= kTolerance &&
           std::abs(rt::BlueOf(a) - rt::BlueOf(b)) <= kTolerance;
}

// The texels that nearest sampling may take for pixel i of side pixels drawn from n texels: where the
// pixel's centre falls on the edge between two texels, the rounding of the graphics card takes either.
int32_t Texels(int32_t i, int32_t side, int32_t n, int32_t (&out)[2]) {
    const int64_t scaled = int64_t{2 * i + 1} * n, twice = int64_t{2} * side;
    out[0] = static_cast<int32_t>(scaled / twice);
    if (scaled % twice != 0 || out[0] == 0) return 1;
    out[1] = out[0] - 1;
    return 2;
}

uint32_t Blend(uint32_t texel, uint32_t below, int32_t alpha) {
    const double a = alpha / 255.0;
    const auto mix = [a](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>(std::lround(s * a + d * (1 - a)));
    };
    return rt::Argb(mix(rt::RedOf(texel), rt::RedOf(below)), mix(rt::GreenOf(texel), rt::GreenOf(below)),
                    mix(rt::BlueOf(texel), rt::BlueOf(below)));
}

// A line of sprite text at design point (x, y), left-aligned (1) or centred (0), on a screen `width` pixels
// wide: its box and glyph cells in drawing order, appended to out.
void AddText(std::vector<Sprite>& out, const rt::Image& box, const rt::Image& strip, std::string_view text,
             float x, float y, int32_t align, int32_t width) {
    const float s = static_cast<float>(width) / kDesignWidth, ts = static_cast<float>(width) / kTextWidth;
    const auto n = static_cast<float>(text.size());
    const float g = 12 * ts, xs = x * s, ys = y * s;
    const float shift = align == 0 ? -n * g / 2 - g : 0;
    out.push_back({&box, rt::Round(xs + 6 * ts + shift), rt::Round(ys - 3 * ts), rt::Round((n + 1) * g),
                   rt::Round(25 * ts), kBoxAlpha});
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int32_t k = (c == 0xFC ? 135 : c) - 30;  // the strip keeps the u with the dots at 135
        const int32_t w = rt::Round(g - 1), h = rt::Round(20 * ts);
        out.push_back({&strip,
                       rt::Round(static_cast<float>(rt::Round(static_cast<float>(i + 1) * g)) + xs + shift),
                       rt::Round(ys), w, h, 255, rt::Round(static_cast<float>(k) * g), 0, w, h});
    }
}

// The number written in a field of `width` characters, filled from the left.
std::string Padded(int32_t number, size_t width, char fill) {
    std::string digits = std::to_string(number);
    return std::string(width > digits.size() ? width - digits.size() : 0, fill) + digits;
}

}  // namespace

rt::Image Picture(const InstalledGame& game, const std::string& file) {
    const std::string bytes = game.Read("BMP/" + file);
    std::optional<rt::Image> image =
        rt::DecodeBmp({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_TRUE(image) << file;
    return image ? std::move(*image) : rt::Image();
}

bool CanGive(uint32_t shot, const std::vector<const Sprite*>& sprites, size_t k, int32_t x, int32_t y,
             uint32_t below) {
    if (k == sprites.size()) return Near(below, shot);
    const Sprite& s = *sprites[k];
    const int32_t partW = s.partW > 0 ? s.partW : s.picture->width;
    const int32_t partH = s.partH > 0 ? s.partH : s.picture->height;
    int32_t us[2], vs[2];
    const int32_t nu = Texels(x - s.x, s.w, partW, us);
    const int32_t nv = Texels(y - s.y, s.h, partH, vs);
    for (int32_t a = 0; a < nu; ++a) {
        for (int32_t b = 0; b < nv; ++b) {
            const uint32_t texel = s.picture->At(s.partX + us[a], s.partY + vs[b]);
            const uint32_t colour = (texel & 0xFFFFFFu) == 0 ? below : Blend(texel, below, s.alpha);
            if (CanGive(shot, sprites, k + 1, x, y, colour)) return true;
        }
    }
    return false;
}

bool Opaque(const Sprite& s, int32_t x, int32_t y) {
    const int32_t partW = s.partW > 0 ? s.partW : s.picture->width;
    const int32_t partH = s.partH > 0 ? s.partH : s.picture->height;
    int32_t us[2], vs[2];
    const int32_t nu = Texels(x - s.x, s.w, partW, us);
    const int32_t nv = Texels(y - s.y, s.h, partH, vs);
    for (int32_t a = 0; a < nu; ++a)
        for (int32_t b = 0; b < nv; ++b)
            if ((s.picture->At(s.partX + us[a], s.partY + vs[b]) & 0xFFFFFFu) == 0) return false;
    return true;
}

int32_t Misses(const rt::Image& shot, const Sprite* tile, const std::vector<Sprite>& over, Area area,
               bool (*leftOut)(int32_t x, int32_t y)) {
    int32_t misses = 0;
    std::vector<const Sprite*> sprites;
    for (int32_t y = area.y0; y < area.y1; ++y) {
        for (int32_t x = area.x0; x < area.x1; ++x) {
            if (leftOut && leftOut(x, y)) continue;
            sprites.clear();
            if (tile) sprites.push_back(tile);
            for (const Sprite& s : over)
                if (s.Covers(x, y)) sprites.push_back(&s);
            misses += !CanGive(shot.At(x, y), sprites, 0, x, y, rt::Argb(0, 0, 0));
        }
    }
    return misses;
}

StatusLine StatusLineOf(const play::World& world, const rt::Image& box, const rt::Image& strip,
                        int32_t width) {
    const float s = static_cast<float>(width) / kDesignWidth, ts = static_cast<float>(width) / kTextWidth;
    const play::PlayerRecord& local = world.Players[static_cast<size_t>(world.LocalPlayer)];
    const int32_t hours = world.DayClock / 3600, minutes = world.DayClock / 60 - hours * 60;
    StatusLine line;
    AddText(line.Texts, box, strip, "Zeit: " + Padded(hours, 2, '0') + ":" + Padded(minutes, 2, '0'), 0,
            kStatusY, 1, width);
    AddText(line.Texts, box, strip, "Energie:" + Padded(local.Energy, 3, ' ') + " MW", 128, kStatusY, 1,
            width);
    AddText(line.Texts, box, strip, "Geld:" + Padded(local.Money, 7, ' ') + " Euro", 286, kStatusY, 1, width);
    const int32_t mapView = rt::Round(768 * s), barHeight = rt::Round(32 * s);
    const int32_t framesLeft = rt::Round(kFramesX * s + 6 * ts);
    const int32_t framesRight = framesLeft + rt::Round((kFramesDigits + 1) * 12 * ts);
    line.Parts = {Area{0, 0, framesLeft, barHeight}, Area{framesRight, 0, mapView, barHeight}};
    return line;
}

std::vector<Sprite> NoRadarNotice(const rt::Image& box, const rt::Image& strip, int32_t width) {
    std::vector<Sprite> notice;
    AddText(notice, box, strip, "Keine Karte", 896, 108, 0, width);
    AddText(notice, box, strip, "verf\xfcgbar", 896, 128, 0, width);
    return notice;
}

}  // namespace game_e2e
