#include "game/shell/scene/menu_background.h"

#include "game/assets/pictures.h"
#include "game/session/loop_state.h"
#include "game/shell/scene/menu_stars.h"
#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr int32_t kSpinWrap = 36000;

// The light spot darkens the globe away from the sun: it multiplies what lies below, twice.
void DrawLight(rt::Screen& screen, float s) {
    screen.SetFiltering(true);
    screen.SetBlendMode(rt::BlendMode::DestColorInvSrcAlpha);
    const int32_t size = rt::Round(1000.0f * s);
    const int32_t x = rt::Round(612.0f * s) - rt::Round(350.0f * s);
    const int32_t y = rt::Round(284.0f * s) - rt::Round(650.0f * s);
    screen.SetSprite3DSize(game::kLightSpot, size, size);
    screen.DrawSprite3D(game::kLightSpot, x, y, 200);
    screen.DrawSprite3D(game::kLightSpot, x, y, 100);
}

void DrawSun(rt::Screen& screen, float s) {
    const int32_t size = rt::Round(256.0f * s);
    const int32_t x = rt::Round(850.0f * s) - rt::Round(150.0f * s);
    const int32_t y = rt::Round(150.0f * s) - rt::Round(150.0f * s);
    screen.SetSprite3DSize(game::kSun, size, size);
    const int32_t alpha = 255 - rt::Random(25);
    screen.DrawSprite3D(game::kSun, x, y, alpha);
}

}  // namespace

void PrepareMenuBackground(const MenuLayout& layout, int32_t globeGridSize, MenuGlobe& globe,
                           SandGrainList& sandGrains, const TextureLoader& loadTexture) {
    SetUpGlobe(globe, globeGridSize, layout.ScreenScale);
    loadTexture(game::kScenePicture, "BMP\\Stern.bmp");
    PlaceMenuStars(sandGrains, layout);
}

void DrawMenuBackground(rt::Screen& screen, const MenuLayout& layout, MenuGlobe& globe,
                        SandGrainList& sandGrains, int32_t& spinAngle) {
    screen.Begin3DFrame();
    spinAngle += game::kSpinStep;
    if (spinAngle > kSpinWrap) spinAngle -= kSpinWrap;
    UpdateLightning(globe);
    DrawGlobe(screen, layout, globe);
    DrawLight(screen, layout.ScreenScale);
    screen.End3DFrame();

    screen.Begin3DFrame();
    DrawSun(screen, layout.ScreenScale);
    DrawMenuStars(screen, sandGrains, spinAngle);
    screen.End3DFrame();
}

}  // namespace shell
