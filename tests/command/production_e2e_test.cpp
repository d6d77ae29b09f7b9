// Production by the player: a unit bought by a left click on a factory's button is produced after its
// time at the factory's rally point, five times slower without an energy surplus; a right click on the
// button takes it back and refunds it; research bought in one laboratory runs in every laboratory of the
// player and finishes in all at once.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/core/numbers.h"
#include "tests/command/command_script.h"

namespace command_e2e {
namespace {

constexpr int32_t kMoney = 10000;
// The shipped tables: infantry costs 150, the first weapon research 1000 and takes 3000 game seconds; a solar
// cell sells for half its 1000.
constexpr int32_t kInfantryPrice = 150, kResearchPrice = 1000, kSolarRefund = 500;
constexpr int32_t kResearchTime = 3000;
constexpr DesignPoint kFirstWeaponButton = BuildButton(793, 344);           // research 712
constexpr DesignPoint kFirstVehicleResearchButton = BuildButton(843, 344);  // research 722

constexpr int32_t kBarracksX = 12, kBarracksY = 10;
constexpr int32_t kLabX = 16, kOtherLabX = 20, kLabY = 10;
constexpr int32_t kForeignLabX = 30;

constexpr int32_t kFullPowerFrames = kInfantryTime / kGameSpeed;
constexpr int32_t kResearchFrames = (kResearchTime + 2 * kGameSpeed - 1) / (2 * kGameSpeed);  // two labs

// The infantry of the world.
std::vector<const play::UnitRecord*> Infantry(const play::World& world) {
    return UnitsOfType(world, 2101);
}

TEST(Production, FactoriesAndLaboratoriesMakeWhatTheirButtonsBuy) {
    mapfile::MapFile map = PlainEarthMap(kMoney);
    PutObject(map, 1210, kBarracksX, kBarracksY, 1);
    PutObject(map, 1400, kLabX, kLabY, 1);
    PutObject(map, 1400, kOtherLabX, kLabY, 1);
    for (int32_t x = 10; x <= 16; x += 2) PutObject(map, 1100, x, 18, 1);  // 4 x 3 - 1 - 2 x 4 = 3 MW
    PutObject(map, 1400, kForeignLabX, kForeignLabX, 2);
    MouseScript s(kScreen1024, CameraOf(kScreen1024));
    const DesignPoint onBarracks = s.OnMap(kBarracksX + 1.0f, kBarracksY + 1.0f);

    // At full power.
    s.Click(onBarracks);
    const auto rally = s.RightClick(s.OnMap(15.25f, 14.25f));
    const auto bought = s.Click(kInfantryButton);
    s.Click(s.OnMap(kLabX + 1.0f, kLabY + 1.0f));
    const auto research = s.Click(kFirstWeaponButton);
    // A laboratory at work takes no second research.
    s.Click(s.OnMap(kOtherLabX + 1.0f, kLabY + 1.0f));
    const auto refused = s.Click(kFirstVehicleResearchButton);
    // A right click on the button of the unit in production cancels it.
    s.Click(onBarracks);
    const auto again = s.Click(kInfantryButton);
    const auto cancelled = s.RightClick(kInfantryButton);
    s.Wait(research.Frame + kResearchFrames + 1 - s.NextFrame());

    // Without one solar cell the balance is 0: a fifth of the power. Of two bought, the queued one is
    // taken back.
    s.Click(s.OnMap(11.0f, 19.0f));
    const auto sold = s.Click(kSellButton);
    s.Click(onBarracks);
    const auto slow = s.Click(kInfantryButton);
    const auto queued = s.Click(kInfantryButton);
    const auto takenBack = s.RightClick(kInfantryButton);
    const int32_t slowDone = slow.Frame + kInfantryTime * 5 / kGameSpeed;

    std::vector<int32_t> frames = {1,
                                   rally.Frame,
                                   bought.Frame,
                                   bought.Frame + 1,
                                   bought.Frame + kFullPowerFrames - 1,
                                   bought.Frame + kFullPowerFrames,
                                   bought.Frame + kFullPowerFrames + 40,
                                   research.Frame,
                                   research.Frame + 1,
                                   research.Frame + kResearchFrames - 1,
                                   research.Frame + kResearchFrames,
                                   refused.Frame,
                                   again.Frame,
                                   cancelled.Frame,
                                   sold.Frame + 2,
                                   slow.Frame + 1,
                                   queued.Frame,
                                   takenBack.Frame,
                                   slowDone - 1,
                                   slowDone + 1};
    InstalledGame game;
    const GameRun run = PlayScript(game, "Fabrik", map, kScreen1024, s, frames);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Saves saves(game, frames);
    ASSERT_EQ(saves.At(1).Players[1].Energy, 3);
    const auto barracksIn = [&](int32_t frame) -> const play::BuildingRecord& {
        return ExistingBuildingAt(saves.At(frame), kBarracksX, kBarracksY);
    };

    // The rally point is where the right click pointed, in cells (the save holds whole cells).
    EXPECT_EQ(barracksIn(rally.Frame).RallyX, 15);
    EXPECT_EQ(barracksIn(rally.Frame).RallyY, 14);

    // Bought into the queue and paid; taken as the current item in the next frame; the unit stands at
    // the footprint's corner after its time, ordered to the rally point, and drives there.
    EXPECT_EQ(barracksIn(bought.Frame).Queue, "2101   400");
    EXPECT_EQ(LocalMoney(saves.At(bought.Frame)), kMoney - kInfantryPrice);
    EXPECT_EQ(barracksIn(bought.Frame + 1).CurrentItem, 2101);
    EXPECT_EQ(barracksIn(bought.Frame + 1).ItemTimeLeft, kInfantryTime - kGameSpeed);
    EXPECT_TRUE(Infantry(saves.At(bought.Frame + kFullPowerFrames - 1)).empty());
    const std::vector<const play::UnitRecord*> made = Infantry(saves.At(bought.Frame + kFullPowerFrames));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->Owner, 1);
    EXPECT_EQ(made[0]->TargetId, 0) << "a move order";
    EXPECT_EQ(made[0]->DestX, 15);
    EXPECT_EQ(made[0]->DestY, 14);
    EXPECT_LT(std::hypot(made[0]->X - 13.5f, made[0]->Y - 11.5f), 1.0f);
    EXPECT_EQ(made[0]->Stance, 2) << "the barracks' stance";
    const play::UnitRecord* there = FindUnit(saves.At(bought.Frame + kFullPowerFrames + 40), made[0]->Id);
    ASSERT_NE(there, nullptr);
    EXPECT_LT(std::hypot(there->X - 15.25f, there->Y - 14.25f), 1.0f);

