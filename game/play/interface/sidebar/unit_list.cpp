#include "game/play/interface/sidebar/unit_list.h"

#include <algorithm>

#include "game/assets/pictures.h"
#include "game/assets/textures.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "game/play/rules/commands/selection.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kRows = 26;  // a column's slots, from y 32 to y 732
constexpr float kTop = 32;
constexpr float kIconSide = 24;
constexpr float kIconDrop = 4;  // the health bar stands above the icon
constexpr float kBarHeight = 4;
constexpr float kSlotHeight = 28;
constexpr size_t kParts = 4;
// The gap of 4 design units between an icon and the next entry's bar stays open down to this scale, so
// within a column no part reaches another entry's.
constexpr float kSmallestPartedScale = 0.375f;

SpriteRect Scaled(int32_t sprite, float x, float y, float w, float h, float s) {
    return {sprite, rt::Round(x * s), rt::Round(y * s), rt::Round(w * s), rt::Round(h * s)};
}

// The pixel columns a part covers; nothing for a part without area.
bool Columns(const SpriteRect& p, int32_t& left, int32_t& right) {
    if (p.W == 0 || p.H == 0) return false;
    left = std::min(p.X, p.X + p.W);
    right = std::max(p.X, p.X + p.W);
    return true;
}

// Draws one part of each listed unit from the unit at `start` on, slot after slot, `count` of them.
void DrawPart(game::Session& game, rt::RecordList<UnitRecord>::Handle start, int32_t firstSlot, int32_t count,
              size_t part) {
    rt::RecordList<UnitRecord>& units = game.World->Units;
    int32_t slot = firstSlot;
    for (bool ok = units.Select(start); ok && slot < firstSlot + count; ok = units.Next()) {
        const UnitRecord& u = units.Current();
        if (!IsListed(u)) continue;
        DrawSpriteRect(*game.Screen, UnitListPart(game, slot, u, part));
        ++slot;
    }
}

void DrawParts(game::Session& game, rt::RecordList<UnitRecord>::Handle start, int32_t firstSlot,
               int32_t count) {
    for (size_t part = 0; part < kParts; ++part) DrawPart(game, start, firstSlot, count, part);
}

}  // namespace

bool IsListed(const UnitRecord& unit) {
    return unit.LifeState >= 0 && IsSelected(unit);
}

std::array<SpriteRect, 4> UnitListEntry(const game::Session& game, int32_t slot, const UnitRecord& unit) {
    return {UnitListPart(game, slot, unit, 0), UnitListPart(game, slot, unit, 1),
            UnitListPart(game, slot, unit, 2), UnitListPart(game, slot, unit, 3)};
}

SpriteRect UnitListPart(const game::Session& game, int32_t slot, const UnitRecord& unit, size_t part) {
    const float s = game.Display.ScreenScale;
    const float x = kIconSide * static_cast<float>(slot / kRows);
    const float y = kTop + kSlotHeight * static_cast<float>(slot % kRows);
    const float left = unit.Hp / unit.MaxHp;
    switch (part) {
        case 0:
            return Scaled(game::kDarkGreySquare, x, y + kIconDrop, kIconSide, kIconSide, s);
        case 1:
            return Scaled(rt::Round(unit.Type), x, y + kIconDrop, kIconSide, kIconSide, s);
        case 2:
            return Scaled(game::kHealthLost, x + left * kIconSide, y, (1 - left) * kIconSide, kBarHeight, s);
        default:
            return Scaled(game::kHealthLeft, x, y, left * kIconSide, kBarHeight, s);
    }
}

void DrawSpriteRect(rt::Screen& screen, const SpriteRect& p) {
    game::DrawSprite3DZoomed(screen, p.Sprite, p.X, p.Y, p.W, p.H, kOpaque);
}

void UnitListLayout::Add(const game::Session& game, const UnitRecord& unit) {
    if (count_ > 0 && count_ % kRows == 0) {
        earlierRight_ = std::max(earlierRight_, columnRight_);
        columnRight_ = INT_MIN;
    }
    for (const SpriteRect& p : UnitListEntry(game, count_, unit)) {
        int32_t left = 0, right = 0;
        if (!Columns(p, left, right)) continue;
        if (left < earlierRight_) apart_ = false;
        columnRight_ = std::max(columnRight_, right);
        right_ = std::max(right_, right);
    }
    ++count_;
}

void DrawUnitList(game::Session& game, const UnitListLayout& layout) {
    if (game.Display.ScreenScale <= kSmallestPartedScale) {
        DrawUnitListAsListed(game);
        return;
    }
    rt::RecordList<UnitRecord>& units = game.World->Units;
    // Columns that reach one another are drawn one after the other, as entry by entry.
    const int32_t columnSize = layout.ColumnsApart() ? layout.Count() : kRows;
    int32_t slot = 0;
    for (bool ok = units.First(); ok; ok = units.Next()) {
        if (!IsListed(units.Current())) continue;
        const auto start = units.Remember();
        const int32_t count = std::min(columnSize, layout.Count() - slot);
        DrawParts(game, start, slot, count);
        slot += count;
        if (slot >= layout.Count()) break;
        // On from the last unit drawn.
        units.Select(start);
        for (int32_t passed = 0;;) {
            if (IsListed(units.Current()) && ++passed == count) break;
            if (!units.Next()) return;
        }
    }
}

void DrawUnitListAsListed(game::Session& game) {
    rt::RecordList<UnitRecord>& units = game.World->Units;
    int32_t slot = 0;
    for (bool ok = units.First(); ok; ok = units.Next()) {
        if (!IsListed(units.Current())) continue;
        for (const SpriteRect& p : UnitListEntry(game, slot, units.Current()))
            DrawSpriteRect(*game.Screen, p);
        ++slot;
    }
}

}  // namespace play
