#include "tests/game/game_runs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game_e2e {
namespace {

constexpr float kCellPixels = 32;
constexpr float kMapView = 768;  // design units of the map view, both ways

}  // namespace

GameRun PlayMap(const InstalledGame& game, std::string_view map, int32_t exitAfter,
                std::vector<std::string> environment) {
    environment.insert(environment.end(), {"ZORVAK_AUTOSTART=" + std::string(map), "ZORVAK_SEED=1",
                                           "ZORVAK_EXIT_AFTER=" + std::to_string(exitAfter)});
    return game.Run(environment);
}

std::string InputFile(const InstalledGame& game, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    game.Write("input.txt", text);
    return "ZORVAK_INPUT=" + game.Daten("input.txt");
}

void WriteConfiguration(const InstalledGame& game, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    game.Write("Konfigurationen.ini", text);
}

int32_t GameEntryFlip(const GameRun& run, std::string_view map) {
    // The tab after the name keeps a map from matching a longer name that begins alike, and the
    // flip count starts right behind it.
    const std::string prefix = "game\t" + std::string(map) + "\t";
    for (const std::string& line : run.trace) {
        if (line.starts_with(prefix)) return std::stoi(line.substr(prefix.size()));
    }
    return -1;
}

FirstFrame ShootFirstFrame(const InstalledGame& game, std::string_view map) {
    const GameRun first = PlayMap(game, map, 150, {"ZORVAK_SAVE_AT=1"});
    const int32_t entry = GameEntryFlip(first, map);
    EXPECT_GT(entry, 0) << first.output;
    // The flip to shoot is known only from the first run's trace; the fixed seed lets the second
    // run repeat that game.
    const GameRun second = PlayMap(game, map, 150, {"ZORVAK_SHOT_AT=" + std::to_string(entry + 2)});
    EXPECT_EQ(second.exitCode, 0) << second.output;
    return {FrameSave(game, 1), game.Shot(entry + 2)};
}

std::optional<play::ParsedSaveGame> FrameSave(const InstalledGame& game, int32_t frame) {
    const std::string name = "SAVE/frame" + std::to_string(frame) + ".sav";
    if (!game.Exists(name)) return std::nullopt;
    return play::ParseSaveGame(game.Read(name));
}

bool UnderInterface(int32_t x, int32_t y) {
    constexpr int32_t kTopBar = 32, kMapView = 768, kCursorX = 512, kCursorY = 384, kCursorSide = 20;
    return y < kTopBar || x >= kMapView ||
           (x >= kCursorX && x < kCursorX + kCursorSide && y >= kCursorY && y < kCursorY + kCursorSide);
}

mapfile::MapFile ReadMapFile(const InstalledGame& game, std::string_view map) {
    std::optional<mapfile::ReadResult> read =
        mapfile::ParseMap(game.Read("KARTEN/" + std::string(map) + ".karte"));
    EXPECT_TRUE(read && read->Complete) << map;
    return read ? read->Map : mapfile::MapFile{};
}

void WriteMapFile(const InstalledGame& game, std::string_view map, const mapfile::MapFile& file) {
    std::optional<std::string> bytes = mapfile::EncodeMap(file);
    // A failed assertion leaves only this helper: nothing is written, and the calling test goes
    // on.
    ASSERT_TRUE(bytes) << map;
    game.Write("KARTEN/" + std::string(map) + ".karte", *bytes);
}

float LimitedCamera(float offset, int32_t cells, float edge) {
    return std::max(std::min(offset, edge), -static_cast<float>(cells) * kCellPixels + kMapView);
}

}  // namespace game_e2e
