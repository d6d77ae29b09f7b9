#include "game/play/rules/ai/site_search.h"

#include "game/play/rules/ai/site_blocks.h"
#include "game/play/rules/direct_forms.h"
#include "game/play/world/item_ids.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kSpread = 16;  // Random(16) - 8: 17 cells
constexpr int64_t kHalfSpread = 8;

template <class Blocked>
std::optional<SiteCell> TrySites(SiteCell base, Blocked isBlocked) {
    for (int32_t t = 0; t < kSiteTries; ++t) {
        const int64_t x = base.X + rt::Random(kSpread) - kHalfSpread;
        const int64_t y = base.Y + rt::Random(kSpread) - kHalfSpread;
        if (!isBlocked(SiteCell{x, y})) return SiteCell{x, y};
    }
    return std::nullopt;
}

}  // namespace

static_assert(kHalfSpread == BlockedWindow::kReach, "the window holds every cell a try may give");

std::optional<SiteCell> FindBasePoint(World& world, int32_t player) {
    std::optional<SiteCell> base;
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        UnitRecord& u = world.Units.Current();
        if (u.Owner != player || rt::Round(u.Type) != kConstructionVehicleType) continue;
        u.Stance = kStanceRoutine;
        base = SiteCell{rt::Floor(u.X), rt::Floor(u.Y)};
    }
    return base;
}

std::optional<SiteCell> SearchSite(const World& world, int32_t item, SiteCell base) {
    if (DirectForms())
        return TrySites(base, [&](SiteCell cell) { return IsComputerSiteBlocked(world, item, cell); });
    BlockedWindow window;
    window.Build(world, item, base);
    return TrySites(base, [&](SiteCell cell) { return window.IsBlocked(cell); });
}

}  // namespace play
