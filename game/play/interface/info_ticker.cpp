#include "game/play/interface/info_ticker.h"

#include "game/play/interface/sprite_text.h"

namespace play {
namespace {

constexpr float kRisePerFrame = 0.5f;
constexpr float kGoneAbovePixels = 30;

}  // namespace

void DrawInfoTicker(game::Session& game) {
    World& world = *game.World;
    const float gone = -kGoneAbovePixels / game.Display.ScreenScale;
    for (bool ok = world.InfoMessages.First(); ok; ok = world.InfoMessages.Next()) {
        InfoMessageRecord& line = world.InfoMessages.Current();
        DrawSpriteText(game, line.Text, 0, line.Y, kAlignLeft, 1);
        line.Y -= kRisePerFrame;
        if (line.Y < gone) world.InfoMessages.DeleteCurrent();
    }
}

}  // namespace play
