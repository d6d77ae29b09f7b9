// The computer player's search for a building site around its construction vehicle.
#pragma once

#include <cstdint>
#include <optional>

#include "game/play/rules/ai/site_pictures.h"
#include "game/play/world/world.h"

namespace play {

inline constexpr int32_t kSiteTries = 512;

// The cell of the player's last construction vehicle in list order, nothing without one; every one of them
// gets the routine stance on the way.
std::optional<SiteCell> FindBasePoint(World& world, int32_t player);

// Up to kSiteTries cells at random within 8 cells of base each way (Random(16) - 8 for x, then for y): the
// first that IsComputerSiteBlocked lets through, or nothing. The game looks the tries up in a BlockedWindow
// built once; the direct forms walk the map for every try. Both draw the same numbers and find the same cell.
std::optional<SiteCell> SearchSite(const World& world, int32_t item, SiteCell base);

}  // namespace play
