// The shot pass and the unit pass through the grid of the units and the index of numbers, against their
// direct forms, where every shot and unit meets every unit and targets are found by walking the lists: the
// same world, frame after frame, on many random worlds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/play/rules/combat/shots.h"
#include "game/play/rules/direct_forms.h"
#include "game/play/rules/unit_pass/unit_pass.h"
#include "game/play/world/add_records.h"
#include "game/testing/random_worlds.h"
#include "game/testing/recording_feedback.h"
#include "game/testing/test_objects.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

struct PassRun {
    std::unique_ptr<World> world = std::make_unique<World>();
    RecordingFeedback feedback;
};

void Frames(PassRun& run, const game::Settings& settings, const game::Tables& tables, bool direct,
            uint32_t seed, int32_t frames) {
    UseDirectForms(direct);
    rt::SeedRandom(seed);
    for (int32_t f = 0; f < frames; ++f) {
        run.world->GameTime += 4;
        UpdateShots(*run.world, TestRules(settings, tables), run.feedback);
        UpdateUnits(*run.world, TestRules(settings, tables), run.feedback);
    }
    UseDirectForms(false);
}

void ExpectSameWorlds(const World& a, const World& b, uint32_t seed) {
    ASSERT_EQ(a.Units.Count(), b.Units.Count()) << seed;
    std::vector<UnitRecord> ua, ub;
    a.Units.ForEachConst([&](const UnitRecord& u) { ua.push_back(u); });
    b.Units.ForEachConst([&](const UnitRecord& u) { ub.push_back(u); });
    for (size_t i = 0; i < ua.size(); ++i) ASSERT_EQ(ua[i], ub[i]) << "seed " << seed << " unit " << i;
    for (size_t p = 0; p < a.Players.size(); ++p)
        ASSERT_EQ(a.Players[p], b.Players[p]) << seed << " player " << p;
}

TEST(NeighbourGrid, GivesTheWorldOfTheDirectPassOnRandomWorlds) {
    game::Settings settings;
    settings.GameSpeed = 4;
    game::Tables tables;
    for (auto& weapon : tables.DamageTable)
        for (int32_t& damage : weapon) damage = 700;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const testing::RandomWorldShape shape{.Units = 150 + 10 * static_cast<int32_t>(seed % 7),
                                              .Buildings = 10,
                                              .MapSide = 40 + 20 * static_cast<int32_t>(seed % 5),
                                              .Clusters = 2 + static_cast<int32_t>(seed % 4),
                                              .OnCellCentres = seed % 2 == 0,
                                              .Owners = seed % 3 == 0 ? 2 : 3};
        PassRun direct, grid;
        testing::FillRandomWorld(*direct.world, seed, shape);
        testing::FillRandomWorld(*grid.world, seed, shape);
        Frames(direct, settings, tables, true, seed, 30);
        Frames(grid, settings, tables, false, seed, 30);
        ExpectSameWorlds(*direct.world, *grid.world, seed);
        EXPECT_EQ(direct.feedback.Events, grid.feedback.Events) << seed;
    }
}

// Far from the unit, two units of its chosen enemy at the same distance: the direct pass takes the one
// listed first, whichever the rings of the grid meet first.
TEST(NeighbourGrid, OfTheEnemysUnitsAsNearTheFirstListedIsTaken) {
    game::Settings settings;
    settings.GameSpeed = 1;
    const game::Tables tables;
    for (const bool belowFirst : {true, false}) {
        SCOPED_TRACE(belowFirst ? "the first listed below" : "the first listed above");
        UseDirectForms(false);
        World world;
        world.MapWidth = world.MapHeight = 101;
        world.LocalPlayer = 1;
        world.Players[1].Enemy = 2;
        world.PictureSizes.Set(2402, 64, 64);
        const auto add = [&](float id, int32_t owner, float x, float y) {
            AddUnit(world, StandingUnit(id, 2402, owner, x, y));
            world.Units.Last();
        };
        add(100010, 1, 50.5f, 50.5f);
        add(100020, 2, 50.5f, belowFirst ? 90.5f : 10.5f);
        add(100030, 2, 50.5f, belowFirst ? 10.5f : 90.5f);
        RecordingFeedback feedback;
        UpdateUnits(world, TestRules(settings, tables), feedback);
        world.Units.First();
        EXPECT_EQ(world.Units.Current().TargetId, 100020);
    }
}

}  // namespace
}  // namespace play
