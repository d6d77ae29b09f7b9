#include "game/play/world/research_fields.h"

#include <array>
#include <utility>

namespace play {
namespace {

using Field = int32_t PlayerRecord::*;

constexpr std::array<std::pair<int32_t, Field>, 14> kFields{{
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

}  // namespace

const int32_t* ResearchField(const PlayerRecord& player, int32_t item) {
    for (const auto& [number, field] : kFields)
        if (number == item) return &(player.*field);
    return nullptr;
}

int32_t* ResearchField(PlayerRecord& player, int32_t item) {
    return const_cast<int32_t*>(ResearchField(static_cast<const PlayerRecord&>(player), item));
}

}  // namespace play
