#include "game/play/rules/units/push_apart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/play/rules/unit_pass/neighbour_pass.h"
#include "game/testing/unit_world.h"
#include "runtime/core/numbers.h"
#include "runtime/core/record_list.h"

namespace play {
namespace {

// The neighbour pass of the unit s, as the unit pass runs it.
void Meet(UnitWorld& in, UnitRecord& s) {
    std::vector<UnitRecord*> order;
    rt::RecordList<UnitRecord>& units = in.world().Units;
    rt::KeepCurrent<UnitRecord> keep(units);
    for (bool ok = units.First(); ok; ok = units.Next()) order.push_back(&units.Current());
    TargetScan scan;
    NeighbourSearch search;
    StartNeighbourSearch(in.world(), search);
    const auto at = std::find(order.begin(), order.end(), &s) - order.begin();
    RunNeighbourPass(in.world(), order, static_cast<int32_t>(at), scan, search);
}

class PushApartTest : public testing::Test {
  protected:
    void Meet(UnitRecord& s) { play::Meet(w, s); }
    static float Pixels(float cells) { return cells * 32; }

    UnitWorld w;
};

TEST_F(PushApartTest, TwoUnits20PixelsApartPushEachOtherByHalfTheOverlap) {
    UnitRecord& a = w.Add(kTank, 5.5f, 5.5f);
    UnitRecord& b = w.Add(kTank, 5.5f + 20.0f / 32, 5.5f);
    Meet(a);
    EXPECT_FLOAT_EQ(Pixels(b.X), 176 + 20 + 6);  // (32 - 20) / 2
    EXPECT_FLOAT_EQ(b.Y, 5.5f);
    Meet(b);
    EXPECT_FLOAT_EQ(Pixels(a.X), 176 - 3);  // now 26 apart: (32 - 26) / 2
    EXPECT_FLOAT_EQ(a.Y, 5.5f);
    EXPECT_EQ(a.PushCount, 1);
    EXPECT_EQ(b.PushCount, 1);
}

TEST_F(PushApartTest, UnitsOnOneVerticalLinePartStraightUpAndDown) {
    UnitRecord& upper = w.Add(kTank, 5.5f, 5.5f);
    UnitRecord& lower = w.Add(kTank, 5.5f, 5.5f + 10.0f / 32);
    Meet(upper);
    Meet(lower);
    EXPECT_FLOAT_EQ(Pixels(lower.Y), 176 + 10 + 11);  // (32 - 10) / 2, rounded down
    EXPECT_FLOAT_EQ(Pixels(upper.Y), 176 - 5);        // now 21 apart: 11 / 2
    EXPECT_FLOAT_EQ(upper.X, 5.5f);
    EXPECT_FLOAT_EQ(lower.X, 5.5f);
}

TEST_F(PushApartTest, UnitsOnOnePixelPartToTheRight) {
    UnitRecord& a = w.Add(kTank, 5.5f, 5.5f);
    UnitRecord& b = w.Add(kTank, 5.5f, 5.5f);
    Meet(a);
    EXPECT_FLOAT_EQ(Pixels(b.X), 176 + 16);
    EXPECT_FLOAT_EQ(b.Y, 5.5f);
}

TEST_F(PushApartTest, ContactDistanceIsTheSumOfTheRadii) {
    struct Case {
        float otherType;
        float apart;  // pixels
        float pushedTo;
    };
    // A tank (radius 16) against a tank or an infantry unit (radius 8).
    const Case cases[] = {
        {kTank, 31, 31}, {kTank, 32, 32}, {kTank, 29, 30}, {kInfantry, 23, 23}, {kInfantry, 20, 22}};
    for (const Case& c : cases) {
        UnitWorld fresh;
        UnitRecord& s = fresh.Add(kTank, 5.5f, 5.5f);
        UnitRecord& v = fresh.Add(c.otherType, 5.5f + c.apart / 32, 5.5f);
        play::Meet(fresh, s);
        EXPECT_FLOAT_EQ(Pixels(v.X), 176 + c.pushedTo) << c.otherType << " at " << c.apart;
        // A push of 0 pixels still counts.
        EXPECT_EQ(v.PushCount, c.apart < (c.otherType == kTank ? 32 : 24) ? 1 : 0) << c.apart;
    }
}

TEST_F(PushApartTest, ATowerPushesByTheWholeOverlapAndIsNeverPushed) {
    UnitRecord& tower = w.Add(kTower, 5, 5);  // at the cell centre (5.5, 5.5)
    UnitRecord& tank = w.Add(kTank, 5.5f, 5.5f + 20.0f / 32);
    Meet(tower);
    // Reach 16 + 2 x (16 div 3) = 26: pushed by 6.
    EXPECT_FLOAT_EQ(Pixels(tank.Y), 176 + 26);
    Meet(tank);
    EXPECT_FLOAT_EQ(tower.X, 5.5f);
    EXPECT_FLOAT_EQ(tower.Y, 5.5f);
    EXPECT_EQ(tower.PushCount, 0);
}

TEST_F(PushApartTest, OnlyUnitsInPlayArePushed) {
    UnitRecord& s = w.Add(kTank, 5.5f, 5.5f);
    for (int32_t lifeState : {-1, 1, 3}) {
        UnitRecord& v = w.Add(kTank, 5.5f + 10.0f / 32, 5.5f);
        v.LifeState = lifeState;
    }
    Meet(s);
    w.world().Units.ForEachConst([](const UnitRecord& v) { EXPECT_EQ(v.PushCount, 0); });
}

TEST_F(PushApartTest, TheTwentyFirstPushDropsThePathAndNudges) {
    UnitRecord& s = w.Add(kTank, 5.5f, 5.5f);
    UnitRecord& v = w.Add(kTank, 5.5f + 20.0f / 32, 5.5f);
    v.Path = "\x30\x30\x31\x31";
    v.PushCount = 20;
    v.DestX = v.X + 1.5f;
    Meet(s);
    EXPECT_EQ(v.Path, "");
    EXPECT_EQ(v.PushCount, 0);
    // 6 pixels and a further 64 / 64 / 8 cells.
    EXPECT_FLOAT_EQ(v.X, (176.0f + 20 + 6) / 32 + 0.125f);
    // Now within 2 cells of its destination on both axes: the destination is where it stands.
    EXPECT_EQ(v.DestX, v.X);
    EXPECT_EQ(v.DestY, v.Y);

    v.X = 5.5f + 20.0f / 32;
    v.PushCount = 20;
    v.DestX = v.X + 2.5f;
    Meet(s);
    EXPECT_FLOAT_EQ(v.DestX, 5.5f + 20.0f / 32 + 2.5f);  // too far: kept
    EXPECT_EQ(v.PushCount, 0);
}

TEST_F(PushApartTest, APushCountFromOutsideDoesNotOverflow) {
    UnitRecord& s = w.Add(kTank, 5.5f, 5.5f);
    UnitRecord& v = w.Add(kTank, 5.5f, 5.5f + 0.5f);
    v.PushCount = std::numeric_limits<int32_t>::max();
    Meet(s);
    EXPECT_EQ(v.PushCount, 0);
}

TEST_F(PushApartTest, ThePrefilterLooksAlongEitherAxis) {
    // Range 3: units within 3 x 64 + 64 + 1 = 257 pixels on one axis are examined. A unit of radius 1200
    // reaches beyond that band.
    UnitRecord& s = w.Add(kTank, 10, 10);
    s.Width = 4800;
    UnitRecord& nearOnY = w.Add(kTank, 10 + 300.0f / 32, 10 + 257.0f / 32);
    UnitRecord& farOnBoth = w.Add(kTank, 10 + 258.0f / 32, 10 + 258.0f / 32);
    Meet(s);
    EXPECT_GT(nearOnY.Y, 10 + 257.0f / 32);
    EXPECT_FLOAT_EQ(farOnBoth.X, 10 + 258.0f / 32);
    EXPECT_EQ(farOnBoth.PushCount, 0);
}

TEST_F(PushApartTest, TheChosenEnemysUnitsAreExaminedFromAnywhere) {
    for (int32_t enemy : {0, 2}) {
        UnitWorld fresh;
        fresh.world().Players[1].Enemy = enemy;
        UnitRecord& s = fresh.Add(kTank, 10, 10);
        s.Width = 4800;
        UnitRecord& v = fresh.Add(kTank, 10 + 600.0f / 32, 10 + 600.0f / 32, 2);
        play::Meet(fresh, s);
        EXPECT_EQ(v.PushCount, enemy > 0 ? 1 : 0) << enemy;
    }
}

}  // namespace
}  // namespace play
