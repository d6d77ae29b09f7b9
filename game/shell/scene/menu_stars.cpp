#include "game/shell/scene/menu_stars.h"

#include <cstdlib>

#include "game/assets/pictures.h"
#include "game/common/distance.h"
#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr int32_t kTwinkleStart = -220;
constexpr int32_t kTwinkleEnd = 230;
constexpr int32_t kTwinkleStep = 10;
constexpr int32_t kCoreSize = 9;

}  // namespace

void PlaceMenuStars(SandGrainList& stars, const MenuLayout& layout) {
    const int32_t w = layout.ScreenWidth;
    const int32_t h = layout.ScreenHeight;
    const float keepOut = 250.0f * layout.ScreenScale;
    stars.Clear();
    for (int32_t k = 1; k <= kStarCount;) {
        const int32_t x = rt::Random(w);
        const int32_t y = rt::Random(h);
        const bool nearGlobe = game::Distance(x, y, w / 2, h / 2) < keepOut;
        const bool inSunCorner = x > (w / 3) * 2 && y < (h / 3) * 2;
        if (nearGlobe || inSunCorner) continue;  // the same star is drawn again
        AddSandGrain(stars, x, y, kStarIdle, 0);
        ++k;
    }
}

void DrawMenuStars(rt::Screen& screen, SandGrainList& stars, int32_t spinAngle) {
    for (bool more = stars.First(); more; more = stars.Next()) {
        SandGrainRecord& star = stars.Current();
        // The chance is drawn for every star, twinkling or not.
        const bool chance = rt::Random(100) == 1;
        if (chance && star.Value == kStarIdle) {
            star.Value = kTwinkleStart;
            star.Timer = rt::Random(4) - 2;
        }
        if (star.Value > kStarIdle) {
            star.Value += kTwinkleStep;
            if (star.Value == kTwinkleEnd) star.Value = kStarIdle;
        }
        const int32_t v = std::abs(star.Value);
        const int32_t size = 23 - rt::Round(v / 10.0);
        const int32_t shift = rt::Round(v / 20.0);
        screen.SetSprite3DSize(game::kScenePicture, size, size);
        screen.SetSprite3DRotation(game::kScenePicture, spinAngle * star.Timer);
        screen.DrawSprite3D(game::kScenePicture, star.X + shift - 11, star.Y + shift - 11,
                            rt::Round(230.0 - v));
        screen.SetSprite3DSize(game::kScenePicture, kCoreSize, kCoreSize);
        const int32_t coreAlpha = 100 + rt::Random(155);
        screen.DrawSprite3D(game::kScenePicture, star.X - 4, star.Y - 4, coreAlpha);
    }
}

}  // namespace shell
