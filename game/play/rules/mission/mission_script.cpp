#include "game/play/rules/mission/mission_script.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/decimal.h"
#include "runtime/core/text1252.h"

namespace play {
namespace {

constexpr std::string_view kPlayer = "[player]";

// Past the last entry every line reads as empty, so a cursor that a damaged script runs on ends each walk.
std::string_view LineAt(const World& world, int32_t index) {
    if (index < 0 || index >= kMissionLines) return {};
    return world.MissionLines[static_cast<size_t>(index)];
}

std::string_view TakeLine(World& world) {
    const std::string_view line = LineAt(world, world.ScriptCursor);
    world.ScriptCursor += 1;
    return line;
}

// keyword is in lower case.
bool Contains(std::string_view line, std::string_view keyword) {
    return std::search(line.begin(), line.end(), keyword.begin(), keyword.end(),
                       [](char a, char b) { return rt::LowerCp1252(a) == b; }) != line.end();
}

// The number from the column after the keyword of the trimmed line, whatever stands in the keyword's place.
int32_t NumberAfter(std::string_view line, std::string_view keyword) {
    const std::string_view trimmed = rt::TrimBlanks(line);
    if (trimmed.size() <= keyword.size()) return 0;
    return rt::ParseDecimal(trimmed.substr(keyword.size()));
}

bool ObjectExists(const World& world, int32_t id) {
    bool found = false;
    world.Units.ForEachConst([&](const UnitRecord& u) { found = found || static_cast<double>(u.Id) == id; });
    world.Buildings.ForEachConst([&](const BuildingRecord& b) { found = found || b.Id == id; });
    return found;
}

const PlayerRecord& LocalRecord(const World& world) {
    static const PlayerRecord kNobody{};
    return IsPlayerNumber(world.LocalPlayer) ? world.Players[static_cast<size_t>(world.LocalPlayer)]
                                             : kNobody;
}

// The conditions from ScriptCursor on, each folded into the result, up to the line holding the closing word
// or the end of the script.
template <class Fold>
int32_t EvalBlock(World& world, std::string_view close, int32_t result, Fold fold) {
    for (;;) {
        const std::string_view line = TakeLine(world);
        const int32_t r = EvalCondition(world, line);
        if (r != -1) result = fold(result, r);
        if (LineAt(world, world.ScriptCursor).empty() || Contains(line, close)) return result;
    }
}

bool IsBlockOf(std::string_view line, int32_t player) {
    const std::string_view trimmed = rt::TrimBlanks(line);
    return trimmed.starts_with(kPlayer) && rt::ParseDecimal(trimmed.substr(kPlayer.size())) == player;
}

// The local player's block from its "[player]" line to its "[/player]" line or the end of the script.
void EvaluateBlock(World& world) {
    const int32_t start = world.ScriptCursor;
    do {
        const std::string_view line = LineAt(world, world.ScriptCursor);
        if (Contains(line, "[win]")) {
            world.ScriptCursor += 1;
            world.GoalWin = EvalCondition(world, line);
        } else if (Contains(line, "[lose]")) {
            world.ScriptCursor += 1;
            world.GoalLose = EvalCondition(world, line);
        } else if (Contains(line, "[/player]")) {
            world.PlayerBlockEnd = 1;
        } else {
            world.ScriptCursor += 1;
        }
    } while (!LineAt(world, world.ScriptCursor).empty() && world.PlayerBlockEnd != 1);
    // "[player]1[/player]" would otherwise open the same block again and again.
    if (world.ScriptCursor == start) world.ScriptCursor += 1;
}

}  // namespace

int32_t EvalCondition(World& world, std::string_view line) {
    int32_t result = -1;
    if (Contains(line, "[win]")) result = EvalWin(world);
    if (Contains(line, "[lose]")) result = EvalLose(world);
    if (Contains(line, "[and]")) result = EvalAnd(world);
    if (Contains(line, "[or]")) result = EvalOr(world);
    if (Contains(line, "[kill]")) result = EvalKill(world, line);
    if (Contains(line, "[delete]")) result = EvalDelete(world, line);
    if (Contains(line, "[take]")) result = EvalTake(world, line);
    if (Contains(line, "[protect]")) result = EvalProtect();
    if (Contains(line, "[money]")) result = EvalMoney(world, line);
    if (Contains(line, "[collecte]")) result = EvalCollect(world, line);
    return result;
}

int32_t EvalWin(World& world) {
    return EvalCondition(world, TakeLine(world));
}

int32_t EvalLose(World& world) {
    return EvalCondition(world, TakeLine(world));
}

int32_t EvalAnd(World& world) {
    return EvalBlock(world, "[/and]", 1, [](int32_t product, int32_t r) { return product * r; });
}

int32_t EvalOr(World& world) {
    const int32_t sum = EvalBlock(world, "[/or]", 0, [](int32_t s, int32_t r) { return s + r; });
    return sum > 0 ? 1 : 0;
}

int32_t EvalKill(const World& world, std::string_view line) {
    return ObjectExists(world, NumberAfter(line, "[kill]")) ? 0 : 1;
}

int32_t EvalDelete(const World& world, std::string_view line) {
    const int32_t p = NumberAfter(line, "[delete]");
    if (!IsPlayerNumber(p)) return 0;
    return world.Players[static_cast<size_t>(p)].ObjectCount == 0 ? 1 : 0;
}

int32_t EvalTake(const World& world, std::string_view line) {
    const int32_t id = NumberAfter(line, "[take]");
    bool taken = false;
    world.Buildings.ForEachConst(
        [&](const BuildingRecord& b) { taken = taken || (b.Id == id && b.Owner == world.LocalPlayer); });
    return taken ? 1 : 0;
}

int32_t EvalProtect() {
    return 1;
}

int32_t EvalMoney(const World& world, std::string_view line) {
    return LocalRecord(world).Money >= NumberAfter(line, "[money]") ? 1 : 0;
}

int32_t EvalCollect(const World& world, std::string_view line) {
    return LocalRecord(world).Harvested >= NumberAfter(line, "[collecte]") ? 1 : 0;
}

void EvaluateMissionScript(World& world) {
    world.GoalWin = 0;
    world.GoalLose = 0;
    world.ScriptCursor = 0;
    world.PlayerBlockEnd = 0;
    do {
        if (IsBlockOf(LineAt(world, world.ScriptCursor), world.LocalPlayer))
            EvaluateBlock(world);
        else
            world.ScriptCursor += 1;
    } while (!LineAt(world, world.ScriptCursor).empty());
}

}  // namespace play
