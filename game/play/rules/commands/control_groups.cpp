#include "game/play/rules/commands/control_groups.h"

#include "game/play/rules/commands/selection.h"

namespace play {
namespace {

constexpr float kUnselected = 0;

}  // namespace

GroupAction GroupActionFor(bool ctrl, bool shift, bool alt) {
    if (ctrl) return shift ? GroupAction::Add : GroupAction::Make;
    if (alt) return shift ? GroupAction::Leave : GroupAction::Dissolve;
    return GroupAction::Select;
}

void ApplyGroupAction(World& world, GroupAction action, int32_t group) {
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& u = world.Units.Current();
        const bool selected = IsSelected(u);
        const bool member = u.Group == group;
        switch (action) {
            case GroupAction::Make:
                if (selected)
                    u.Group = group;
                else if (member)
                    u.Group = kNoGroup;
                break;
            case GroupAction::Add:
                if (selected) u.Group = group;
                break;
            case GroupAction::Dissolve:
                if (member) u.Group = kNoGroup;
                break;
            case GroupAction::Leave:
                if (selected && member) u.Group = kNoGroup;
                break;
            case GroupAction::Select:
                u.Selection = member ? static_cast<float>(kSelectedMark) : kUnselected;
                break;
        }
    }
}

}  // namespace play
