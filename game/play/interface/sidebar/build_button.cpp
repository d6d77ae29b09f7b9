#include "game/play/interface/sidebar/build_button.h"

#include <algorithm>

#include "game/assets/pictures.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "game/play/interface/sidebar/text_line.h"
#include "game/play/interface/sprite_text.h"
#include "game/play/view/speech.h"
#include "game/play/world/item_ids.h"
#include "game/play/world/production_queue.h"
#include "runtime/core/decimal.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kSide = 40;
constexpr int32_t kIconInset = 4;
constexpr int32_t kIconSide = 32;
constexpr float kLineHeight = 20;
constexpr float kTooltipOffset = 16;
constexpr float kCountX = 28;
constexpr float kCountY = 24;
constexpr int32_t kLastResearch = 900;  // items up to here are research

constexpr int32_t kResearchBought = 33;
constexpr int32_t kInfantryBought = 31;
constexpr int32_t kVehicleBought = 32;
constexpr int32_t kRefunded = 61;

bool IsActive(int32_t mode) {
    return mode == kProductionButton || mode == kConstructionButton;
}

// The share of the production time still to run; times from maps and saves may be anything.
float TimeLeftShare(float left, float total) {
    if (!(total > 0)) return 0;
    const float share = left / total;
    return share > 0 ? std::min(share, 1.0f) : 0.0f;
}

// Red for the time still to run above green for the time done, so the bar fills from the bottom.
void DrawTimeBar(game::Session& game, const BuildButtonArgs& b) {
    const float s = game.Display.ScreenScale;
    const float red = kSide * s * TimeLeftShare(b.TimeLeft, b.TimeTotal);
    rt::Screen& screen = *game.Screen;
    const int32_t x = rt::Round(b.X * s);
    const int32_t width = rt::Round(kSide * s);
    screen.SetSprite3DSize(game::kRedSquare, width, rt::Round(red));
    screen.DrawSprite3D(game::kRedSquare, x, rt::Round(b.Y * s), kTint);
    screen.SetSprite3DSize(game::kGreenSquare, width, rt::Round(kSide * s - red));
    screen.DrawSprite3D(game::kGreenSquare, x, rt::Round(b.Y * s + red), kTint);
}

void DrawIcon(game::Session& game, const BuildButtonArgs& b, int32_t id, int32_t alpha) {
    DrawScaled(game, id, b.X + kIconInset, b.Y + kIconInset, kIconSide, kIconSide, alpha);
}

void DrawFace(game::Session& game, const BuildButtonArgs& b, int32_t id, int32_t price, bool pressed) {
    if (pressed)
        DrawTurned(game, game::kDarkGreySquare, b.X, b.Y, kSide, -1);
    else
        DrawScaled(game, game::kDarkGreySquare, b.X, b.Y, kSide, kSide, kOpaque);
    if (IsActive(b.Mode)) {
        if (b.Mode == kProductionButton && b.Current > 0 && b.Current == id)
            DrawTimeBar(game, b);
        else
            DrawScaled(game, CanAfford(*game.World, price) ? game::kYellowSquare : game::kBlueSquare, b.X,
                       b.Y, kSide, kSide, kTint);
        DrawIcon(game, b, id, kOpaque);
    } else if (b.Mode < 0) {
        DrawScaled(game, game::kCyanSquare, b.X, b.Y, kSide, kSide, kTint);
        DrawIcon(game, b, id, kOpaque);
    } else if (b.Mode == kLockedButton) {
        DrawIcon(game, b, id, kTint);
    }
}

// Name, price and, for a building, its energy, left of the cursor.
void DrawTooltip(game::Session& game, int32_t id, int32_t price, int32_t value) {
    const float x = static_cast<float>(game.Cursor.MouseX) - kTooltipOffset;
    const auto y = static_cast<float>(game.Cursor.MouseY);
    DrawSpriteText(game, game::NameOf(game.Tables, id), x, y, kAlignRight, 1);
    DrawSpriteText(game, TextLine().Add(price).Add(" EURO").View(), x, y + kLineHeight, kAlignRight, 1);
    if (id >= 1000 && id < 2000)
        DrawSpriteText(game, TextLine().Add(value).Add(" MW").View(), x, y + 2 * kLineHeight, kAlignRight, 1);
}

int32_t BoughtSpeech(int32_t id) {
    if (id < 1000) return kResearchBought;
    if (id > 2100 && id < 2200) return kInfantryBought;
    return kVehicleBought;
}

}  // namespace

int32_t BuildButton(game::Session& game, const BuildButtonArgs& b, ProductionChoice& choice) {
    choice.QueueChanged = false;
    choice.NewCurrentItem = kNoCurrentChange;
    World& world = *game.World;
    const int32_t id = rt::ParseDecimal(b.IdText);
    const int32_t price = game::PriceOf(game.Tables, id);
    const int32_t click = game.Interface.ClickState;
    const bool hovered = CursorOver(game.Cursor, b.X, b.Y, kSide);

    DrawFace(game, b, id, price, hovered && (click == kLeftHeld || click == kRightHeld) && IsActive(b.Mode));
    if (hovered) DrawTooltip(game, id, price, rt::ParseDecimal(game::ValueTextOf(game.Tables, id)));
    if (b.Mode == kProductionButton && id > kLastResearch)
        DrawSpriteText(game, TextLine().Add(CountQueueEntries(b.Queue, id)).View(), b.X + kCountX,
                       b.Y + kCountY, kAlignRight, 0);

    int32_t result = kNoButtonResult;
    // Research is bought one item at a time, into an idle laboratory.
    const bool idle = b.Queue.empty() && b.Current <= 0;
    if ((click == kLeftClick || click == kLeftDoubleClick) && hovered && IsActive(b.Mode) &&
        CanAfford(world, price) && (id > kLastResearch || idle)) {
        if (b.Mode == kProductionButton) {
            BuyItem(world, b.Queue, b.IdText, b.ValueText, price, choice);
            PlaySpeech(game, BoughtSpeech(id));
        } else {
            result = id;
        }
    }
    if ((click == kRightClick || click == kRightDoubleClick) && hovered && b.Mode == kProductionButton &&
        CancelItem(world, b.Queue, b.Current, id, price, choice))
        PlaySpeech(game, kRefunded);
    return result;
}

}  // namespace play
