#include "game/assets/loading_screen.h"

#include "game/assets/pictures.h"
#include "game/assets/textures.h"
#include "runtime/core/harness.h"
#include "runtime/core/numbers.h"

namespace game {
namespace {

constexpr int32_t kBarAlpha = 128;

// A bar part that has no width left (the filled one at 0 percent, the empty one at 100) is not drawn: a
// negative size would mirror it onto its neighbour.
void DrawBarPart(rt::Screen& screen, int32_t n, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return;
    DrawSprite3DZoomed(screen, n, x, y, w, h, kBarAlpha);
    DrawSprite3DZoomed(screen, n, x, y, w, h, kBarAlpha);
}

}  // namespace

void DrawLoadingScreen(game::Session& game, int32_t percent) {
    rt::Screen& screen = *game.Screen;
    // The same percentage right after itself is the picture on show: no drawing, and no waiting.
    LoadingShown& shown = game.Loading;
    const int32_t flip = rt::harness::FlipsDone() + 1;
    if (percent == shown.Percent && shown.Flip == flip - 1 && !rt::harness::ShotWanted(flip)) {
        screen.RepeatFlip();
        shown.Flip = flip;
        return;
    }
    const double s = game.Display.ScreenScale;
    const auto r = [s](double designPixels) { return rt::Round(designPixels * s); };
    const int32_t logoX = r(256), logoY = r(128), logoSize = r(512);
    const int32_t barX = r(262), barY = r(384) + 2, barHeight = r(16) - 4;
    const int32_t filled = r(5.0 * percent);

    screen.ClearScreen({0, 0, 0});
    screen.Begin3DFrame();
    DrawSprite3DZoomed(screen, game::kLogo, logoX, logoY, logoSize, logoSize, 255);
    // The bar darkens and tints the logo under it.
    screen.SetBlendMode(rt::BlendMode::DestColorInvSrcAlpha);
    DrawBarPart(screen, game::kBarFilled, barX + 2, barY, filled - 2, barHeight);
    DrawBarPart(screen, game::kBarEmpty, barX + filled, barY, r(500) - filled - 2, barHeight);
    screen.End3DFrame();
    screen.Begin3DFrame();
    DrawSprite3DZoomed(screen, game::kLogo, logoX, logoY, logoSize, logoSize, 64);
    screen.End3DFrame();
    screen.FlipUnpaced();
    screen.ClearScreen({0, 0, 0});
    shown = {percent, flip};
}

}  // namespace game
