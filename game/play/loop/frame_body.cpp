#include "game/play/loop/frame_body.h"

#include "game/assets/pictures.h"
#include "game/assets/textures.h"
#include "game/play/interface/camera/wheel_zoom.h"
#include "game/play/interface/keys/view_and_keys.h"
#include "game/play/interface/mouse/drag_box.h"
#include "game/play/interface/mouse/mouse_phase.h"
#include "game/play/interface/sidebar/hud.h"
#include "game/play/loop/building_walk.h"
#include "game/play/loop/frame_start.h"
#include "game/play/loop/ground_phase.h"
#include "game/play/loop/mission_result.h"
#include "game/play/loop/unit_walk.h"
#include "game/play/net/network_step.h"
#include "game/play/rules/buildings/building_phase.h"
#include "game/play/rules/combat/shots.h"
#include "game/play/rules/ground/sandstorms.h"
#include "game/play/rules/ground/spice_growth.h"
#include "game/play/rules/unit_pass/unit_pass.h"
#include "game/play/rules/units/pathfinding.h"
#include "game/play/view/effects/shots_and_effects.h"
#include "game/play/view/fog_edges.h"
#include "game/play/view/order_overlay.h"
#include "game/play/view/rule_feedback.h"

namespace play {
namespace {

constexpr int32_t kWideScreen = 1280;

}  // namespace

bool RunFrameBody(game::Session& game) {
    if (!StartFrame(game)) return false;
    World& world = *game.World;
    // The rules of this frame read the camera, zoom and settings the frame start left.
    const RuleContext rules = RuleContextOf(game);
    SessionFeedback feedback(game);
    GrowSpice(world, feedback);
    UpdateBuildings(world, rules, feedback);
    UpdateShots(world, rules, feedback);
    BeginPathFrame(world);
    UpdateUnits(world, rules, feedback);
    MoveSandstorms(world, rules);
    DrawWideScreenBar(game);
    RunGroundPhase(game, rules, feedback);
    RunUnitWalk(game);
    RunBuildingWalk(game, rules, feedback);
    game.Screen->Submit();
    DrawShotsAndEffects(game);
    DrawFogEdges(game);
    DrawOrderMarkersAndPathOverlay(game);
    if (!CheckMissionConditions(game)) return false;
    if (!ExchangeNetworkState(game)) return false;
    DrawDragBox(game);
    // The map view's last batch ends here; the interface draws in batches of its own.
    game.Screen->End3DFrame();
    HandleMouse(game, ApplyWheelZoom);
    DrawInterface(game);
    RunViewAndKeySteps(game);
    return true;
}

void DrawWideScreenBar(game::Session& game) {
    if (game.Display.ScreenWidth != kWideScreen) return;
    rt::Screen& screen = *game.Screen;
    screen.Begin3DFrame();
    game::DrawSprite3DZoomed(screen, game::kBlackSquare, 0, 960, 1280, 64, 255);
    screen.End3DFrame();
}

}  // namespace play
