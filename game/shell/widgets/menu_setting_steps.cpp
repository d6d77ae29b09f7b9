#include "game/shell/widgets/menu_setting_steps.h"

namespace shell {
namespace {

// Up while below the top, down while above the bottom.
int32_t StepWithin(int32_t value, int32_t step, int32_t low, int32_t high) {
    if (step > 0) return value < high ? value + 1 : value;
    return value > low ? value - 1 : value;
}

int32_t StepWrapping(int32_t value, int32_t step, int32_t low, int32_t high) {
    if (step > 0) return value + 1 > high ? low : value + 1;
    return value - 1 < low ? high : value - 1;
}

}  // namespace

int32_t StepStartHour(int32_t hour, int32_t step) {
    return StepWrapping(hour, step, 0, 23);
}

int32_t StepDifficulty(int32_t difficulty, int32_t step) {
    return StepWrapping(difficulty, step, 1, 3);
}

int32_t StepStorms(int32_t storms, int32_t step) {
    return StepWithin(storms, step, 0, 3);
}

int32_t StepMouseSpeed(int32_t maus, int32_t step) {
    return StepWithin(maus, step, 5, 40);
}

float StepGameSpeed(float gameSpeed, int32_t step) {
    if (step > 0) return gameSpeed < 16.0f ? gameSpeed + 1.0f : gameSpeed;
    return gameSpeed > 1.0f ? gameSpeed - 1.0f : gameSpeed;
}

int32_t StepScroll(int32_t scroll, int32_t step) {
    if (step > 0) return scroll < 8 ? scroll * 2 : scroll;
    return scroll > 1 ? scroll / 2 : scroll;
}

}  // namespace shell
