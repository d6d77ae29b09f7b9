// The objects of one unit pass by their numbers, for the pursuit of targets: units by their rounded id,
// buildings by id and floor plates by number, each found in list order as a walk of the list would find
// them. Units, buildings and plates keep their numbers through the pass; the pass adds none and only
// removes units, which its order then holds as null.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "game/play/world/world.h"

namespace play {

class ObjectIndex {
  public:
    // The pass's units in list order; buildings and plates are read from the world when first asked for.
    void Build(std::span<UnitRecord* const> order);

    // Every unit still in the pass whose id rounds to id, in list order.
    template <class F>
    void ForEachUnit(int32_t id, F f) const {
        auto it = std::lower_bound(units_.begin(), units_.end(), std::pair<int32_t, int32_t>{id, -1});
        for (; it != units_.end() && it->first == id; ++it)
            if (UnitRecord* u = order_[static_cast<size_t>(it->second)]) f(*u);
    }
    // Every building whose id, as a float, equals id, in list order.
    template <class F>
    void ForEachBuilding(World& world, float id, F f) {
        IndexBuildings(world);
        auto it = std::lower_bound(buildings_.begin(), buildings_.end(), std::pair<float, int32_t>{id, -1});
        for (; it != buildings_.end() && it->first == id; ++it)
            f(*buildingList_[static_cast<size_t>(it->second)]);
    }
    // The last plate whose number, as a float, equals number; nullptr when none does.
    const FloorPlateRecord* LastPlate(const World& world, float number);

  private:
    void IndexBuildings(World& world);
    void IndexPlates(const World& world);

    std::span<UnitRecord* const> order_;
    std::vector<std::pair<int32_t, int32_t>> units_;  // (rounded id, index in order), sorted
    bool buildingsIndexed_ = false;
    std::vector<BuildingRecord*> buildingList_;
    std::vector<std::pair<float, int32_t>> buildings_;  // (id, index in buildingList_), sorted
    bool platesIndexed_ = false;
    std::vector<const FloorPlateRecord*> platesByNumber_;  // the last plate of each small number
    std::vector<std::pair<float, const FloorPlateRecord*>> otherPlates_;  // the rest, sorted, last kept
};

}  // namespace play
