#include "game/play/rules/units/object_index.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/numbers.h"

namespace play {
namespace {

// The numbers that a fresh map gives its plates, one per cell of the grids, and more.
constexpr int32_t kSmallNumbers = 70000;

}  // namespace

void ObjectIndex::Build(std::span<UnitRecord* const> order) {
    order_ = order;
    units_.clear();
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != nullptr) units_.push_back({rt::Round(order[i]->Id), static_cast<int32_t>(i)});
    std::sort(units_.begin(), units_.end());
    buildingsIndexed_ = false;
    platesIndexed_ = false;
}

void ObjectIndex::IndexBuildings(World& world) {
    if (buildingsIndexed_) return;
    buildingsIndexed_ = true;
    buildingList_.clear();
    buildings_.clear();
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        BuildingRecord& b = world.Buildings.Current();
        buildings_.push_back({static_cast<float>(b.Id), static_cast<int32_t>(buildingList_.size())});
        buildingList_.push_back(&b);
    }
    std::sort(buildings_.begin(), buildings_.end());
}

void ObjectIndex::IndexPlates(const World& world) {
    if (platesIndexed_) return;
    platesIndexed_ = true;
    platesByNumber_.assign(kSmallNumbers, nullptr);
    otherPlates_.clear();
    world.FloorPlates.ForEachConst([&](const FloorPlateRecord& p) {
        if (p.Number >= 0 && p.Number < kSmallNumbers)
            platesByNumber_[static_cast<size_t>(p.Number)] = &p;
        else
            otherPlates_.push_back({static_cast<float>(p.Number), &p});
    });
    // Stable: of equal numbers the last in the list stays last.
    std::stable_sort(otherPlates_.begin(), otherPlates_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

const FloorPlateRecord* ObjectIndex::LastPlate(const World& world, float number) {
    IndexPlates(world);
    // The float of a small whole number equals no other number's float.
    if (number >= 0 && number < kSmallNumbers && std::floor(number) == number)
        return platesByNumber_[static_cast<size_t>(number)];
    const auto [from, to] = std::equal_range(otherPlates_.begin(), otherPlates_.end(),
                                             std::pair<float, const FloorPlateRecord*>{number, nullptr},
                                             [](const auto& a, const auto& b) { return a.first < b.first; });
    return from == to ? nullptr : std::prev(to)->second;
}

}  // namespace play
