// The nine control groups of units: forming, adding to, dissolving and leaving a group, and selecting it.
#pragma once

#include <cstdint>

#include "game/play/world/world.h"

namespace play {

enum class GroupAction {
    Make,      // the selection becomes the group
    Add,       // the selection joins the group
    Dissolve,  // no unit stays in the group
    Leave,     // the selection leaves the group
    Select,    // the group becomes the selection; buildings keep theirs
};

// Which action the modifier keys held with a group's digit ask for; the first that matches wins.
GroupAction GroupActionFor(bool ctrl, bool shift, bool alt);

// A unit belongs to one group at most: joining a group takes it out of its old one.
void ApplyGroupAction(World& world, GroupAction action, int32_t group);

}  // namespace play
