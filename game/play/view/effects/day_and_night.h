// The time of day over the map view: the darkness that the sun's curve lays over it and whether the night
// lights of units and buildings are on.
#pragma once

#include <cstdint>

#include "game/session/session.h"

namespace play {

inline constexpr int32_t kLightsOffAt = 18000;  // 05:00
inline constexpr int32_t kLightsOnAt = 68400;   // 19:00
inline constexpr int32_t kFlickerSeconds = 90;  // after kLightsOnAt the lights flicker this long

// The sun's curve at the darkness' strength: -90 at noon, 0 at 06:00 and 18:00, 90 at midnight.
float DarknessSunLevel(int32_t dayClock);
// Round(sunLevel + 91): 1 at noon, 91 at 06:00 and 18:00, 181 at midnight.
int32_t DarknessAlpha(float sunLevel);

// Whether the night lights are drawn this frame: before 05:00 and after 19:00; in the first 90 seconds
// after 19:00 only when a random draw of 0 or 1 gives 0 (the only draw made).
bool NightLightsShine(int32_t dayClock);

// Only with day and night (TagNacht 1): SunLevel for this frame, the whole screen darkened by its alpha
// (the screen times 1 - alpha / 255), and, when they shine, the night lights over the darkness.
void DrawDayAndNight(game::Session& game);

}  // namespace play
