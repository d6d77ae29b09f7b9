// The shadows of buildings and decorations, as strong as the sun of the day clock makes them.
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace play {

// With "Effekt_Schatten" 1: with day and night from 05:00 to 18:59 (Hour 5 to 18), without it always.
bool ShadowsShown(const game::Settings& settings, int32_t hour);
// cos(d) x (1 + 0.6 x sin²(d)) with d = dayClock / 240 degrees: -1 at noon, 0 at 06:00 and 18:00, 1 at
// midnight. The shadows and the darkness scale it each to their own strength.
float SunCurve(int32_t dayClock);
// cos(d) x (1 + 0.6 x sin²(d)) x 70 with d = dayClock / 240 degrees (-70 at noon, 0 at 06:00 and 18:00) with
// day and night (TagNacht 1); -45 without.
float SunLevel(int32_t dayClock, int32_t tagNacht);
// Round(72 - sunLevel): 142 at noon, 117 without day and night.
int32_t ShadowAlpha(float sunLevel);

// When shadows are shown: SunLevel for this frame, then the shadows of the buildings that stand (finished
// ones at the shadow alpha, those under construction at alpha 0) and those of the decorations.
void DrawShadows(game::Session& game);

}  // namespace play
