#include "game/play/load/map_first_pass.h"

#include <algorithm>

#include "game/play/save/save_game.h"
#include "game/play/world/map_limits.h"
#include "game/play/world/terrain_kinds.h"
#include "runtime/core/decimal.h"

namespace play {

void ReadMapHead(World& world, const mapfile::MapFile& map) {
    world.MissionTaskText.clear();
    size_t saved = 0;
    for (const std::string& line : map.TaskText) {
        saved += line.size() + 1;  // a save keeps each CR LF as one byte
        if (saved > kMaxSaveTaskTextBytes) break;
        world.MissionTaskText += line + "\r\n";
    }

    // The reader keeps W and H within the editor's 40 to 160, well inside the grids.
    world.MapWidth = map.Width + 1;
    world.MapHeight = map.Height + 1;
    world.TerrainGrid.Fill(0);
    int32_t previous = SandColour;
    for (int32_t x = 1; x <= map.Width; ++x) {
        for (int32_t y = 1; y <= map.Height; ++y) {
            size_t at =
                static_cast<size_t>(x - 1) * static_cast<size_t>(map.Height) + static_cast<size_t>(y - 1);
            int32_t kind = at < map.Ground.size() ? TerrainOfDigit(map.Ground[at]) : 0;
            if (kind == 0) kind = previous;
            world.TerrainGrid(x, y) = previous = kind;
        }
    }
}

bool HoldsGround(const mapfile::MapFile& map) {
    return std::any_of(map.Ground.begin(), map.Ground.end(), [](char c) { return TerrainOfDigit(c) != 0; });
}

int32_t ReadStartPoints(World& world, const mapfile::MapFile& map) {
    world.PlayerCount = 0;
    int32_t last = 0;
    for (const mapfile::MapObjectLine& line : map.Objects) {
        if (line.ItemId != "900") continue;
        int32_t player = rt::ParseDecimal(line.Player);
        int32_t x = rt::ParseDecimal(line.X);
        int32_t y = rt::ParseDecimal(line.Y);
        if (!IsPlayerNumber(player) || !IsMapCell(world, x, y)) continue;
        if (world.PlayerCount < kLastPlayer) ++world.PlayerCount;
        world.Players[player].StartX = x;
        world.Players[player].StartY = y;
        last = player;
    }
    return last;
}

}  // namespace play
