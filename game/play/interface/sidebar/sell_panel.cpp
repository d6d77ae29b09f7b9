#include <string_view>

#include "game/assets/pictures.h"
#include "game/play/interface/sidebar/backdrops.h"
#include "game/play/interface/sidebar/command_panels.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "game/play/interface/sidebar/text_line.h"
#include "game/play/interface/sprite_text.h"
#include "game/play/rules/commands/sale.h"
#include "game/play/view/rule_feedback.h"

namespace play {
namespace {

constexpr float kPanelX = 784;
constexpr float kPanelY = 680;
constexpr float kPanelWidth = 224;
constexpr float kPanelHeight = 72;
constexpr float kButtonX = 964;
constexpr float kButtonY = 692;
constexpr int32_t kButtonSide = 32;
constexpr float kCaptionOffset = 16;
constexpr float kLineHeight = 20;

}  // namespace

void DrawPanelButton(game::Session& game, float x, float y, int32_t tint, int32_t icon, int32_t* faces) {
    if (faces != nullptr && --*faces > 0) return;
    if (game.Interface.ClickState == kLeftHeld && CursorOver(game.Cursor, x, y, kButtonSide))
        DrawTurned(game, game::kDarkGreySquare, x, y, kButtonSide, 0);
    else
        DrawScaled(game, game::kDarkGreySquare, x, y, kButtonSide, kButtonSide, kOpaque);
    DrawScaled(game, tint, x, y, kButtonSide, kButtonSide, kTint);
    DrawScaled(game, icon, x, y, kButtonSide, kButtonSide, kOpaque);
}

void DrawPanelCaption(game::Session& game, std::string_view text, int32_t line) {
    DrawSpriteText(game, text, static_cast<float>(game.Cursor.MouseX) - kCaptionOffset,
                   static_cast<float>(game.Cursor.MouseY) + kLineHeight * static_cast<float>(line),
                   kAlignRight, 1);
}

bool OverSellButton(const game::Session& game) {
    return CursorOver(game.Cursor, kButtonX, kButtonY, kButtonSide);
}

void BuildingCommandPanel(game::Session& game, PanelFaces* faces) {
    DrawBackdropOnce(game, Backdrop::SellPanel, kPanelX, kPanelY, kPanelWidth, kPanelHeight);
    DrawPanelButton(game, kButtonX, kButtonY, game::kYellowSquare, game::kSellIcon,
                    faces != nullptr ? &faces->Sell : nullptr);
    if (!OverSellButton(game)) return;
    DrawPanelCaption(game, "Verkaufen", 0);
    // No confirmation: the release over the button sells.
    const RuleContext rules = RuleContextOf(game);
    const int32_t total = game.Interface.ClickState == kLeftClick ? SellSelection(*game.World, rules)
                                                                  : SaleValue(*game.World, rules);
    DrawPanelCaption(game, TextLine().Add("+ ").Add(total).Add(" EURO").View(), 1);
}

}  // namespace play
