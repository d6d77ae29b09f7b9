#include "game/play/interface/sprite_text.h"

#include "game/assets/pictures.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kBoxAlpha = 170;
constexpr int32_t kFirstCode = 30;  // the strip's cell 0
constexpr int32_t kLastCode = 149;

// The left edge of a line's cell or box from where it stands for a left-aligned line.
float Aligned(float from, int32_t align, int32_t n, float g) {
    if (align == kAlignRight) return from - static_cast<float>(n) * g;
    if (align == kAlignCentre) return from - static_cast<float>(n) * g / 2 - g;
    return from;
}

}  // namespace

void DrawSpriteText(game::Session& game, std::string_view text, float x, float y, int32_t align,
                    int32_t box) {
    if (align != kAlignRight && align != kAlignCentre && align != kAlignLeft) return;
    rt::Screen& screen = *game.Screen;
    const float textScale = game.Display.TextScale;
    const auto n = static_cast<int32_t>(text.size());
    const float xs = x * game.Display.ScreenScale;
    const float ys = y * game.Display.ScreenScale;
    const float g = 12 * textScale;
    if (box == 1 && n > 0) {
        screen.SetSprite3DSize(game::kBlackSquare, rt::Round(static_cast<float>(n + 1) * g),
                               rt::Round(25 * textScale));
        screen.DrawSprite3D(game::kBlackSquare, rt::Round(Aligned(xs + 6 * textScale, align, n, g)),
                            rt::Round(ys - 3 * textScale), kBoxAlpha);
    }
    const int32_t top = rt::Round(ys);
    const int32_t cellWidth = rt::Round(g - 1);
    const int32_t cellHeight = rt::Round(20 * textScale);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t code = GlyphCode(text[static_cast<size_t>(i - 1)]);
        if (code < kFirstCode || code > kLastCode) continue;
        const int32_t k = code - kFirstCode;
        const float left = static_cast<float>(rt::Round(static_cast<float>(i) * g)) + xs;
        screen.DrawPicturePart(game::kGlyphStrip, rt::Round(Aligned(left, align, n, g)), top,
                               {rt::Round(static_cast<float>(k) * g), 0, cellWidth, cellHeight},
                               rt::Transparency::ColourKey);
    }
}

}  // namespace play
