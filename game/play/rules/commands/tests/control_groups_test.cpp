#include "game/play/rules/commands/control_groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/testing/test_objects.h"
#include "game/testing/unit_world.h"

namespace play {
namespace {

struct UnitState {
    float Selection;
    int32_t Group;
    bool operator==(const UnitState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const UnitState& u) {
    return out << "{selection " << u.Selection << ", group " << u.Group << "}";
}

TEST(ControlGroups, TheModifiersChooseTheFirstRuleThatMatches) {
    struct Case {
        bool ctrl, shift, alt;
        GroupAction action;
    };
    const Case cases[] = {
        {true, false, false, GroupAction::Make},     {true, true, false, GroupAction::Add},
        {true, false, true, GroupAction::Make},      {true, true, true, GroupAction::Add},
        {false, false, true, GroupAction::Dissolve}, {false, true, true, GroupAction::Leave},
        {false, false, false, GroupAction::Select},  {false, true, false, GroupAction::Select},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ctrl " << c.ctrl << " shift " << c.shift << " alt " << c.alt);
        EXPECT_EQ(GroupActionFor(c.ctrl, c.shift, c.alt), c.action);
    }
}

// Four units: two tanks selected, one unit of group 3 not selected, one of group 5 not selected; a selected
// building.
TEST(ControlGroups, EachActionChangesTheGroupsAndSelectionsAsItSays) {
    struct Case {
        const char* what;
        GroupAction action;
        std::vector<UnitState> before, after;
    };
    const Case cases[] = {
        {"make: the selection becomes group 3",
         GroupAction::Make,
         {{2, -1}, {2, 5}, {0, 3}, {0, 5}},
         {{2, 3}, {2, 3}, {0, -1}, {0, 5}}},
        {"add: the others stay",
         GroupAction::Add,
         {{2, -1}, {2, 5}, {0, 3}, {0, 5}},
         {{2, 3}, {2, 3}, {0, 3}, {0, 5}}},
        {"dissolve: no unit of group 3 is left",
         GroupAction::Dissolve,
         {{2, 3}, {2, 5}, {0, 3}, {0, 5}},
         {{2, -1}, {2, 5}, {0, -1}, {0, 5}}},
        {"leave: only the selected member goes",
         GroupAction::Leave,
         {{2, 3}, {2, 5}, {0, 3}, {1, 3}},
         {{2, -1}, {2, 5}, {0, 3}, {1, 3}}},
        {"select: exactly the members",
         GroupAction::Select,
         {{2, -1}, {1, 5}, {0, 3}, {0, 3}},
         {{0, -1}, {0, 5}, {2, 3}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnitWorld fixture(30, 30);
        for (size_t i = 0; i < c.before.size(); ++i) {
            UnitRecord& u = fixture.Add(kTank, 5.5f + static_cast<float>(i), 5.5f);
            u.Selection = c.before[i].Selection;
            u.Group = c.before[i].Group;
        }
        AddTestBuilding(fixture.world(), 1200, 20, 20, 1);
        fixture.world().Buildings.Current().Selection = 2;
        ApplyGroupAction(fixture.world(), c.action, 3);
        std::vector<UnitState> after;
        fixture.world().Units.ForEachConst([&](const UnitRecord& u) {
            after.push_back({u.Selection, u.Group});
        });
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(fixture.world().Buildings.Current().Selection, 2) << "buildings keep their selection";
    }
}

}  // namespace
}  // namespace play
