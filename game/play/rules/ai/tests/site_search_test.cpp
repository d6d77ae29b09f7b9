#include "game/play/rules/ai/site_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/play/rules/ai/site_blocks.h"
#include "game/play/rules/direct_forms.h"
#include "game/testing/computer_site_maps.h"
#include "game/testing/test_objects.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

using testing::AddTower;
using testing::EarthMap;
using testing::kSandTile;
using testing::SetPlate;

constexpr int32_t kSolarCell = 1100;    // 2 x 2
constexpr int32_t kWall = 1000;         // 1 x 1
constexpr int32_t kIncinerator = 1300;  // 3 x 3

// A map of 40 x 40 earth cells (MapWidth 41): a solar cell of player 2 at (10, 10), sand at (20, 20), a
// tower in cell (30, 30), a tank in cell (30, 10).
class ComputerSites : public ::testing::Test {
  protected:
    ComputerSites() {
        EarthMap(*world, 40);
        AddTestBuilding(*world, kSolarCell, 10, 10, 2);
        SetPlate(*world, 20, 20, kSandTile + 13);
        AddTower(*world, 1054, 30, 30);
        AddTestUnit(*world, 2402, 30.5f, 10.5f);
    }
    bool Blocked(int32_t item, int64_t x, int64_t y) { return IsComputerSiteBlocked(*world, item, {x, y}); }

    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(ComputerSites, KeepOneFreeRowAboveAndBelowBuildingsButMayStandBesideThem) {
    struct Case {
        int64_t x, y;
        bool blocked;
    };
    const Case cases[] = {
        {12, 10, false}, {8, 10, false}, {10, 13, false}, {10, 7, false}, {12, 12, false},
        {8, 7, false},   {10, 12, true}, {11, 12, true},  {9, 12, true},  {10, 8, true},
        {11, 11, true},  {9, 9, true},   {8, 12, false},  {12, 8, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Blocked(kSolarCell, c.x, c.y), c.blocked) << c.x << "," << c.y;
    // A wall, one cell: the rows 9 and 12 are the free ones.
    EXPECT_TRUE(Blocked(kWall, 10, 12));
    EXPECT_FALSE(Blocked(kWall, 10, 13));
    EXPECT_TRUE(Blocked(kWall, 11, 9));
    EXPECT_FALSE(Blocked(kWall, 11, 8));
}

TEST_F(ComputerSites, StandOnPlainEarthOffTowersAndTwoCellsFromTheEdge) {
    struct Case {
        const char* name;
        int32_t item;
        int64_t x, y;
        bool blocked;
    };
    const Case cases[] = {
        {"sand in the footprint", kSolarCell, 19, 19, true},
        {"sand in its corner", kIncinerator, 18, 18, true},
        {"sand beside it", kSolarCell, 21, 20, false},
        {"sand in the row above: no free row for ground", kSolarCell, 20, 21, false},
        {"a tower's cell in the footprint", kSolarCell, 29, 29, true},
        {"a tower's cell at its other corner", kSolarCell, 30, 30, true},
        {"a tower beside it", kSolarCell, 31, 30, false},
        {"a tower below it: no free row for towers", kSolarCell, 30, 31, false},
        {"a tank does not block", kSolarCell, 30, 10, false},
        {"left edge", kSolarCell, 1, 15, true},
        {"two from the left", kSolarCell, 2, 15, false},
        {"top edge", kSolarCell, 15, 1, true},
        {"two from the top", kSolarCell, 15, 2, false},
        {"right: MapWidth - 2 - 2", kSolarCell, 37, 15, false},
        {"right beyond", kSolarCell, 38, 15, true},
        {"bottom", kIncinerator, 15, 36, false},
        {"bottom beyond", kIncinerator, 15, 37, true},
        {"far outside", kSolarCell, -5000000000, 15, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Blocked(c.item, c.x, c.y), c.blocked) << c.name;
}

// Every cell around base points all over random maps, by the window against the direct test.
TEST(ComputerSiteWindow, RefusesTheCellsTheDirectTestRefuses) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        auto world = std::make_unique<World>();
        testing::RandomSiteMap(*world, seed, 40 + static_cast<int32_t>(seed), 60);
        for (int32_t item : {kWall, kSolarCell, kIncinerator, 1230, 1420}) {
            for (const SiteCell base : {SiteCell{20, 20}, SiteCell{3, 5}, SiteCell{0, 0}, SiteCell{45, 2},
                                        SiteCell{static_cast<int64_t>(seed), 30}}) {
                BlockedWindow window;
                window.Build(*world, item, base);
                for (int64_t dx = -8; dx <= 8; ++dx)
                    for (int64_t dy = -8; dy <= 8; ++dy) {
                        const SiteCell cell{base.X + dx, base.Y + dy};
                        ASSERT_EQ(window.IsBlocked(cell), IsComputerSiteBlocked(*world, item, cell))
                            << seed << " " << item << " " << cell.X << "," << cell.Y;
                    }
            }
        }
    }
}

struct Searched {
    std::optional<SiteCell> site;
    int32_t nextDraw = 0;
};

Searched Search(const World& world, int32_t item, SiteCell base, bool direct, uint32_t seed) {
    UseDirectForms(direct);
    rt::SeedRandom(seed);
    Searched s{SearchSite(world, item, base), 0};
    s.nextDraw = rt::Random(1000000);
    UseDirectForms(false);
    return s;
}

// The game's search and the direct one choose the same site with the same draws, found or not.
TEST(ComputerSiteSearch, FindsTheSiteOfTheDirectSearchOnRandomMaps) {
    int32_t found = 0, failed = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        auto world = std::make_unique<World>();
        const int32_t buildings[] = {40, 400, 1500};
        testing::RandomSiteMap(*world, seed, 60, buildings[seed % 3]);
        for (int32_t item : {kWall, kSolarCell, kIncinerator}) {
            const SiteCell base{static_cast<int64_t>(seed), 30};
            const Searched direct = Search(*world, item, base, true, seed);
            const Searched fast = Search(*world, item, base, false, seed);
            EXPECT_EQ(fast.site, direct.site) << seed << " " << item;
            EXPECT_EQ(fast.nextDraw, direct.nextDraw) << seed << " " << item;
            (direct.site ? found : failed) += 1;
        }
    }
    EXPECT_GT(found, 20);
    EXPECT_GT(failed, 5);
}

