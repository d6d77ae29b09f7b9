#include "game/play/save/save_game.h"

#include <utility>

#include "game/play/save/mission_lines.h"
#include "game/play/save/save_bytes.h"
#include "game/play/save/save_layout.h"
#include "runtime/core/files.h"
#include "runtime/core/paths.h"

namespace play {

std::string SaveGamePath(std::string_view saveName) {
    return "SAVE\\" + std::string(saveName) + ".sav";
}

bool IsSaveName(std::string_view saveName) {
    return saveName.empty() || rt::IsPlainFileName(saveName);
}

std::optional<std::string> EncodeSaveGame(const World& world, const SaveGameValues& values) {
    SaveWriter writer;
    save_layout::Sections(writer, world, values);
    if (!writer.Ok()) return std::nullopt;
    return writer.Bytes();
}

std::optional<ParsedSaveGame> ParseSaveGame(std::string_view bytes) {
    ParsedSaveGame parsed{std::make_unique<World>(), {}};
    SaveReader reader(bytes);
    save_layout::Sections(reader, *parsed.Game, parsed.Values);
    if (!reader.Ok()) return std::nullopt;
    return parsed;
}

void TakeSavedState(World& world, World& saved) {
    world.Buildings = std::move(saved.Buildings);
    world.Units = std::move(saved.Units);
    world.Shots = std::move(saved.Shots);
    world.Decorations = std::move(saved.Decorations);
    world.Sandstorms = std::move(saved.Sandstorms);
    world.FloorPlates.Clear();
    world.Effects.Clear();

    for (int32_t p = 1; p <= kLastPlayer; ++p) {
        PlayerRecord& kept = world.Players[p];
        PlayerRecord& loaded = saved.Players[p];
        loaded.Enemy = kept.Enemy;
        loaded.Threat = std::move(kept.Threat);
        loaded.ResearchLabs = kept.ResearchLabs;
        loaded.ObjectCount = kept.ObjectCount;
        kept = std::move(loaded);
    }

    world.TerrainGrid = saved.TerrainGrid;
    world.FogGrid = saved.FogGrid;
    world.StatsHistory = saved.StatsHistory;
    world.StatsSampleIndex = saved.StatsSampleIndex;

    world.MapWidth = saved.MapWidth;
    world.MapHeight = saved.MapHeight;
    world.PlayerCount = saved.PlayerCount;
    world.LocalPlayer = saved.LocalPlayer;
    world.NextObjectId = saved.NextObjectId;
    world.GameTime = saved.GameTime;
    world.DayClock = saved.DayClock;
    world.MissionFlag = saved.MissionFlag;
    world.MapIndex = saved.MapIndex;
    world.MissionTaskText = std::move(saved.MissionTaskText);
    world.MissionLines = std::move(saved.MissionLines);
    ForgetMissionResult(world);
}

bool SaveGame(const World& world, const SaveGameValues& values, std::string_view saveName) {
    if (!IsSaveName(saveName)) return false;
    std::optional<std::string> bytes = EncodeSaveGame(world, values);
    return bytes && rt::WriteFileAtomically(SaveGamePath(saveName), *bytes);
}

std::optional<SaveGameValues> LoadGame(World& world, std::string_view saveName) {
    if (!IsSaveName(saveName)) return std::nullopt;
    std::optional<std::string> bytes = rt::ReadWholeFile(SaveGamePath(saveName));
    if (!bytes) return std::nullopt;
    std::optional<ParsedSaveGame> parsed = ParseSaveGame(*bytes);
    if (!parsed) return std::nullopt;
    TakeSavedState(world, *parsed->Game);
    return parsed->Values;
}

}  // namespace play
