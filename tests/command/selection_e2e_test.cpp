// Selection and orders by the mouse: clicks, drags and double clicks select own units and buildings and
// only mark foreign ones; right clicks give the selected units move and attack orders on the map and on
// the radar, and the selected buildings their rally point.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/numbers.h"
#include "tests/command/command_script.h"

namespace command_e2e {
namespace {

// The objects in map order: their ids follow from the lines (two start points first).
struct Placed {
    const char* Name;
    int32_t Item, X, Y, Player;
};
constexpr Placed kObjects[] = {
    {"I1", 2101, 6, 8, 1},   {"I2", 2101, 8, 8, 1},  {"I3", 2101, 6, 10, 1},
    {"V", 2001, 8, 10, 1},   {"T", 2402, 10, 9, 1},  {"S1", 1100, 12, 18, 1},
    {"S2", 1100, 15, 18, 1}, {"H", 2002, 26, 10, 2}, {"F", 1100, 24, 20, 2},
};
// Enough for the tank to drive into range of the foreign solar cell and hit it, and then to destroy it.
constexpr int32_t kFightFrames = 100, kDestroyFrames = 300;
// The foreign unit H starts beyond the tank T's reach for targets of its own: twice its range.
constexpr int32_t kTankRange = 7;
static_assert(kObjects[7].X - kObjects[4].X > 2 * kTankRange);

float IdOf(const std::string& name) {
    for (size_t i = 0; i < std::size(kObjects); ++i)
        if (name == kObjects[i].Name) return static_cast<float>(mapfile::MapObjectId(i + 3));
    ADD_FAILURE() << name;
    return 0;
}

const Placed& Object(const std::string& name) {
    for (const Placed& o : kObjects)
        if (name == o.Name) return o;
    return kObjects[0];
}

// Where a click meets the object: a unit's middle where it came to rest, a building's first cell.
DesignPoint On(const MouseScript& s, const play::World& rest, const std::string& name) {
    const Placed& o = Object(name);
    if (const play::UnitRecord* u = FindUnit(rest, IdOf(name))) return s.OnMap(u->X, u->Y);
    return s.OnMap(static_cast<float>(o.X) + 0.5f, static_cast<float>(o.Y) + 0.5f);
}

// The selection state of every object in a save, by name.
std::map<std::string, int32_t> SelectionIn(const play::World& world) {
    std::map<std::string, int32_t> selection;
    for (const Placed& o : kObjects) {
        const float id = IdOf(o.Name);
        if (o.Item >= 2000) {
            const play::UnitRecord* u = FindUnit(world, id);
            selection[o.Name] = u != nullptr ? rt::Round(u->Selection) : -1;
        } else {
            const play::BuildingRecord* b = FindBuilding(world, static_cast<int32_t>(id));
            selection[o.Name] = b != nullptr ? b->Selection : -1;
        }
    }
    return selection;
}

// The names with the selection state; every other object has 0.
std::map<std::string, int32_t> Only(const std::map<std::string, int32_t>& marked) {
    std::map<std::string, int32_t> selection;
    for (const Placed& o : kObjects) selection[o.Name] = marked.contains(o.Name) ? marked.at(o.Name) : 0;
    return selection;
}

TEST(Selection, ClicksDragsAndDoubleClicksSelectOwnObjectsAndRightClicksGiveOrders) {
    mapfile::MapFile map = PlainEarthMap(10000);
    for (const Placed& o : kObjects) PutObject(map, o.Item, o.X, o.Y, o.Player);
    InstalledGame game;
    const std::unique_ptr<play::World> rest = RestingWorld(game, "Auswahl", map, kScreen1024, kRestFrames);
    MouseScript s(kScreen1024, CameraOf(kScreen1024));
    s.Wait(kRestFrames);
    const auto on = [&](const char* name) { return On(s, *rest, name); };
    // The four beside the tank, the tank crossing the box's right edge.
    const play::UnitRecord* tank = FindUnit(*rest, IdOf("T"));
    ASSERT_NE(tank, nullptr);
    const DesignPoint boxFrom = s.OnMap(5.3f, 7.3f), boxTo = s.OnMap(tank->X, 11.3f);

    struct Case {
        const char* What;
        MouseScript::Done Done;
        std::map<std::string, int32_t> Selection;
    };
    std::vector<Case> cases;
    cases.push_back({"click on an own unit", s.Click(on("I1")), Only({{"I1", 2}})});
    cases.push_back({"click on another", s.Click(on("T")), Only({{"T", 2}})});
    cases.push_back({"click on a foreign unit", s.Click(on("H")), Only({{"H", 1}})});
    cases.push_back({"click on an own building", s.Click(on("S1")), Only({{"S1", 2}})});
    cases.push_back({"click on a foreign building", s.Click(on("F")), Only({{"F", 1}})});
    cases.push_back(
        {"drag over own units", s.Drag(boxFrom, boxTo), Only({{"I1", 2}, {"I2", 2}, {"I3", 2}, {"V", 2}})});
    cases.push_back({"drag over a foreign unit", s.Drag(s.OnMap(25, 9), s.OnMap(28, 12)), Only({})});
    cases.push_back({"drag ending over the sidebar", s.Drag(boxFrom, {900, 330}),
                     Only({{"I1", 2}, {"I2", 2}, {"I3", 2}, {"V", 2}, {"T", 2}})});
    cases.push_back(
        {"double click on an own unit", s.DoubleClick(on("I1")), Only({{"I1", 2}, {"I2", 2}, {"I3", 2}})});
    cases.push_back(
        {"double click on an own building", s.DoubleClick(on("S1")), Only({{"S1", 2}, {"S2", 2}})});
    cases.push_back({"double click on empty ground", s.DoubleClick(s.OnMap(18.5f, 12.5f)), Only({})});
    s.Drag(boxFrom, boxTo);
    cases.push_back({"click on empty ground", s.Click(s.OnMap(18.5f, 12.5f)), Only({})});

    // Orders to the four.
    s.Drag(boxFrom, boxTo);
    const auto moved = s.RightClick(s.OnMap(14.25f, 14.25f));
    const auto onOwnBuilding = s.RightClick(s.OnMap(12.25f, 18.25f));
    const auto onForeignBuilding = s.RightClick(s.OnMap(24.5f, 20.5f));
    const auto onForeignUnit = s.RightClick(on("H"));
    const auto onSidebar = s.RightClick({900, 500});
    const auto onRadar = s.RightClick({880, 120});
    const auto besideRadar = s.RightClick({780, 250});
    // Both solar cells take the rally point.
    s.DoubleClick(on("S1"));
    const auto rally = s.RightClick(s.OnMap(14.25f, 22.25f));
    // The player's order holds against a nearer foreign unit that the tank meets on its way.
    s.Click(on("T"));
    const auto attack = s.RightClick(s.OnMap(24.5f, 20.5f));
    const int32_t onTheWay = s.Wait(60);
    const int32_t fighting = s.Wait(kFightFrames);
    const int32_t destroyed = s.Wait(kDestroyFrames - kFightFrames);

    std::vector<int32_t> frames = {1,
                                   moved.Frame,
                                   onOwnBuilding.Frame,
                                   onForeignBuilding.Frame,
                                   onForeignUnit.Frame,
                                   onSidebar.Frame,
                                   onRadar.Frame,
                                   besideRadar.Frame,
                                   rally.Frame,
                                   attack.Frame,
                                   onTheWay,
                                   fighting,
                                   destroyed};
    // A click that selects leaves the foreign objects under the cursor unmarked; the next frame marks them.
    for (const Case& c : cases) frames.push_back(c.Done.Frame + 1);
    const GameRun run = PlayScript(game, "Auswahl", map, kScreen1024, s, frames);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Saves saves(game, frames);
    EXPECT_EQ(SelectionIn(saves.At(1)), Only({}));
    for (const Case& c : cases) EXPECT_EQ(SelectionIn(saves.At(c.Done.Frame + 1)), c.Selection) << c.What;

    // What each of the four has after an order: its target and, where it moves to a point, the point in
    // whole cells (the save rounds). The tank was not selected and takes no order.
    const auto unit = [&](int32_t frame, const char* name) -> const play::UnitRecord& {
        return ExistingUnit(saves.At(frame), IdOf(name));
    };
    const char* const four[] = {"I1", "I2", "I3", "V"};
    for (const char* name : four) {
        SCOPED_TRACE(name);
        const play::UnitRecord* u = FindUnit(saves.At(moved.Frame), IdOf(name));
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->TargetId, 0);
        EXPECT_EQ(u->DestX, 14);
        EXPECT_EQ(u->DestY, 14);
        // An own building is a target for the construction vehicle alone.
        u = &unit(onOwnBuilding.Frame, name);
        if (std::string(name) == "V") {
            EXPECT_EQ(u->TargetId, IdOf("S1"));
        } else {
            EXPECT_EQ(u->TargetId, 0);
            EXPECT_EQ(u->DestX, 12);
            EXPECT_EQ(u->DestY, 18);
        }
        // A new target: the unit stops where it is and goes for it.
        u = &unit(onForeignBuilding.Frame, name);
        EXPECT_EQ(u->TargetId, IdOf("F"));
        EXPECT_LE(std::abs(u->DestX - u->X), 1.0f);
        EXPECT_LE(std::abs(u->DestY - u->Y), 1.0f);
        EXPECT_EQ(unit(onForeignUnit.Frame, name).TargetId, IdOf("H"));
        EXPECT_EQ(unit(onSidebar.Frame, name).TargetId, IdOf("H")) << "no order from the sidebar";
        // The radar's cell under the cursor, one screen pixel a cell centred on (896, 128), whether or
        // not the radar is shown; beyond the map the nearest cell of the map.
        u = &unit(onRadar.Frame, name);
        EXPECT_EQ(u->TargetId, 0);
        EXPECT_EQ(u->DestX, 880 - 896 + 41 / 2);
        EXPECT_EQ(u->DestY, 120 - 128 + 41 / 2);
        u = &unit(besideRadar.Frame, name);
        EXPECT_EQ(u->DestX, 2);
        EXPECT_EQ(u->DestY, 40);
    }
    for (const int32_t frame : {moved.Frame, onForeignBuilding.Frame, onRadar.Frame})
        EXPECT_EQ(unit(frame, "T").TargetId, -1) << frame;
    for (const char* name : {"S1", "S2"}) {
        const play::BuildingRecord* b = FindBuilding(saves.At(rally.Frame), static_cast<int32_t>(IdOf(name)));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->RallyX, 14) << name;
        EXPECT_EQ(b->RallyY, 22) << name;
    }
    EXPECT_EQ(ExistingBuilding(saves.At(rally.Frame), static_cast<int32_t>(IdOf("F"))).RallyX, 24)
        << "as loaded";

