#include "game/play/interface/sidebar/unit_list.h"

#include "game/assets/pictures.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr float kTop = 32;
constexpr float kLastTop = 732;
constexpr float kIconSide = 24;
constexpr float kIconDrop = 4;  // the health bar stands above the icon
constexpr float kBarHeight = 4;
constexpr float kSlotHeight = 28;

}  // namespace

void UnitList::Add(game::Session& game, const UnitRecord& unit) {
    DrawScaled(game, game::kDarkGreySquare, x_, y_ + kIconDrop, kIconSide, kIconSide, kOpaque);
    DrawScaled(game, rt::Round(unit.Type), x_, y_ + kIconDrop, kIconSide, kIconSide, kOpaque);
    const float left = unit.Hp / unit.MaxHp;
    DrawScaled(game, game::kHealthLost, x_ + left * kIconSide, y_, (1 - left) * kIconSide, kBarHeight,
               kOpaque);
    DrawScaled(game, game::kHealthLeft, x_, y_, left * kIconSide, kBarHeight, kOpaque);
    y_ += kSlotHeight;
    if (y_ > kLastTop) {
        y_ = kTop;
        x_ += kIconSide;
    }
}

}  // namespace play
