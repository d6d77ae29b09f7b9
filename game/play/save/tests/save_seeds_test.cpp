// The seed files of the save game reader are what the writer makes of the test worlds, and load again to
// the same bytes. After a deliberate change of the format, write them anew with
//     build/game/play/save_seeds game/play/save/tests/data/saves
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/play/save/save_game.h"
#include "game/testing/save_test_worlds.h"

namespace play {
namespace {

std::string ReadSeed(const std::string& name) {
    const char* source = std::getenv("ZORVAK_TEST_SOURCE");
    EXPECT_NE(source, nullptr) << "run through ctest";
    std::ifstream in(std::filesystem::path(source ? source : ".") / "game/play/save/tests/data/saves" / name,
                     std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SaveSeeds, TheSeedFilesAreTheWritersAndLoadToTheSameBytes) {
    for (const testing::SeedFile& seed : testing::SeedFiles()) {
        const std::string stored = ReadSeed(seed.Name);
        EXPECT_EQ(stored, seed.Bytes) << seed.Name;
        std::optional<ParsedSaveGame> parsed = ParseSaveGame(stored);
        ASSERT_TRUE(parsed.has_value()) << seed.Name;
        EXPECT_EQ(EncodeSaveGame(*parsed->Game, parsed->Values), stored) << seed.Name;
    }
}

}  // namespace
}  // namespace play
