#include "game/shell/scene/intro.h"

#include "game/assets/pictures.h"
#include "game/assets/textures.h"
#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr int32_t kStepsPerFrame = 10;
constexpr int32_t kGrainsPerStep = 10;
// A grain of this value or more moves; of the second value or more it can no longer settle.
constexpr int32_t kMoving = 255;
constexpr int32_t kUnsettling = 510;
constexpr int32_t kRestSteps = 4000;
constexpr int32_t kGrainRedLimit = 100;
// The chance to settle grows as more grains have settled.
constexpr double kSettleSteps = 600.0;

// The mask cell under a grain, or nullptr off the grid.
int32_t* MaskCell(IntroState& intro, int32_t x, int32_t y) {
    if (x < 0 || x >= kIntroColumns || y < 0 || y >= kIntroRows) return nullptr;
    return &intro.IntroMask[static_cast<size_t>(y) * kIntroColumns + static_cast<size_t>(x)];
}

void AddGrains(IntroState& intro, SandGrainList& grains) {
    for (int32_t n = 0; n < kGrainsPerStep; ++n) {
        const int32_t y = rt::Random(kIntroRows - 1);
        const int32_t base = intro.IntroFade == 0 || intro.IntroDone == 1 ? 2 * kMoving + 1 : kMoving;
        AddSandGrain(grains, 0, y, base + rt::Random(5), 0);
    }
}

void MoveOrRest(IntroState& intro, SandGrainRecord& grain) {
    if (grain.Value >= kMoving) {
        ++grain.X;
    } else if (++grain.Timer > kRestSteps) {
        grain.Value = kMoving;
        intro.IntroDone = 1;
    }
}

void StepGrains(IntroState& intro, SandGrainList& grains) {
    const int32_t k =
        rt::Round(intro.MaskCellCount / kSettleSteps) - rt::Round(intro.SettledCount / kSettleSteps);
    for (bool more = grains.First(); more; more = grains.Next()) {
        SandGrainRecord& grain = grains.Current();
        int32_t* cell = MaskCell(intro, grain.X, grain.Y);
        if (cell == nullptr || *cell == kFreeCell || intro.IntroFade > 0) {
            MoveOrRest(intro, grain);
        } else {
            const bool drawn = rt::Random(k) == 0;
            if (drawn && grain.Value < kUnsettling) {
                grain.Value = *cell;
                *cell = kFreeCell;
            } else if (grain.Value >= kMoving) {
                ++grain.X;
            }
        }
        if (grain.X >= kIntroColumns) grains.DeleteCurrent();
    }
}

}  // namespace

void ReadIntroMask(IntroState& intro, const rt::Image* picture) {
    intro.IntroMask.assign(static_cast<size_t>(kIntroColumns) * kIntroRows, kFreeCell);
    intro.MaskCellCount = 0;
    for (int32_t x = 0; x < kIntroColumns; ++x) {
        for (int32_t y = 0; y < kIntroRows; ++y) {
            const bool inside = picture != nullptr && x < picture->width && y < picture->height;
            int32_t m = (inside ? rt::RedOf(picture->At(x, y)) : 0) - 1;
            if (m != kFreeCell) ++intro.MaskCellCount;
            if (m > kGrainRedLimit) m -= rt::Random(kGrainRedLimit);
            *MaskCell(intro, x, y) = m;
        }
    }
}

void StartIntro(IntroState& intro) {
    intro.IntroDone = 0;
    intro.IntroFade = kVeilClosed;
    intro.SettledCount = 0;
}

void StepIntroVeil(IntroState& intro, rt::SoundSystem& sound) {
    if (intro.SettledCount == 0 && intro.IntroDone == 1) {
        ++intro.IntroFade;
        return;
    }
    if (intro.IntroFade > 0) --intro.IntroFade;
    sound.SetVolume(kIntroMusic, rt::kMaxVolume - intro.IntroFade * rt::kMaxVolume / kVeilClosed);
    sound.SetBalance(kIntroMusic, 0);
}

void MoveSandGrains(IntroState& intro, SandGrainList& grains) {
    for (int32_t step = 0; step < kStepsPerFrame; ++step) {
        AddGrains(intro, grains);
        StepGrains(intro, grains);
    }
}

void DrawIntro(rt::Screen& screen, IntroState& intro, SandGrainList& grains, const MenuLayout& layout) {
    screen.Begin3DFrame();
    const double cell = 4.0 * layout.ScreenScale;
    intro.SettledCount = 0;
    for (bool more = grains.First(); more; more = grains.Next()) {
        const SandGrainRecord& grain = grains.Current();
        if (grain.Value < kMoving) ++intro.SettledCount;
        // Only the low byte is the alpha: moving grains are all but invisible.
        if (grain.Value > 10)
            screen.DrawSprite3D(game::kScenePicture, rt::Round(grain.X * cell), rt::Round(grain.Y * cell),
                                grain.Value % 256);
    }
    game::DrawSprite3DZoomed(screen, game::kBlackSquare, 0, 0, layout.ScreenWidth, layout.ScreenHeight,
                             intro.IntroFade);
    screen.End3DFrame();
}

}  // namespace shell
