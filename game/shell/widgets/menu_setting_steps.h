// The steps of the settings screens' arrows: one up or down, wrapping or kept within the range as each
// setting has it. A value from outside the range (a hand-edited file) is stepped from where it is.
#pragma once

#include <cstdint>

namespace shell {

inline constexpr int32_t kStepDown = -1;
inline constexpr int32_t kStepUp = 1;

int32_t StepStartHour(int32_t hour, int32_t step);         // 0 to 23, wrapping
int32_t StepDifficulty(int32_t difficulty, int32_t step);  // 1 to 3, wrapping
int32_t StepStorms(int32_t storms, int32_t step);          // 0 to 3
int32_t StepMouseSpeed(int32_t maus, int32_t step);        // 5 to 40
float StepGameSpeed(float gameSpeed, int32_t step);        // 1 to 16
int32_t StepScroll(int32_t scroll, int32_t step);          // halved or doubled, 1 to 8

}  // namespace shell
