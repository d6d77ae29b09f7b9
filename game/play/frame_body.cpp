/*
 * Runs one frame as a fixed sequence: game state advances first, then the map view is drawn from
 * back to front, then results, network, mouse and interface follow. A false from any of the three
 * checked phases skips the rest of the frame.
 */
#include "game/play/frame_body.h"

#include "game/play/building_upkeep.h"
#include "game/play/fog_edges.h"
#include "game/play/frame_start.h"
#include "game/play/ground_drawing.h"
#include "game/play/mission_result.h"
#include "game/play/order_overlay.h"
#include "game/play/pathfinding.h"
#include "game/play/pending_calls.h"
#include "game/play/sandstorms.h"
#include "game/play/shots.h"
#include "game/play/spice_growth.h"
#include "game/play/unit_pass.h"
#include "game/play/unit_upkeep.h"
#include "game/shell/textures.h"

namespace play {
namespace {

constexpr int32_t kWideScreen = 1280;
constexpr int32_t kWideScreenBar = 9012;

}  // namespace

bool RunFrameBody(game::Game& game) {
    if (!StartFrame(game)) return false;
    GrowSpice(game);
    UpdateBuildings(game);
    UpdateShots(game);
    BeginPathFrame(*game.World);
    UpdateUnits(game);
    MoveSandstorms(game);
    DrawWideScreenBar(game);
    DrawGround(game);
    DrawUnits(game);
    DrawBuildings(game);
    DrawShotsAndEffects(game);
    // After units, buildings and shots, so the edges darken these too; the order markers come
    // later and stay undimmed.
    DrawFogEdges(game);
    DrawOrderMarkersAndPathOverlay(game);
    if (!CheckMissionConditions(game)) return false;
    if (!ExchangeNetworkState(game)) return false;
    DrawDragBox(game);
    // The map view's last batch ends here; the interface draws in batches of its own.
    game.Screen->End3DFrame();
    HandleMouse(game);
    DrawInterface(game);
    // Last, so the map drawn above and the mouse handling share one camera position.
    MoveCamera(game);
    return true;
}

void DrawWideScreenBar(game::Game& game) {
    if (game.Display.ScreenWidth != kWideScreen) return;
    rt::Screen& screen = *game.Screen;
    screen.Begin3DFrame();
    // The 4:3 height for 1280 is 960, so the bar fills rows 960 to 1023.
    shell::DrawSprite3DZoomed(screen, kWideScreenBar, 0, 960, 1280, 64, 255);
    screen.End3DFrame();
}

}  // namespace play
