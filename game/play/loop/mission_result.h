// Phase 14 of the frame body: the mission script's evaluation on one frame in eleven, the result text and
// the end of the game.
#pragma once

#include <cstdint>

namespace game {
struct Session;
}

namespace play {

inline constexpr int32_t kResultFramesToEnd = 100;
inline constexpr int32_t kEvaluationDraw = 10;  // the script is evaluated when Random(10) gives 1

// False once the result texts have been drawn on 100 frames: GameOver is then 1 and the loop ends.
bool CheckMissionConditions(game::Session& game);

}  // namespace play