    // One purchase in one laboratory is the queue of both; both run at twice the speed and finish in one
    // frame. Another player's laboratory takes no part.
    const play::World& bought712 = saves.At(research.Frame);
    EXPECT_EQ(LocalMoney(bought712), kMoney - kInfantryPrice - kResearchPrice);
    for (const int32_t x : {kLabX, kOtherLabX}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(ExistingBuildingAt(bought712, x, kLabY).Queue, "0712  3000");
        const play::BuildingRecord& lab = ExistingBuildingAt(saves.At(research.Frame + 1), x, kLabY);
        EXPECT_EQ(lab.CurrentItem, 712);
        EXPECT_EQ(lab.ItemTimeLeft, kResearchTime - 2 * kGameSpeed);
        EXPECT_EQ(ExistingBuildingAt(saves.At(research.Frame + kResearchFrames - 1), x, kLabY).CurrentItem,
                  712);
        EXPECT_EQ(ExistingBuildingAt(saves.At(research.Frame + kResearchFrames), x, kLabY).CurrentItem, 0);
    }
    EXPECT_EQ(ExistingBuildingAt(bought712, kForeignLabX, kForeignLabX).Queue, "");
    EXPECT_EQ(saves.At(research.Frame + kResearchFrames - 1).Players[1].Research712, 0);
    EXPECT_EQ(saves.At(research.Frame + kResearchFrames).Players[1].Research712, 1);
    EXPECT_EQ(LocalMoney(saves.At(refused.Frame)), kMoney - kInfantryPrice - kResearchPrice);
    EXPECT_EQ(ExistingBuildingAt(saves.At(refused.Frame), kOtherLabX, kLabY).Queue, "");

    // Cancelled in production: refunded, and nothing comes of it.
    const int32_t beforeAgain = kMoney - kInfantryPrice - kResearchPrice;
    EXPECT_EQ(LocalMoney(saves.At(again.Frame)), beforeAgain - kInfantryPrice);
    EXPECT_EQ(barracksIn(cancelled.Frame).CurrentItem, 0);
    EXPECT_EQ(LocalMoney(saves.At(cancelled.Frame)), beforeAgain);
    EXPECT_EQ(Infantry(saves.At(research.Frame + kResearchFrames)).size(), 1u);

    // A fifth of the power.
    const play::World& afterSale = saves.At(sold.Frame + 2);
    EXPECT_EQ(afterSale.Players[1].Energy, 0);
    EXPECT_EQ(LocalMoney(afterSale), beforeAgain + kSolarRefund);
    EXPECT_EQ(barracksIn(slow.Frame + 1).ItemTimeLeft, rt::Round(kInfantryTime - kGameSpeed / 5.0f));
    EXPECT_EQ(barracksIn(queued.Frame).Queue, "2101   400");
    EXPECT_EQ(barracksIn(takenBack.Frame).Queue, "");
    EXPECT_EQ(barracksIn(takenBack.Frame).CurrentItem, 2101);
    EXPECT_EQ(LocalMoney(saves.At(takenBack.Frame)), beforeAgain + kSolarRefund - kInfantryPrice);
    EXPECT_EQ(Infantry(saves.At(slowDone - 1)).size(), 1u);
    EXPECT_EQ(Infantry(saves.At(slowDone + 1)).size(), 2u);
}

}  // namespace
}  // namespace command_e2e
