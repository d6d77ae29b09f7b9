#include "game/play/interface/keys/chat_line.h"

#include <string_view>

#include "game/assets/pictures.h"
#include "game/assets/textures.h"
#include "game/input/key_hit.h"
#include "game/input/keys.h"
#include "game/input/text_input.h"
#include "game/play/interface/sprite_text.h"
#include "game/play/world/add_records.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kBarWidth = 768;  // design units: the map view
constexpr float kBarHeight = 30;
constexpr int32_t kBarAlpha = 170;
constexpr float kTextY = 743;
constexpr float kCellWidth = 12;   // of the sprite font, in TextScale pixels
constexpr float kCursorBack = 6;   // design units the bar's cursor stands left of its character cell
constexpr double kBlinkTurns = 8;  // the cursor shows while sin(8 SpinAngle) > 0

void DrawChatBar(game::Session& game) {
    const game::Display& d = game.Display;
    const int32_t height = rt::Round(kBarHeight * d.ScreenScale);
    game::DrawSprite3DZoomed(*game.Screen, game::kBlackSquare, 0, d.ScreenHeight - height,
                             rt::Round(kBarWidth * d.ScreenScale), height, kBarAlpha);
    const game::TextEntryState& entry = game.InputState.TextEntry;
    DrawSpriteText(game, entry.ChatText, 0, kTextY, kAlignLeft, 0);
    if (rt::SinDeg(kBlinkTurns * game.Loop.SpinAngle) > 0) {
        const float x =
            static_cast<float>(entry.EditCursor) * kCellWidth * d.TextScale / d.ScreenScale - kCursorBack;
        DrawSpriteText(game, "|", x, kTextY, kAlignLeft, 0);
    }
}

}  // namespace

void UpdateChat(game::Session& game) {
    game::InputState& input = game.InputState;
    game::TextEntryState& entry = input.TextEntry;
    if (entry.ChatOpen == 0) {
        // This release opens the line; it is taken, so it cannot also end it.
        if (!game::KeyReleased(input.Keyboard, input.Snapshot, game::kReturn)) return;
        entry.ChatOpen = 1;
        entry.ChatText.clear();
        game::BeginTextInput(entry, entry.ChatText);
    }
    entry.TextInputMax = kChatMax;
    KeepChatCharacters(entry.EditText);
    World& world = *game.World;
    game::TextInputUpdate(entry, input.Keyboard, input.Snapshot, input.KeyMappings, world.LocalPlayer,
                          [&world](std::string_view line) { AddInfoMessage(world, std::string(line)); });
    entry.ChatText = entry.EditText;
    DrawChatBar(game);
}

}  // namespace play
