#include "game/play/loop/loop_head.h"

#include "game/assets/graphics_catalogue.h"
#include "game/common/frame_timer.h"
#include "game/play/loop/stats_sample.h"
#include "game/play/rules/ai/ki_tick.h"
#include "game/play/view/rule_feedback.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kLastFogPhase = 4;
constexpr int32_t kComputerTurnDraw = 20;  // a turn when Random(20) gives 1

void AdvanceClocks(World& world, float gameSpeed) {
    world.DayClock = rt::Round(static_cast<float>(world.DayClock) + gameSpeed);
    if (world.DayClock >= kDaySeconds) world.DayClock = 0;
    world.GameTime = rt::Round(static_cast<float>(world.GameTime) + gameSpeed);
}

// The first frame of each hour from 5 to 18 loads that hour's shadows.
void FollowTheHour(game::Session& game) {
    const game::Settings& settings = game.Settings;
    if (settings.Effekt_Schatten != 1 || settings.TagNacht != 1) return;
    World& world = *game.World;
    world.Hour = rt::Floor(world.DayClock / 3600.0);
    const float hourStart = static_cast<float>(world.Hour * 3600);
    const auto clock = static_cast<float>(world.DayClock);
    if (hourStart < clock && clock <= hourStart + settings.GameSpeed &&
        world.Hour >= game::kFirstShadowHour && world.Hour <= game::kLastShadowHour)
        game::LoadShadowsForHour(game);
}

void GiveComputerPlayersTheirTurn(game::Session& game) {
    if (rt::Random(kComputerTurnDraw) != 1) return;
    World& world = *game.World;
    const RuleContext rules = RuleContextOf(game);
    for (int32_t p = 1; p <= world.PlayerCount && p <= kLastPlayer; ++p) {
        if (world.Players[static_cast<size_t>(p)].AiMask > 0)
            KiPlayerTick(world, rules, p, game.Loop.KiState);
    }
}

}  // namespace

void RunLoopHead(game::Session& game) {
    game::LoopState& loop = game.Loop;
    World& world = *game.World;
    game::FrameTick(game.FrameTimer);
    loop.FogPhase += 1;
    if (loop.FogPhase > kLastFogPhase) loop.FogPhase = 0;
    loop.GameStarted = 1;
    AdvanceClocks(world, game.Settings.GameSpeed);
    FollowTheHour(game);
    SampleStatistics(loop, world, game.Settings.GameSpeed);
    GiveComputerPlayersTheirTurn(game);
}

}  // namespace play
