// Screenshots of a running game at zoom 1: the terrain tiles, the shadows of buildings and decorations, the
// decorations and the buildings stand where the camera puts them, compared pixel by pixel with the
// installation's pictures drawn on the CPU.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/image.h"
#include "runtime/core/numbers.h"
#include "tests/game/game_runs.h"
#include "tests/game/screen_model.h"

namespace game_e2e {
namespace {

constexpr const char* kMap = "Sofortkampf/Schatten";
constexpr int32_t kWidth = 1024, kHeight = 768;
constexpr int32_t kShadowAlpha = 142;  // at noon

// Each cell shows the Sand variant that leaves the fewest misses; the total of those, and the misses of the
// rows and columns that no cell covers.
int32_t MissesOfTheView(const rt::Image& shot, const std::vector<rt::Image>& sand,
                        const std::vector<Sprite>& over, int32_t cameraX, int32_t cameraY) {
    int32_t misses = 0;
    const int32_t left = 32 + cameraX, top = 32 + cameraY;
    misses += Misses(shot, nullptr, over, {0, 0, left, kHeight}, UnderInterface);
    misses += Misses(shot, nullptr, over, {left, 0, kWidth, top}, UnderInterface);
    for (int32_t tx = 1; tx <= 39; ++tx) {
        for (int32_t ty = 1; ty <= 39; ++ty) {
            const int32_t x = tx * 32 + cameraX, y = ty * 32 + cameraY;
            const Area core{x, y, std::min(x + 32, kWidth), std::min(y + 32, kHeight)};
            if (core.x0 >= core.x1 || core.y0 >= core.y1) continue;
            int32_t best = 1 << 30;
            for (const rt::Image& variant : sand) {
                const Sprite tile = Square(&variant, x, y, 33, 255);
                best = std::min(best, Misses(shot, &tile, over, core, UnderInterface));
            }
            misses += best;
        }
    }
    return misses;
}

TEST(GroundShot, TilesShadowsAndDecorationsWhereTheCameraPutsThem) {
    // Sand everywhere, so every cell takes one of the four plain Sand tiles; a factory beside the start.
    mapfile::MapFile map = mapfile::NewMap(40, 40);
    map.TaskText = {"Schatten"};
    map.BackgroundText = {""};
    map.Objects = {{"900", "15", "12", "1", ""}, {"900", "30", "30", "2", ""}, {"1200", "14", "9", "1", ""}};
    map.Script = {""};
    InstalledGame game;
    WriteMapFile(game, kMap, map);
    // The fog of war would hide the unexplored ground.
    WriteConfiguration(game, {"[ Allgemein ]", "F9_DUNKEL = -1"});

    // The flip of game frame 2 shows what frame 1 drew.
    const FirstFrame frame = ShootFirstFrame(game, kMap);
    const std::optional<play::ParsedSaveGame>& save = frame.Save;
    ASSERT_TRUE(save);
    const rt::Image& shot = frame.Shot;
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    // The view is centred on the start (15, 12): the camera is (-15 x 32 + 512, -12 x 32 + 384).
    const play::World& world = *save->Game;
    const int32_t cameraX = 32, cameraY = 0;
    ASSERT_EQ(save->Values.CameraX, cameraX);
    ASSERT_EQ(save->Values.CameraY, cameraY);

    std::vector<rt::Image> sand;
    for (int32_t n = 21; n <= 24; ++n)
        sand.push_back(Picture(game, "B/Sand-Wueste-" + std::to_string(n) + ".bmp"));
    const std::map<int32_t, rt::Image> decorations = {{4901, Picture(game, "B/DEKO_Baum_1.bmp")},
                                                      {4921, Picture(game, "B/DEKO_Skelett.bmp")}};
    const rt::Image palmShadow = Picture(game, "O/Schatten/DEKO_Baum_1_12.bmp");
    const rt::Image factoryShadow = Picture(game, "O/Schatten/kleine-Fabrik_12.bmp");
    const rt::Image factory = Picture(game, "O/kleine-Fabrik.bmp");

    // What lies over the ground, in drawing order: the building shadows, the decoration shadows (the bones
    // cast none), the decorations, each centred on its cell's top-left corner.
    std::vector<Sprite> over;
    world.Buildings.ForEachConst([&](const play::BuildingRecord& b) {
        ASSERT_EQ(b.Type, 1200);
        over.push_back(Square(&factoryShadow, rt::Round(b.TileX) * 32 + cameraX - 16,
                              rt::Round(b.TileY) * 32 + cameraY - 16, 96, kShadowAlpha));
    });
    int32_t palms = 0;
    world.Decorations.ForEachConst([&](const play::DecorationRecord& d) {
        if (d.Sprite != 4901) return;
        ++palms;
        over.push_back(
            Square(&palmShadow, d.TileX * 32 + cameraX - 32, d.TileY * 32 + cameraY - 32, 64, kShadowAlpha));
    });
    world.Decorations.ForEachConst([&](const play::DecorationRecord& d) {
        ASSERT_TRUE(decorations.count(d.Sprite)) << d.Sprite;
        over.push_back(Square(&decorations.at(d.Sprite), d.TileX * 32 + cameraX - 16,
                              d.TileY * 32 + cameraY - 16, d.Sprite == 4921 ? 33 : 32, 255));
    });
    // Then the buildings at half size from their top-left cell's corner.
    world.Buildings.ForEachConst([&](const play::BuildingRecord& b) {
        over.push_back(
            Square(&factory, rt::Round(b.TileX * 32) + cameraX, rt::Round(b.TileY * 32) + cameraY, 64, 255));
    });
    ASSERT_GT(palms, 0);

    // Every pixel is what the tiles and the sprites over them give; without the sprites it would not be.
    const int32_t misses = MissesOfTheView(shot, sand, over, cameraX, cameraY);
    EXPECT_LT(misses, 100);
    EXPECT_GT(MissesOfTheView(shot, sand, {}, cameraX, cameraY), 100 * palms);
    // One pixel to the side, the picture does not fit.
    std::vector<Sprite> shifted = over;
    for (Sprite& s : shifted) s.x += 1;
    EXPECT_GT(MissesOfTheView(shot, sand, shifted, cameraX + 1, cameraY), 100 * palms);
    // Left of cell 1 nothing is drawn; the row above it lies under the top bar.
    EXPECT_EQ(Misses(shot, nullptr, {}, {0, 0, 64, kHeight}, UnderInterface), 0);
}

}  // namespace
}  // namespace game_e2e
