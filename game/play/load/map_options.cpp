#include "game/play/load/map_options.h"

#include <string_view>

#include "game/play/world/map_limits.h"
#include "runtime/core/decimal.h"

namespace play {
namespace {

// The number after the keyword when the line starts with it.
bool Option(std::string_view line, std::string_view keyword, int32_t& value) {
    if (!line.starts_with(keyword)) return false;
    value = rt::ParseDecimal(line.substr(keyword.size()));
    return true;
}

void SetTechLevel(PlayerRecord& p, int32_t level) {
    p.Energy = level;
    p.Research712 = p.Research713 = p.Research714 = p.Research715 = p.Research716 = level;
    p.Research722 = p.Research723 = p.Research724 = p.Research725 = p.Research726 = level;
    p.Research731 = p.Research732 = p.Research733 = p.Research734 = level;
}

}  // namespace

void ReadPlayerOptions(World& world, const std::vector<std::string>& lines, int32_t firstPlayer,
                       int32_t techLevel) {
    int32_t player = firstPlayer;
    for (const std::string& text : lines) {
        std::string_view line = rt::TrimBlanks(text);
        int32_t value = 0;
        if (Option(line, "[player]", value)) {
            player = value;
            continue;
        }
        if (!IsPlayerNumber(player)) continue;
        PlayerRecord& record = world.Players[player];
        if (Option(line, "[ki]", value))
            record.AiMask = value;
        else if (Option(line, "[kapital]", value))
            record.Money = value;
        else if (line.starts_with("[tech]"))
            SetTechLevel(record, techLevel);
    }
}

}  // namespace play
