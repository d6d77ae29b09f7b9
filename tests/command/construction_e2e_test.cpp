// Construction by the player: the local construction vehicle selected by a click, a building chosen from
// its menu and placed by a click on plain earth, paid at once and built up by the vehicle; sites on sand or
// over another building refused; a right click ending the placement; a guard tower that becomes a unit.
#include <gtest/gtest.h>

#include <vector>

#include "tests/command/command_script.h"

namespace command_e2e {
namespace {

constexpr int32_t kMoney = 10000;
// The shipped building table's prices and build times.
constexpr int32_t kSolarPrice = 1000, kWallPrice = 50, kTowerPrice = 750;
constexpr float kSolarTime = 80, kTowerTime = 80;
// The construction menu's buttons.
constexpr DesignPoint kWallButton = BuildButton(797, 344);
constexpr DesignPoint kTowerButton = BuildButton(847, 344);

constexpr float kVehicleId = 100030;  // the third object line
constexpr int32_t kOldSolarX = 16, kOldSolarY = 10;

TEST(Construction, TheVehicleChoosesPlacesAndBuildsWhatItsMenuOffers) {
    mapfile::MapFile map = PlainEarthMap(kMoney, true);  // research done: the towers are offered
    PutObject(map, 2001, 11, 12, 1);
    PutObject(map, 1100, kOldSolarX, kOldSolarY, 1);
    PutSand(map, 12, 20, 2, 2);

    MouseScript s(kScreen1024, CameraOf(kScreen1024));
    const auto selected = s.Click(s.OnMap(11.5f, 12.5f));
    s.Click(kSolarButton);
    const auto site = s.Click(s.OnMap(14.5f, 12.5f));
    // A footprint with one sand cell, and one that shares a cell with the old solar cell.
    const auto onSand = s.Click(s.OnMap(12.5f, 20.5f));
    const auto overlapping = s.Click(s.OnMap(17.5f, 11.5f));
    s.Click(kWallButton);
    const auto beside = s.Click(s.OnMap(18.5f, 10.5f));
    // The right click ends the placement: the next left click selects, on empty ground nothing.
    s.RightClick(s.OnMap(20.5f, 20.5f));
    const auto cancelled = s.Click(s.OnMap(14.5f, 16.5f));
    s.Click(s.OnMap(11.5f, 12.5f));
    s.Click(kTowerButton);
    const auto tower = s.Click(s.OnMap(20.5f, 14.5f));
    const int32_t built = s.Wait(260);
    const std::vector<int32_t> frames = {1,
                                         selected.Frame,
                                         site.Pressed,
                                         onSand.Frame,
                                         overlapping.Frame,
                                         beside.Frame,
                                         cancelled.Frame,
                                         tower.Frame,
                                         built};

    InstalledGame game;
    const GameRun run = PlayScript(game, "Bauen", map, kScreen1024, s, frames);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Saves saves(game, frames);
    const play::World& start = saves.At(1);
    ASSERT_EQ(LocalMoney(start), kMoney);
    ASSERT_EQ(start.Buildings.Count(), 1u);
    ASSERT_NE(FindUnit(start, kVehicleId), nullptr);
    EXPECT_EQ(ExistingUnit(saves.At(selected.Frame), kVehicleId).Selection, 2);

    // The site appears in the frame of the press, as a construction site with full hit points.
    const play::World& placed = saves.At(site.Pressed);
    const play::BuildingRecord* solar = BuildingAt(placed, 14, 12);
    ASSERT_NE(solar, nullptr);
    EXPECT_EQ(solar->Type, 1100);
    EXPECT_EQ(solar->Owner, 1);
    EXPECT_EQ(solar->Progress, 1);
    EXPECT_EQ(solar->ProgressTotal, kSolarTime);
    EXPECT_EQ(solar->Hp, solar->MaxHp);
    EXPECT_EQ(LocalMoney(placed), kMoney - kSolarPrice);
    const int32_t solarId = solar->Id;

    // Refused sites: nothing placed, nothing paid.
    for (const int32_t frame : {onSand.Frame, overlapping.Frame}) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(saves.At(frame).Buildings.Count(), 2u);
        EXPECT_EQ(LocalMoney(saves.At(frame)), kMoney - kSolarPrice);
    }
    // Side by side with the old solar cell, without a gap, is allowed.
    const play::World& walled = saves.At(beside.Frame);
    ASSERT_NE(BuildingAt(walled, 18, 10), nullptr);
    EXPECT_EQ(LocalMoney(walled), kMoney - kSolarPrice - kWallPrice);

    const play::World& afterCancel = saves.At(cancelled.Frame);
    EXPECT_EQ(afterCancel.Buildings.Count(), 3u);
    EXPECT_EQ(BuildingAt(afterCancel, 14, 16), nullptr);
    EXPECT_EQ(ExistingUnit(afterCancel, kVehicleId).Selection, 0) << "the click selected again";

    const play::World& towerPlaced = saves.At(tower.Frame);
    const play::BuildingRecord* towerSite = BuildingAt(towerPlaced, 20, 14);
    ASSERT_NE(towerSite, nullptr);
    EXPECT_EQ(towerSite->Type, 1052);
    EXPECT_EQ(towerSite->ProgressTotal, kTowerTime);
    EXPECT_EQ(LocalMoney(towerPlaced), kMoney - kSolarPrice - kWallPrice - kTowerPrice);

    // The vehicle, at work on its own, has built everything: the solar cell stands finished, and the
    // finished tower has become a unit in the cell it was built on.
    const play::World& end = saves.At(built);
    solar = FindBuilding(end, solarId);
    ASSERT_NE(solar, nullptr);
    EXPECT_EQ(solar->Progress, solar->ProgressTotal);
    EXPECT_EQ(BuildingAt(end, 20, 14), nullptr);
    const std::vector<const play::UnitRecord*> towers = UnitsOfType(end, 1052);
    ASSERT_EQ(towers.size(), 1u);
    EXPECT_EQ(towers[0]->Owner, 1);
    EXPECT_EQ(towers[0]->X, 20.5f);
    EXPECT_EQ(towers[0]->Y, 14.5f);
    EXPECT_EQ(LocalMoney(end), kMoney - kSolarPrice - kWallPrice - kTowerPrice);
}

}  // namespace
}  // namespace command_e2e
