// The statistics samples of the loop head: every Round(384 / GameSpeed) frames, one game sample of 384 game
// seconds, for the graphs of the pause menu.
#pragma once

#include <cstdint>

#include "game/play/world/world.h"
#include "game/session/loop_state.h"

namespace play {

// Once per loop head: takes a sample when StatsCountdown has come up to 0, then counts the frame.
void SampleStatistics(game::LoopState& loop, World& world, float gameSpeed);
// The sample at StatsSampleIndex: units and buildings above type 1020 per owner, and the money of players 1
// to PlayerCount. Once StatsHistory is full the index stays past its last sample and nothing is stored.
void TakeStatsSample(World& world);

}  // namespace play
