// The mission script of MissionLines: for the local player, when he has won and when he has lost.
//
// One item a line, blanks around it free. Keywords are found anywhere in a line whatever their case, except
// "[player]N", which must open the trimmed line as written. A number follows its keyword at the start of
// the trimmed line ("[delete]2"):
//   [player]N ... [/player]  the block of player N; of several [win] or [lose] lines the last counts
//   [win] / [lose]           the next line is the condition ([/win], [/lose] mean nothing)
//   [and] ... [/and]         all the conditions up to the line holding [/and]
//   [or] ... [/or]           at least one of them
//   [kill]N                  no unit and no building has ObjectId N
//   [delete]P                player P owns no unit and no building (ObjectCount of this frame is 0)
//   [take]N                  the building N belongs to the local player
//   [protect]                always
//   [money]M, [collecte]M    the local player's Money, Harvested is at least M
#pragma once

#include <cstdint>
#include <string_view>

#include "game/play/world/world.h"

namespace play {

// -1 when the line holds no condition keyword, else 0 or 1. The handlers of "[win]", "[lose]", "[and]"
// and "[or]" read the lines from ScriptCursor on and advance it.
int32_t EvalCondition(World& world, std::string_view line);

int32_t EvalWin(World& world);
int32_t EvalLose(World& world);
int32_t EvalAnd(World& world);
int32_t EvalOr(World& world);
int32_t EvalKill(const World& world, std::string_view line);
// A number that is no player number 1 to 6 names nobody, and the condition never holds.
int32_t EvalDelete(const World& world, std::string_view line);
int32_t EvalTake(const World& world, std::string_view line);
int32_t EvalProtect();
int32_t EvalMoney(const World& world, std::string_view line);
int32_t EvalCollect(const World& world, std::string_view line);

// Sets GoalWin and GoalLose from the block of LocalPlayer: 0 where the block has no "[win]" or "[lose]",
// -1 where the line after it holds no condition.
void EvaluateMissionScript(World& world);

}  // namespace play