    EXPECT_EQ(unit(attack.Frame, "T").TargetId, IdOf("F"));
    const play::UnitRecord* t = FindUnit(saves.At(onTheWay), IdOf("T"));
    const play::UnitRecord* h = FindUnit(saves.At(onTheWay), IdOf("H"));
    ASSERT_TRUE(t && h);
    EXPECT_LT(std::hypot(t->X - h->X, t->Y - h->Y), 13) << "within the tank's reach for targets of its own";
    EXPECT_EQ(t->TargetId, IdOf("F"));
    // The attack order is carried out: the building it names loses hit points, the unit beside it none.
    const play::BuildingRecord* before = FindBuilding(saves.At(1), static_cast<int32_t>(IdOf("F")));
    const play::BuildingRecord* f = FindBuilding(saves.At(fighting), static_cast<int32_t>(IdOf("F")));
    ASSERT_TRUE(before && f);
    EXPECT_EQ(before->Hp, before->MaxHp);
    EXPECT_LT(f->Hp, f->MaxHp);
    EXPECT_EQ(unit(fighting, "H").Hp, unit(1, "H").Hp);
    EXPECT_EQ(unit(fighting, "T").TargetId, IdOf("F"));
    // Once it is gone the tank takes the foreign unit of its own accord.
    EXPECT_EQ(FindBuilding(saves.At(destroyed), static_cast<int32_t>(IdOf("F"))), nullptr);
    EXPECT_EQ(unit(destroyed, "T").TargetId, IdOf("H"));
}

}  // namespace
}  // namespace command_e2e
