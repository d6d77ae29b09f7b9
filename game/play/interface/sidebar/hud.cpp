#include "game/play/interface/sidebar/hud.h"

#include <array>

#include "game/assets/pictures.h"
#include "game/play/interface/info_ticker.h"
#include "game/play/interface/sidebar/backdrops.h"
#include "game/play/interface/sidebar/command_panels.h"
#include "game/play/interface/sidebar/cursors.h"
#include "game/play/interface/sidebar/hints.h"
#include "game/play/interface/sidebar/production_menus.h"
#include "game/play/interface/sidebar/radar.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "game/play/interface/sidebar/status_line.h"
#include "game/play/rules/commands/selection.h"
#include "game/play/world/item_ids.h"

namespace play {
namespace {

constexpr float kMapViewWidth = 768;
constexpr float kTopBarHeight = 32;
constexpr float kSidebarWidth = 256;
constexpr float kDesignHeight = 768;
constexpr int32_t kFirstFactory = 1200;
constexpr int32_t kLastFactory = 1260;

// The ticker's lines pass under the bars.
void DrawBars(game::Session& game) {
    DrawScaled(game, game::kTopBar, 0, 0, kMapViewWidth, kTopBarHeight, kOpaque);
    DrawScaled(game, game::kSidebar, kMapViewWidth, 0, kSidebarWidth, kDesignHeight, kOpaque);
}

// What the three panel walks call for each object.
bool HasMenu(const BuildingRecord& b) {
    return IsSelected(b) && b.Progress == b.ProgressTotal;
}
bool IsFactory(const BuildingRecord& b) {
    return b.Type >= kFirstFactory && b.Type <= kLastFactory;
}

void CountStanceFaces(PanelFaces& faces, PanelContext context, float type) {
    const std::array<bool, kStanceButtons> shown = ShownStanceButtons(context, type);
    for (size_t i = 0; i < shown.size(); ++i) faces.Stance[i] += shown[i] ? 1 : 0;
}

// The faces the walks will draw. A sale ends them early, so with a click that may sell each call draws its
// own.
PanelFaces CountPanelFaces(game::Session& game) {
    PanelFaces faces;
    if (game.Interface.ClickState == kLeftClick && OverSellButton(game)) return faces;
    const World& world = *game.World;
    world.Buildings.ForEachConst([&](const BuildingRecord& b) {
        if (HasMenu(b)) ++faces.Sell;
        if (!IsSelected(b)) return;
        if (IsFactory(b)) CountStanceFaces(faces, PanelContext::Building, static_cast<float>(b.Type));
        ++faces.Sell;
    });
    world.Units.ForEachConst([&](const UnitRecord& u) {
        if (!IsSelected(u)) return;
        CountStanceFaces(faces, PanelContext::Unit, u.Type);
        ++faces.Sell;
    });
    return faces;
}

// A sale in any panel deletes the selection while these walks stand on it; the walks go on with the
// records that remain.
void WalkMenusAndPanels(game::Session& game, PanelFaces* faces) {
    ForgetBackdrops(game);
    World& world = *game.World;
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        if (!HasMenu(world.Buildings.Current())) continue;
        BuildingMenu(game);
        BuildingCommandPanel(game, faces);
    }
    for (bool ok = world.Units.First(); ok; ok = world.Units.Next()) {
        const UnitRecord& u = world.Units.Current();
        if (!IsSelected(u)) continue;
        UnitCommandPanel(game, PanelContext::Unit, faces);
        if (u.Type == kConstructionVehicleType) ConstructionMenu(game);
        BuildingCommandPanel(game, faces);
    }
    // What a factory passes on to the units it will produce, finished or not.
    for (bool ok = world.Buildings.First(); ok; ok = world.Buildings.Next()) {
        const BuildingRecord& b = world.Buildings.Current();
        if (!IsSelected(b)) continue;
        if (IsFactory(b)) UnitCommandPanel(game, PanelContext::Building, faces);
        BuildingCommandPanel(game, faces);
    }
}

}  // namespace

void DrawInterface(game::Session& game) {
    AddHints(game);
    DrawInfoTicker(game);
    DrawBars(game);
    game.Screen->Submit();
    DrawRadarAndUnitList(game);
    game.Screen->Submit();
    DrawStatusLine(game);
    DrawMenusAndPanels(game);
    DrawBuildCursor(game);
    DrawMouseCursor(game);
}

void DrawMenusAndPanels(game::Session& game) {
    PanelFaces faces = CountPanelFaces(game);
    WalkMenusAndPanels(game, &faces);
}

void DrawMenusAndPanelsAsListed(game::Session& game) {
    WalkMenusAndPanels(game, nullptr);
}

}  // namespace play
