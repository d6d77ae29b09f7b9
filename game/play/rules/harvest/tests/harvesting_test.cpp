// The harvesters' work: the spice and plant searches, taking spice off the ground and its tiles, and the
// payment for each unloaded load.
#include "game/play/rules/harvest/harvesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/assets/pictures.h"
#include "game/play/load/floor_plates.h"
#include "game/play/rules/combat/shots.h"
#include "game/play/rules/unit_pass/unit_pass.h"
#include "game/play/view/radar_images.h"
#include "game/play/world/terrain_kinds.h"
#include "game/testing/test_objects.h"
#include "game/testing/unit_world.h"
#include "runtime/media/recording_screen.h"

namespace play {
namespace {

constexpr float kCollectShot = 3012;
constexpr int32_t kPlant = 1300;  // 128 x 128: 2 x 2 cells

class Harvesting : public testing::Test {
  protected:
    Harvesting() {
        w.session.Screen = &screen;
        world().PictureSizes.Set(kPlant, 128, 128);
        world().TerrainGrid.Fill(SandColour);
    }
    World& world() { return w.world(); }

    // The map's ground is sand but for the given spice vertices; the plates follow it.
    void Spice(std::initializer_list<std::pair<int32_t, int32_t>> vertices) {
        for (auto [x, y] : vertices) world().TerrainGrid(x, y) = SpiceColour;
        BuildFloorPlates(world());
    }
    int32_t PlateNumber(int32_t x, int32_t y) { return (x - 1) * (world().MapHeight - 2) + y + 1; }
    std::vector<int32_t> SpritesAt(int32_t x, int32_t y) {
        std::vector<int32_t> sprites;
        world().FloorPlates.ForEachConst([&](const FloorPlateRecord& p) {
            if (p.TileX == x && p.TileY == y) sprites.push_back(p.Sprite);
        });
        return sprites;
    }
    UnitRecord& Harvester(float x, float y, int32_t owner = 1) {
        UnitRecord& h = w.Add(kHarvester, x, y, owner);
        h.Stance = 3;
        return h;
    }
    BuildingRecord& Plant(float tileX, float tileY, int32_t owner, int32_t id) {
        world().Buildings.Last();
        AddTestBuilding(world(), kPlant, tileX, tileY, owner);
        BuildingRecord& b = world().Buildings.Current();
        b.Id = id;
        return b;
    }
    // A collecting or full harvester's shot standing at the pixel (x, y).
    ShotRecord& Shot(const UnitRecord& shooter, float x, float y, float direction = 0, float speed = 0,
                     float lifetime = 10) {
        world().Shots.Last();
        AddShot(world(), static_cast<int32_t>(shooter.Id), kCollectShot, 16, shooter.Owner, x, y, direction,
                speed, 0, 0, lifetime);
        return world().Shots.Current();
    }
    int32_t MinimapPaints(int32_t x, int32_t y) {
        int32_t n = 0;
        for (const rt::ScreenCall& c : screen.CallsNamed("DrawPicture"))
            n += c.args[0] == game::MinimapPixel && c.args[1] == x && c.args[2] == y;
        return n;
    }

