/*
 * Moves the game's clocks and counters on by one frame, then runs what depends on them. The fog
 * phase set here is read later in the frame by DrawGround. The day clock must advance before the
 * hour is taken from it, and the hour must be known before its shadows are loaded.
 */
#include "game/play/loop_head.h"

#include "game/play/pending_calls.h"
#include "game/play/stats_sample.h"
#include "game/shell/frame_timer.h"
#include "game/shell/graphics_catalogue.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kLastFogPhase = 4;
constexpr int32_t kFirstShadowHour = 5;
constexpr int32_t kLastShadowHour = 18;
constexpr int32_t kComputerTurnDraw = 20;  // a turn when Random(20) gives 1

void AdvanceClocks(World& world, float gameSpeed) {
    world.DayClock = rt::Round(static_cast<float>(world.DayClock) + gameSpeed);
    // The overshoot is dropped, not carried over: 86398 + 5 gives 0. GameTime has no such wrap.
    if (world.DayClock >= kDaySeconds) world.DayClock = 0;
    world.GameTime = rt::Round(static_cast<float>(world.GameTime) + gameSpeed);
}

// The first frame of each hour from 5 to 18 loads that hour's shadows.
void FollowTheHour(game::Game& game) {
    const shell::Settings& settings = game.Settings;
    // With either setting off, Hour keeps its last value as well.
    if (settings.Effekt_Schatten != 1 || settings.TagNacht != 1) return;
    World& world = *game.World;
    world.Hour = rt::Floor(world.DayClock / 3600.0);
    const float hourStart = static_cast<float>(world.Hour * 3600);
    const auto clock = static_cast<float>(world.DayClock);
    // The window is as wide as one step, so a whole-number speed hits it once an hour. At
    // GameSpeed 5 hour 6 matches clocks 21601 to 21605; a clock of exactly 21600 waits for the
    // next frame.
    if (hourStart < clock && clock <= hourStart + settings.GameSpeed && world.Hour >= kFirstShadowHour &&
        world.Hour <= kLastShadowHour)
        shell::LoadShadowsForHour(game);
}

void GiveComputerPlayersTheirTurn(game::Game& game) {
    if (rt::Random(kComputerTurnDraw) != 1) return;
    const World& world = *game.World;
    for (int32_t p = 1; p <= world.PlayerCount && p <= kLastPlayer; ++p) {
        if (world.Players[static_cast<size_t>(p)].AiMask > 0) KiPlayerTick(game, p);
    }
}

}  // namespace

void RunLoopHead(game::Game& game) {
    LoopState& loop = game.Loop;
    World& world = *game.World;
    shell::FrameTick(game.FrameTimer);
    loop.FogPhase += 1;
    if (loop.FogPhase > kLastFogPhase) loop.FogPhase = 0;
    loop.GameStarted = 1;
    AdvanceClocks(world, game.Settings.GameSpeed);
    FollowTheHour(game);
    SampleStatistics(loop, world, game.Settings.GameSpeed);
    GiveComputerPlayersTheirTurn(game);
}

}  // namespace play
