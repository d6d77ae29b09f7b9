#include "game/play/world/research_fields.h"

#include <array>
#include <utility>

namespace play {
namespace {

using Field = int32_t PlayerRecord::*;

constexpr std::array<std::pair<int32_t, Field>, kResearchItems.size()> kFields{{
    {712, &PlayerRecord::Research712},
    {713, &PlayerRecord::Research713},
    {714, &PlayerRecord::Research714},
    {715, &PlayerRecord::Research715},
    {716, &PlayerRecord::Research716},
    {722, &PlayerRecord::Research722},
    {723, &PlayerRecord::Research723},
    {724, &PlayerRecord::Research724},
    {725, &PlayerRecord::Research725},
    {726, &PlayerRecord::Research726},
    {731, &PlayerRecord::Research731},
    {732, &PlayerRecord::Research732},
    {733, &PlayerRecord::Research733},
    {734, &PlayerRecord::Research734},
}};

// Of a record or of a const record.
template <class Player>
auto FieldOf(Player& player, int32_t item) -> decltype(&(player.*kFields[0].second)) {
    for (const auto& [number, field] : kFields)
        if (number == item) return &(player.*field);
    return nullptr;
}

}  // namespace

int32_t* ResearchField(PlayerRecord& player, int32_t item) {
    return FieldOf(player, item);
}

const int32_t* ResearchField(const PlayerRecord& player, int32_t item) {
    return FieldOf(player, item);
}

}  // namespace play
