#include "game/play/interface/sidebar/status_line.h"

#include "game/common/frame_timer.h"
#include "game/play/interface/sidebar/local_player.h"
#include "game/play/interface/sidebar/text_line.h"
#include "game/play/interface/sprite_text.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kLineY = 8;
constexpr float kTimeX = 0;
constexpr float kEnergyX = 128;
constexpr float kMoneyX = 286;
constexpr float kFramesX = 330;  // over the blanks before the money
constexpr size_t kEnergyWidth = 3;
constexpr size_t kMoneyWidth = 7;
constexpr int32_t kHourSeconds = 3600;
constexpr int32_t kMinuteSeconds = 60;

void DrawField(game::Session& game, const TextLine& line, float x) {
    DrawSpriteText(game, line.View(), x, kLineY, kAlignLeft, 1);
}

}  // namespace

void DrawStatusLine(game::Session& game) {
    const World& world = *game.World;
    const PlayerRecord& local = LocalPlayerRecord(world);
    const int32_t hours = rt::Floor(world.DayClock / double{kHourSeconds});
    const int32_t minutes = rt::Floor(world.DayClock / double{kMinuteSeconds}) - hours * kMinuteSeconds;
    DrawField(game, TextLine().Add("Zeit: ").AddPadded(hours, 2, '0').Add(":").AddPadded(minutes, 2, '0'),
              kTimeX);
    DrawField(game, TextLine().Add("Energie:").AddPadded(local.Energy, kEnergyWidth, ' ').Add(" MW"),
              kEnergyX);
    DrawField(game, TextLine().Add("Geld:").AddPadded(local.Money, kMoneyWidth, ' ').Add(" Euro"), kMoneyX);
    DrawField(game, TextLine().Add(game::FramesPerSecond(game.FrameTimer)), kFramesX);
}

}  // namespace play
