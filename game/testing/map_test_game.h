// A game for the map loader's tests: the recording screen, the shipped definition tables, a fresh temporary
// program folder for map files that sees the image's pictures, and a fixed random seed.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/assets/pictures.h"
#include "game/common/definition_tables.h"
#include "game/state/game.h"
#include "mapfile/map_file.h"
#include "runtime/core/numbers.h"
#include "runtime/core/paths.h"
#include "runtime/core/tests/temp_folder.h"
#include "runtime/media/recording_screen.h"

namespace play::testing {

inline std::string ShippedTableFile(std::string_view name) {
    const char* source = std::getenv("ZORVAK_TEST_SOURCE");
    std::ifstream in(std::string(source ? source : ".") + "/data/DATEN/TXT/" + std::string(name),
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline game::Tables ShippedTables() {
    std::string units = ShippedTableFile("Einheiten.info"), buildings = ShippedTableFile("Gebaeude.info"),
                research = ShippedTableFile("Forschung.info"), weapons = ShippedTableFile("Waffen.info"),
                effects = ShippedTableFile("Wirkung.info");
    return game::ParseTables({units, buildings, research, weapons, effects});
}

// Lines joined with CR LF after each, as the map writer ends them.
inline std::string FileOfLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// A map of W x H Sand vertices with the given objects and task script.
inline mapfile::MapFile SandMap(int32_t width, int32_t height,
                                std::vector<mapfile::MapObjectLine> objects = {},
                                std::vector<std::string> script = {""}) {
    mapfile::MapFile map = mapfile::NewMap(width, height);
    map.TaskText = {"Aufgabe"};
    map.BackgroundText = {""};
    map.Objects = std::move(objects);
    map.Script = std::move(script);
    return map;
}

// The installation image's data folder, which the build writes.
inline std::string ImageDataFolder() {
    const char* image = std::getenv("ZORVAK_TEST_IMAGE");
    return std::string(image ? image : ".") + "/DATEN/";
}

// Makes the image's pictures visible in a test's program folder: the terrain layer loads the shadows.
inline void LinkImagePictures(const rt::testing::TempFolder& dir) {
    std::error_code ignored;
    std::filesystem::create_directory_symlink(ImageDataFolder() + "BMP", dir / "BMP", ignored);
}

// The percentages the loading screen showed, one a flip, read back from the bar parts' drawn widths.
inline std::vector<int32_t> LoadingPercents(const rt::RecordingScreen& screen) {
    std::vector<int32_t> percents;
    int32_t filled = -1, empty = -1;
    for (const rt::ScreenCall& c : screen.Calls()) {
        if (c.op == "SetSprite3DSize" && c.args.size() >= 2) {
            if (c.args[0] == game::kBarFilled) filled = c.args[1];
            if (c.args[0] == game::kBarEmpty) empty = c.args[1];
        } else if (c.op == "Flip") {
            // A flip without bar parts shows the picture before it again.
            if (filled < 0 && empty < 0 && !percents.empty())
                percents.push_back(percents.back());
            else
                percents.push_back(filled >= 0 ? (filled + 2) / 5 : (498 - empty) / 5);
            filled = empty = -1;
        }
    }
    return percents;
}

// The hours whose shadows were loaded, in order (the barracks' shadow stands for all of them).
inline std::vector<int32_t> ShadowHours(const rt::RecordingScreen& screen) {
    std::vector<int32_t> hours;
    for (const rt::ScreenCall& c : screen.Calls()) {
        const std::string prefix = "BMP\\O\\Schatten\\Kaserne_";
        if (c.op == "LoadPicture" && c.text.starts_with(prefix))
            hours.push_back(std::stoi(c.text.substr(prefix.size())));
    }
    return hours;
}

class MapTestGame : public ::testing::Test {
  protected:
    MapTestGame() {
        game.Screen = &screen;
        game.Tables = ShippedTables();
        game.World->LocalPlayer = 1;
        LinkImagePictures(dir);
        rt::SeedRandom(7);
    }

    void WriteSkirmish(std::string_view name, std::string_view bytes) const {
        dir.Write("KARTEN/Sofortkampf/" + std::string(name) + ".karte", bytes);
    }
    void WriteMission(std::string_view name, std::string_view bytes) const {
        dir.Write("KARTEN/Mission/" + std::string(name) + ".karte", bytes);
    }
    void WriteSkirmish(std::string_view name, const mapfile::MapFile& map) const {
        WriteSkirmish(name, Encoded(map));
    }
    void WriteMission(std::string_view name, const mapfile::MapFile& map) const {
        WriteMission(name, Encoded(map));
    }

    static std::string Encoded(const mapfile::MapFile& map) {
        std::optional<std::string> bytes = mapfile::EncodeMap(map);
        EXPECT_TRUE(bytes.has_value());
        return bytes.value_or("");
    }

    rt::testing::TempProgramFolder dir;
    rt::RecordingScreen screen;
    game::Game game;
    World& world = *game.World;
};

}  // namespace play::testing
