// What a building does to the units around it every frame: a repair works heals them, and every building
// pushes them out of its footprint.
#pragma once

#include "game/play/rules/rule_context.h"
#include "game/play/world/unit_cells.h"
#include "game/play/world/world.h"

namespace play {

// In play and within 3 cells of the footprint's centre on both axes.
bool IsNearBuilding(const BuildingRecord& building, const UnitRecord& unit);

// The repair and the push for one unit near the building.
void ServeUnit(World& world, const RuleContext& context, const BuildingRecord& building, UnitRecord& unit);

// ServeUnit for every unit near the building, in list order; cells holds the units of the world.
void ServeUnitsNear(World& world, const RuleContext& context, const BuildingRecord& building,
                    UnitCells& cells);

}  // namespace play
