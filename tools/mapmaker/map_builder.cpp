/*
 * Produces the two text parts of a map: object lines and the task script. Condition helpers return
 * lists of lines, which AllOf and AnyOf wrap into blocks that can be nested again. TaskScript then
 * puts the finished conditions into one block per player. Object numbers returned by AddObject are
 * what Kill and Take expect, so objects are added before the conditions that name them.
 */
#include "tools/mapmaker/map_builder.h"

namespace mapmaker {
namespace {

std::vector<std::string> Block(const char* open, const char* close,
                               const std::vector<std::vector<std::string>>& conditions) {
    std::vector<std::string> lines{open};
    // Every level of nesting adds one blank, so a line in an "[and]" inside an "[or]" ends up with
    // two.
    for (const std::vector<std::string>& c : conditions)
        for (const std::string& line : c) lines.push_back(" " + line);
    lines.emplace_back(close);
    return lines;
}

// With the frame, each player needs 11 lines plus the conditions, without it 9. Four players thus
// have room for 20 condition lines with frames and 28 without in a script of 64.
std::vector<std::string> Script(const std::vector<PlayerGoals>& players, bool optionFrame) {
    std::vector<std::string> lines;
    std::string options = optionFrame ? "  " : " ";
    for (const PlayerGoals& p : players) {
        lines.push_back("[player]" + std::to_string(p.Player));
        if (optionFrame) lines.emplace_back(" [option]");
        lines.push_back(options + "[ki]" + std::to_string(p.AiMask));
        lines.push_back(options + "[kapital]" + std::to_string(p.Money));
        lines.push_back(options + "[tech]");
        if (optionFrame) lines.emplace_back(" [/option]");
        lines.emplace_back(" [win]");
        for (const std::string& line : p.Win) lines.push_back("  " + line);
        lines.emplace_back(" [/win]");
        lines.emplace_back(" [lose]");
        for (const std::string& line : p.Lose) lines.push_back("  " + line);
        lines.emplace_back(" [/lose]");
        lines.emplace_back("[/player]");
    }
    return lines;
}

}  // namespace

int32_t FootprintSize(int32_t itemId) {
    switch (itemId) {
        case 1000:
        case 1052:
        case 1054:
        case 1056:
            return 1;
        case 1100:
        case 1200:
        case 1210:
        case 1400:
        case 1410:
        case 1420:
            return 2;
        case 1220:
        case 1230:
        case 1240:
        case 1250:
        case 1260:
        case 1300:
            return 3;
        // Zero tells callers that the item is not a known building; the map survey then treats it
        // as a unit on a single cell.
        default:
            return 0;
    }
}

int32_t AddObject(mapfile::MapFile& map, int32_t itemId, int32_t x, int32_t y, int32_t player,
                  int32_t delay) {
    map.Objects.push_back({std::to_string(itemId), std::to_string(x), std::to_string(y),
                           std::to_string(player), std::to_string(delay)});
    // The number is derived from the count after the append, so it depends on the line's position.
    // Removing or reordering lines later would make stored numbers point to other objects.
    return mapfile::MapObjectId(map.Objects.size());
}

std::vector<std::string> Delete(int32_t player) {
    return {"[delete]" + std::to_string(player)};
}
std::vector<std::string> Kill(int32_t objectId) {
    return {"[kill]" + std::to_string(objectId)};
}
std::vector<std::string> Take(int32_t objectId) {
    return {"[take]" + std::to_string(objectId)};
}
std::vector<std::string> Money(int32_t amount) {
    return {"[money]" + std::to_string(amount)};
}
std::vector<std::string> Collect(int32_t amount) {
    return {"[collecte]" + std::to_string(amount)};
}

std::vector<std::string> AllOf(const std::vector<std::vector<std::string>>& conditions) {
    return Block("[and]", "[/and]", conditions);
}

std::vector<std::string> AnyOf(const std::vector<std::vector<std::string>>& conditions) {
    return Block("[or]", "[/or]", conditions);
}

std::vector<std::string> TaskScript(const std::vector<PlayerGoals>& players) {
    std::vector<std::string> framed = Script(players, true);
    // The shorter form is returned whatever its length; SurveyScript reports a script that still
    // exceeds the limit.
    return framed.size() <= kMaxScriptLines ? framed : Script(players, false);
}

}  // namespace mapmaker