TEST_F(ComputerSites, ASearchTakesTheFirstFreeCellOfItsTries) {
    const SiteCell base{10, 10};
    rt::SeedRandom(3);
    const std::optional<SiteCell> site = SearchSite(*world, kSolarCell, base);
    ASSERT_TRUE(site);
    rt::SeedRandom(3);
    for (;;) {
        const SiteCell tried{base.X + rt::Random(16) - 8, base.Y + rt::Random(16) - 8};
        if (!Blocked(kSolarCell, tried.X, tried.Y)) {
            EXPECT_EQ(*site, tried);
            break;
        }
    }
}

TEST_F(ComputerSites, ASearchWithoutAnyFreeCellGivesUpAfter512Tries) {
    testing::PaintMap(*world, kSandTile);
    rt::SeedRandom(5);
    EXPECT_FALSE(SearchSite(*world, kSolarCell, {20, 20}));
    const int32_t after = rt::Random(1000000);
    rt::SeedRandom(5);
    for (int32_t i = 0; i < 2 * kSiteTries; ++i) rt::Random(16);
    EXPECT_EQ(rt::Random(1000000), after);
}

TEST_F(ComputerSites, TheBasePointIsTheLastConstructionVehicle) {
    EXPECT_FALSE(FindBasePoint(*world, 1));
    world->Units.Last();
    AddTestUnit(*world, 2001, 5.9f, 6.2f);
    AddTestUnit(*world, 2001, 17.5f, 3.99f, 2);
    AddTestUnit(*world, 2001, 12.7f, 14.1f);
    world->Units.Current().Stance = 0;
    const std::optional<SiteCell> base = FindBasePoint(*world, 1);
    ASSERT_TRUE(base);
    EXPECT_EQ(*base, (SiteCell{12, 14}));
    world->Units.ForEachConst([](const UnitRecord& u) {
        if (u.Type == 2001 && u.Owner == 1) {
            EXPECT_EQ(u.Stance, 3);
        }
    });
}

}  // namespace
}  // namespace play
