// Objects and task scripts of the shipped maps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mapfile/map_file.h"

namespace mapmaker {

constexpr int32_t kStartPoint = 900;
constexpr int32_t kHumanMask = 0;
constexpr int32_t kComputerMask = 15;

// Cells a side that a building covers on the map (its picture is 64 pixels per cell); 0 for units and
// start points.
int32_t FootprintSize(int32_t itemId);

// Appends an object line and returns the object's number in the game.
int32_t AddObject(mapfile::MapFile& map, int32_t itemId, int32_t x, int32_t y, int32_t player,
                  int32_t delay = 0);

// What a player's block of the task script says: the option lines and one win and one lose condition,
// each a single condition line or an "[and]" / "[or]" block.
struct PlayerGoals {
    int32_t Player = 0;
    int32_t AiMask = kHumanMask;
    int32_t Money = 0;
    std::vector<std::string> Win, Lose;
};

std::vector<std::string> Delete(int32_t player);
std::vector<std::string> Kill(int32_t objectId);
std::vector<std::string> Take(int32_t objectId);
std::vector<std::string> Money(int32_t amount);
std::vector<std::string> Collect(int32_t amount);
std::vector<std::string> AllOf(const std::vector<std::vector<std::string>>& conditions);
std::vector<std::string> AnyOf(const std::vector<std::vector<std::string>>& conditions);

// The game reads at most 64 lines of a shipped script; the options leave their "[option]" frame when the
// script would be longer with it.
constexpr size_t kMaxScriptLines = 64;
std::vector<std::string> TaskScript(const std::vector<PlayerGoals>& players);

}  // namespace mapmaker