    UnitWorld w;
    rt::RecordingScreen screen;
};

TEST_F(Harvesting, AHarvesterAtWorkWithoutTargetGoesForTheNearestSpice) {
    Spice({{5, 5}, {12, 5}, {8, 12}});
    const struct {
        std::string name;
        float x, y;
        int32_t stance;
        float target;
        int32_t cargo;
        float want;
    } cases[] = {
        {"nearest", 11, 6, 3, -1, 0, static_cast<float>(PlateNumber(12, 5))},
        {"with loads on board", 8, 11, 3, -1, 4, static_cast<float>(PlateNumber(8, 12))},
        // 112.4 and 111.6 pixels from the two centres: both round to 112.
        {"tie keeps the earlier plate", 9.0125f, 5.5f, 3, -1, 0, static_cast<float>(PlateNumber(5, 5))},
        {"not at work", 11, 6, 2, -1, 0, -1},
        {"keeps the player's target", 11, 6, 3, 77, 0, 77},
        {"keeps a move order", 11, 6, 3, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world().Units.Clear();
        UnitRecord& h = Harvester(c.x, c.y);
        h.Stance = c.stance;
        h.TargetId = c.target;
        h.Cargo = c.cargo;
        SeekWork(world(), h);
        EXPECT_EQ(h.TargetId, c.want);
    }
}

TEST_F(Harvesting, WithoutSpiceAHarvesterStandsAndOnlyHarvestersLookForWork) {
    UnitRecord& h = Harvester(5, 5);
    SeekWork(world(), h);
    EXPECT_EQ(h.TargetId, -1) << "sand only";
    Spice({{6, 6}});
    UnitRecord& tank = w.Add(kTank, 5, 5);
    tank.Stance = 3;
    SeekWork(world(), tank);
    EXPECT_EQ(tank.TargetId, -1);
}

TEST_F(Harvesting, AFullHarvesterGoesForItsOwnersNearestFinishedPlant) {
    Plant(14, 14, 1, 501);
    BuildingRecord& unfinished = Plant(2, 2, 1, 502);
    unfinished.Progress = 5;
    Plant(3, 6, 2, 503);  // another player's
    BuildingRecord& dying = Plant(6, 3, 1, 504);
    dying.LifeState = -1;
    BuildingRecord& other = Plant(4, 4, 1, 505);
    other.Type = 1100;
    const struct {
        std::string name;
        int32_t cargo;
        float target;
        float want;
    } cases[] = {
        {"full", -5, -1, 501},
        {"partly unloaded", -1, -1, 501},
        {"sent to attack", -3, 100123, 501},
        {"on a move order", -5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world().Units.Clear();
        UnitRecord& h = Harvester(4, 4);
        h.Cargo = c.cargo;
        h.TargetId = c.target;
        SeekWork(world(), h);
        EXPECT_EQ(h.TargetId, c.want);
    }
    // Nearer by the plant's centre, (x * 32 + 32, y * 32 + 32): the one at (6, 6) wins over (2, 7).
    Plant(2, 7, 1, 506);
    Plant(6, 6, 1, 507);
    world().Units.Clear();
    UnitRecord& h = Harvester(5, 5);
    h.Cargo = -5;
    SeekWork(world(), h);
    EXPECT_EQ(h.TargetId, 507);
    // Without a finished plant it keeps standing.
    world().Buildings.Clear();
    h.TargetId = -1;
    SeekWork(world(), h);
    EXPECT_EQ(h.TargetId, -1);
}

TEST_F(Harvesting, TakingAVertexTurnsItToSandOnTheGroundTheTilesAndTheRadar) {
    // A lone spice vertex: its four cells show it as their one spice corner, so all four turn plain sand.
    Spice({{5, 5}, {10, 5}, {11, 5}, {10, 10}, {11, 10}, {10, 11}, {11, 11}});
    EXPECT_EQ(SpritesAt(4, 4), std::vector<int32_t>{4611});
    UnitRecord& h = Harvester(4, 5);
    ShotRecord& s = Shot(h, 5 * 32 + 15, 5 * 32 - 15);
    TakeSpice(w.world(), w.feedback, s);
    EXPECT_EQ(s.Lifetime, 0);
    EXPECT_EQ(world().TerrainGrid(5, 5), SandColour);
    EXPECT_EQ(MinimapPaints(5, 5), 1);
    for (auto [x, y] : {std::pair{4, 4}, {5, 4}, {4, 5}, {5, 5}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const std::vector<int32_t> sprites = SpritesAt(x, y);
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_GE(sprites[0], 4421);
        EXPECT_LE(sprites[0], 4424);
    }
    // Of two spice corners one is left; a plain spice plate becomes the transition with one sand corner.
    ShotRecord& pair = Shot(h, 10 * 32, 5 * 32);
    TakeSpice(w.world(), w.feedback, pair);
    EXPECT_EQ(SpritesAt(10, 4), std::vector<int32_t>{4600 + 1 + 2 + 8});
    ShotRecord& block = Shot(h, 10 * 32, 10 * 32);
    EXPECT_GE(SpritesAt(10, 10)[0], 4631);
    TakeSpice(w.world(), w.feedback, block);
    EXPECT_EQ(SpritesAt(10, 10), std::vector<int32_t>{4601});
    EXPECT_GE(SpritesAt(9, 9)[0], 4421) << "its one spice corner gone";
}

TEST_F(Harvesting, OnlyPlatesOfTheSpiceSetTakeTheSandCornerAndEachOnce) {
    // The vertex (5, 5) is spice; its four cells show it in different tile sets.
    world().TerrainGrid(5, 5) = SpiceColour;
    world().FloorPlates.Clear();
    const struct {
        std::string name;
        int32_t x, y, sprite, after;
    } plates[] = {
        {"plain spice takes its bottom-right corner", 4, 4, 4632, 4600 + 4},
        {"a transition takes its bottom-left corner", 5, 4, 4600 + 2, 4600 + 2 + 8},
        {"a corner already sand stays", 5, 5, 4600 + 1 + 4, 4600 + 1 + 4},
        {"another set's tile stays", 4, 5, 4509, 4509},
    };
    int32_t number = 2;
    for (const auto& p : plates) AddFloorPlate(world(), number++, p.sprite, p.x, p.y);
    UnitRecord& h = Harvester(3, 3);
    TakeSpice(w.world(), w.feedback, Shot(h, 5 * 32, 5 * 32));
    for (const auto& p : plates) EXPECT_EQ(SpritesAt(p.x, p.y), std::vector<int32_t>{p.after}) << p.name;
    EXPECT_EQ(world().TerrainGrid(5, 5), SandColour);
}

TEST_F(Harvesting, AShotOffSpiceOrOffTheGridTakesNothing) {
    Spice({{5, 5}});
    UnitRecord& h = Harvester(4, 5);
    for (auto [x, y] :
         {std::pair{5 * 32 + 17.f, 5 * 32.f}, {-1e9f, 5 * 32.f}, {1e9f, 1e9f}, {-16.f, -16.f}}) {
        ShotRecord& s = Shot(h, x, y);
        TakeSpice(w.world(), w.feedback, s);
        EXPECT_EQ(s.Lifetime, 10) << x << "," << y;
    }
    EXPECT_EQ(world().TerrainGrid(5, 5), SpiceColour);
    EXPECT_EQ(h.Cargo, 0);
}

TEST_F(Harvesting, ATakeLoadsAndReleasesTheShooterAndReleasesEveryoneAimingAtTheVertex) {
    Spice({{5, 5}, {8, 8}});
    const auto number = static_cast<float>(PlateNumber(5, 5));
    const struct {
        std::string name;
        int32_t cargo, want;
    } cases[] = {{"first load", 0, 1},
                 {"fourth", 3, 4},
                 {"fifth: full at once", 4, -5},
                 {"a saved count at the top of its range", 2147483647, -2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world().Units.Clear();
        world().TerrainGrid(5, 5) = SpiceColour;
        UnitRecord& h = Harvester(4, 5);
        h.Cargo = c.cargo;
        h.TargetId = number;
        h.Path = {7, 7};
        UnitRecord& rival = Harvester(6, 5);
        rival.TargetId = number;
        UnitRecord& other = Harvester(8, 7);
        other.TargetId = static_cast<float>(PlateNumber(8, 8));
        ShotRecord& s = Shot(h, 5 * 32, 5 * 32);
        TakeSpice(w.world(), w.feedback, s);
        EXPECT_EQ(h.Cargo, c.want);
        EXPECT_EQ(h.TargetId, -1);
        EXPECT_TRUE(h.Path.empty());
        EXPECT_EQ(rival.TargetId, -1);
        EXPECT_EQ(rival.Cargo, 0);
        EXPECT_EQ(other.TargetId, PlateNumber(8, 8));
    }
}

TEST_F(Harvesting, AFlyingShotTakesTheFirstSpiceOnItsLineAndNoMore) {
    Spice({{8, 5}, {9, 5}});
    UnitRecord& h = Harvester(5, 5);
    UnitRecord& second = Harvester(4, 5);
    // Rightward at 2 pixels a sub-step from x = 160: it reaches 8 * 32 - 16 after 40 sub-steps.
    Shot(h, 160, 160, 0, 20, 60);
    // Two pixels behind: it passes the vertex just taken and takes the next one at x = 9 * 32 - 16.
    Shot(second, 158, 160, 0, 20, 60);
    for (int32_t i = 0; i < 38; ++i) UpdateShots(w.world(), w.rules(), w.feedback);
    EXPECT_EQ(world().TerrainGrid(8, 5), SpiceColour);
    ASSERT_EQ(world().Shots.Count(), 2u);
    for (int32_t i = 0; i < 2; ++i) UpdateShots(w.world(), w.rules(), w.feedback);
    EXPECT_EQ(world().Shots.Count(), 1u) << "the first shot ends with its take";
    EXPECT_EQ(world().TerrainGrid(8, 5), SandColour);
    EXPECT_EQ(world().TerrainGrid(9, 5), SpiceColour);
    EXPECT_EQ(h.Cargo, 1);
    for (int32_t i = 0; i < 20; ++i) UpdateShots(w.world(), w.rules(), w.feedback);
    EXPECT_TRUE(world().Shots.Empty());
    EXPECT_EQ(world().TerrainGrid(9, 5), SandColour);
    EXPECT_EQ(h.Cargo, 1);
    EXPECT_EQ(second.Cargo, 1);
}

TEST_F(Harvesting, OnlyACollectingHarvestersShotTakesSpice) {
    Spice({{8, 5}});
    const struct {
        std::string name;
        int32_t cargo;
        bool shooterGone;
        int32_t wantCargo;
        bool taken;
    } cases[] = {
        {"collecting", 2, false, 3, true},
        {"full, on its way to unload", -5, false, -5, false},
        {"partly unloaded", -1, false, -1, false},
        {"its harvester is gone", 0, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world().Units.Clear();
        world().Shots.Clear();
        world().TerrainGrid(8, 5) = SpiceColour;
        UnitRecord& h = Harvester(5, 5);
        h.Cargo = c.cargo;
        // Rightward over the vertex at 2 pixels a sub-step.
        Shot(h, 160, 160, 0, 20, 60);
        if (c.shooterGone) h.Id += 1;
        for (int32_t i = 0; i < 60; ++i) UpdateShots(w.world(), w.rules(), w.feedback);
        EXPECT_EQ(h.Cargo, c.wantCargo);
        EXPECT_EQ(world().TerrainGrid(8, 5), c.taken ? SandColour : SpiceColour);
        EXPECT_EQ(MinimapPaints(8, 5), c.taken ? 1 : 0);
        screen.ClearCalls();
    }
}

TEST_F(Harvesting, EachUnloadingHitPaysTheHarvestersOwnerAndSetsThePlantSmoking) {
    const struct {
        std::string name;
        int32_t cargo, research, plantOwner;
        float progress;
        int32_t wantCargo, wantPay;
    } cases[] = {
        {"full", -5, 0, 1, 10, -4, 100},
        {"last load", -1, 0, 1, 10, 0, 100},
        {"improved incinerator", -3, 1, 1, 10, -2, 120},
        {"another player's unfinished plant", -2, 0, 2, 3, -1, 100},
        {"collecting: nothing", 2, 1, 1, 10, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world().Units.Clear();
        world().Buildings.Clear();
        PlayerRecord& p = world().Players[1];
        p = PlayerRecord{};
        p.Money = 1000;
        p.Research734 = c.research;
        p.Harvested = 50;
        world().Players[2] = PlayerRecord{};
        UnitRecord& h = Harvester(4, 5);
        h.Cargo = c.cargo;
        h.TargetId = 600;
        BuildingRecord& plant = Plant(5, 5, c.plantOwner, 600);
        plant.Progress = c.progress;
        const ShotRecord& s = Shot(h, 5 * 32 + 32, 5 * 32 + 32);
        UnloadSpice(w.world(), s, plant);
        EXPECT_EQ(h.Cargo, c.wantCargo);
        EXPECT_EQ(world().Players[1].Money, 1000 + c.wantPay);
        EXPECT_EQ(world().Players[1].Harvested, 50 + c.wantPay);
        EXPECT_EQ(world().Players[2].Money, 0);
        EXPECT_EQ(plant.ItemTimeLeft, c.wantPay > 0 ? 40 : 0);
        EXPECT_EQ(h.TargetId, c.wantPay > 0 ? -1 : 600);
    }
}

TEST_F(Harvesting, PaymentStopsAtTheLimitsOfTheCounters) {
    PlayerRecord& p = world().Players[1];
    p.Money = 2147483600;
    p.Research734 = 2000000000;
    p.Harvested = 2147483640;
    UnitRecord& h = Harvester(4, 5);
    h.Cargo = -1;
    BuildingRecord& plant = Plant(5, 5, 1, 600);
    UnloadSpice(w.world(), Shot(h, 192, 192), plant);
    EXPECT_EQ(world().Players[1].Money, 2147483647);
    EXPECT_EQ(world().Players[1].Harvested, 2147483647);
    // A shooter that is gone, or no harvester, unloads nothing.
    h.Cargo = -1;
    h.Type = kTank;
    UnloadSpice(w.world(), Shot(h, 192, 192), plant);
    EXPECT_EQ(h.Cargo, -1);
}

TEST_F(Harvesting, AHarvesterAtWorkGathersFiveLoadsAndDeliversThemToItsPlant) {
    Spice({{9, 4}, {9, 5}, {9, 6}, {10, 5}, {10, 6}, {10, 4}});
    Plant(3, 4, 1, 600);
    UnitRecord& h = Harvester(6.5f, 5.5f);
    h.Weapon = 12;
    h.Range = 3;
    h.ShotSpeed = 20;
    h.TurnRate = 4;
    h.MaxSpeed = 40;
    h.ReloadTime = 300;
    w.session.Settings.GameSpeed = 4;
    int32_t frames = 0;
    for (; frames < 3000 && world().Players[1].Money < 500; ++frames) {
        world().GameTime += 1;
        UpdateShots(w.world(), w.rules(), w.feedback);
        UpdateUnits(w.world(), w.rules(), w.feedback);
    }
    EXPECT_EQ(world().Players[1].Money, 500) << "after " << frames << " frames";
    EXPECT_EQ(world().Players[1].Harvested, 500);
    EXPECT_EQ(h.Cargo, 0);
    int32_t spiceLeft = 0;
    for (int32_t x = 9; x <= 10; ++x)
        for (int32_t y = 4; y <= 6; ++y) spiceLeft += world().TerrainGrid(x, y) == SpiceColour;
    EXPECT_EQ(spiceLeft, 1);
}

}  // namespace
}  // namespace play
