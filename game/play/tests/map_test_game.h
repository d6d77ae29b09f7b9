// A game for the map loader's tests: the recording screen, the shipped definition tables, a fresh temporary
// program folder for map files, a fixed random seed and the stub calls reset.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/mapfile/map_file.h"
#include "game/game.h"
#include "game/play/tests/shell_test_stubs.h"
#include "game/shell/definition_tables.h"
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

inline shell::Tables ShippedTables() {
    std::string units = ShippedTableFile("Einheiten.info"), buildings = ShippedTableFile("Gebaeude.info"),
                research = ShippedTableFile("Forschung.info"), weapons = ShippedTableFile("Waffen.info"),
                effects = ShippedTableFile("Wirkung.info");
    return shell::ParseTables({units, buildings, research, weapons, effects});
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

// A fresh temporary folder that is the program folder while it lives.
class TempProgramFolder : public rt::testing::TempFolder {
  public:
    TempProgramFolder() : saved_(rt::ProgramFolder()) { rt::SetProgramFolderForTests(Path()); }
    ~TempProgramFolder() { rt::SetProgramFolderForTests(saved_); }

  private:
    std::string saved_;
};

class MapTestGame : public ::testing::Test {
  protected:
    MapTestGame() {
        game.Screen = &screen;
        game.Tables = ShippedTables();
        game.World->LocalPlayer = 1;
        ResetStubCalls();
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

    TempProgramFolder dir;
    rt::RecordingScreen screen;
    game::Game game;
    World& world = *game.World;
};

}  // namespace play::testing
