#include "game/play/view/effects/day_and_night.h"

#include <cstdlib>

#include "game/assets/pictures.h"
#include "game/play/view/effects/night_lights.h"
#include "game/play/view/shadows.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kDarknessStrength = 90;
constexpr float kDarknessFloor = 91;

void DrawDarkness(game::Session& game, float sunLevel) {
    rt::Screen& screen = *game.Screen;
    screen.SetBlendMode(rt::BlendMode::InvDestAlphaInvSrcAlpha);
    screen.SetSprite3DSize(game::kCursorPoint, game.Display.ScreenWidth, game.Display.ScreenHeight);
    screen.DrawSprite3D(game::kCursorPoint, 0, 0, DarknessAlpha(sunLevel));
}

}  // namespace

float DarknessSunLevel(int32_t dayClock) {
    return SunCurve(dayClock) * kDarknessStrength;
}

int32_t DarknessAlpha(float sunLevel) {
    return rt::Round(sunLevel + kDarknessFloor);
}

bool NightLightsShine(int32_t dayClock) {
    if (dayClock >= kLightsOffAt && dayClock <= kLightsOnAt) return false;
    const int32_t chance = std::abs(int64_t{dayClock} - kLightsOnAt) < kFlickerSeconds ? 1 : 0;
    return rt::Random(chance) == 0;
}

void DrawDayAndNight(game::Session& game) {
    if (game.Settings.TagNacht != 1) return;
    const int32_t dayClock = game.World->DayClock;
    game.MapDrawing.SunLevel = DarknessSunLevel(dayClock);
    DrawDarkness(game, game.MapDrawing.SunLevel);
    game.Screen->SetBlendMode(rt::BlendMode::DestColorInvSrcAlpha);
    if (NightLightsShine(dayClock)) DrawNightLights(game);
}

}  // namespace play
