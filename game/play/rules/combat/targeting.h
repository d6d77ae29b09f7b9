// The targeting and firing steps that the unit pass calls for every unit it steers: pursuit, aiming and
// firing, the threat marks and unit candidates of the neighbour pass, and the choice of a new target.
#pragma once

#include <cstdint>

#include "game/play/rules/feedback.h"
#include "game/play/rules/rule_context.h"
#include "game/play/rules/units/neighbour_contact.h"
#include "game/play/rules/units/object_index.h"
#include "game/play/world/records.h"
#include "game/play/world/world.h"

namespace play {

// The nearest target candidate the current unit has found so far in this frame.
struct TargetScan {
    int32_t Best = 1000000;  // its distance in pixels
    int32_t Candidate = 0;   // its id; the unit's own TargetId rounded when nothing was found
};

// The destination follows the target. The pass calls it for a unit with a target on the frames where
// its draw of Random(5) gives 1.
// index: the pass's objects by number; without one the lists are walked.
void PursueTarget(World& world, Feedback& feedback, ObjectIndex* index, UnitRecord& unit);

// The direct branch's shot: a is the direction and dP the distance in whole pixels to the destination.
void AimAndFire(World& world, const RuleContext& context, Feedback& feedback, UnitRecord& unit, int32_t a,
                int32_t dP);

// The threat mark and the unit candidate that the other unit v gives the current unit s, after the push.
void ScanNeighbours(World& world, UnitRecord& s, const UnitRecord& v, const NeighbourContact& contact,
                    TargetScan& scan);

// Building and repair candidates, then the switch to the best candidate.
void ChooseTarget(World& world, UnitRecord& unit, TargetScan& scan);

}  // namespace play
