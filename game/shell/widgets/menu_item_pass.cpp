#include "game/shell/widgets/menu_item_pass.h"

#include <algorithm>
#include <string_view>

#include "game/shell/widgets/front_end.h"
#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr int32_t kLetterPitch = 30;
constexpr int32_t kItemHeight = 50;
constexpr int32_t kShadowOffset = 4;

constexpr rt::Rgb kListLineColour{151, 131, 91};
constexpr rt::Rgb kLabelColour{181, 121, 81};
constexpr rt::Rgb kTextFieldColour{221, 121, 41};
constexpr rt::Rgb kSmallButtonColour{181, 141, 41};

uint8_t Channel(float base, float f) {
    return static_cast<uint8_t>(std::clamp(rt::Round(base * f), 0, 255));
}

rt::Rgb Pulsing(float r, float g, float b, float f) {
    return {Channel(r, f), Channel(g, f), Channel(b, f)};
}

rt::Rgb Shadow(rt::Rgb c) {
    return {static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2), static_cast<uint8_t>(c.b / 2)};
}

// Only the hovered item wobbles.
int32_t Wobble(float s, int32_t hovered, int32_t wavePhase, int32_t step) {
    return rt::Round(3.0f * s * static_cast<float>(hovered) *
                     rt::SinDeg(8.0 * (static_cast<double>(wavePhase) + step)));
}

void DrawLayered(rt::Screen& screen, int32_t font, int32_t x, int32_t y, std::string_view text, rt::Rgb c) {
    screen.DrawText(font, x + kShadowOffset, y + kShadowOffset, text, Shadow(c));
    screen.DrawText(font, x, y, text, c);
}

}  // namespace

bool IsItemHovered(const MenuItemRecord& item, int32_t mouseX, int32_t mouseY, float screenScale) {
    if (item.Kind == MenuItemKind::Title || item.Kind == MenuItemKind::Label) return false;
    const double s = screenScale;
    const double length = static_cast<double>(item.Text.size());
    const int32_t left = rt::Round(item.X * s);
    const int32_t right = rt::Round((item.X + kLetterPitch * length + kLetterPitch) * s);
    const int32_t top = rt::Round(item.Y * s);
    const int32_t bottom = rt::Round((item.Y + kItemHeight) * s);
    return mouseX > left && mouseX < right && mouseY > top && mouseY < bottom;
}

float WaveFactor(int32_t wavePhase, const MenuItemRecord& item, int32_t letter) {
    const double angle =
        2.0 * (wavePhase + (static_cast<double>(item.X) + item.Y + kLetterPitch * letter) / 2.0);
    return 1.0f + rt::SinDeg(angle) / 4.0f;
}

rt::Rgb ItemColour(const MenuItemRecord& item, float f) {
    switch (item.Kind) {
        case MenuItemKind::Title:
            return Pulsing(180, 120, 80, f);
        case MenuItemKind::Button:
            return Pulsing(180, 140, 40, f);
        case MenuItemKind::CheckItem:
            return item.Param == kCheckOn ? Pulsing(200, 180, 100, f) : Pulsing(80, 72, 40, f);
        case MenuItemKind::ListLine:
            return kListLineColour;
        case MenuItemKind::Label:
            return kLabelColour;
        case MenuItemKind::TextField:
            return kTextFieldColour;
        case MenuItemKind::SmallButton:
            return kSmallButtonColour;
    }
    return kLabelColour;
}

bool AdvanceMenuReveal(int32_t& menuReveal, int32_t lettersDrawn) {
    bool typed = false;
    if (menuReveal < lettersDrawn) {
        menuReveal += 3;
        typed = true;
    }
    if (lettersDrawn == menuReveal) menuReveal = kRevealAll;
    return typed;
}

void DrawMenuItems(rt::Screen& screen, MenuFrame& menu, const ItemPassView& view) {
    const float s = view.ScreenScale;
    const int32_t wave = menu.WavePhase;
    menu.LettersDrawn = 0;
    for (const MenuItemRecord& item : menu.MenuItems.Items()) {
        const int32_t x = rt::Round(item.X * s);
        const int32_t y = rt::Round(item.Y * s);
        int32_t hovered = 0;
        if (IsItemHovered(item, menu.MouseX, menu.MouseY, s)) {
            menu.HoverTarget = item.Target;
            menu.HoverKind = item.Kind;
            hovered = 1;
        }
        const int32_t length = static_cast<int32_t>(item.Text.size());
        for (int32_t i = 1; i <= length; ++i) {
            if (view.MenuReveal > menu.LettersDrawn) {
                const std::string_view letter(&item.Text[static_cast<size_t>(i - 1)], 1);
                const rt::Rgb c = ItemColour(item, WaveFactor(wave, item, i));
                const int32_t px = x + rt::Round(kLetterPitch * i * s) -
                                   rt::Half(screen.TextWidth(view.MenuFont, letter)) +
                                   Wobble(s, hovered, wave, 4 * i);
                DrawLayered(screen, view.MenuFont, px, y, letter, c);
            }
            menu.LettersDrawn += 1;
        }
        if (item.Kind == MenuItemKind::TextField && view.TextInputActive && rt::SinDeg(15.0 * wave) > 0.0f) {
            const int32_t k = view.EditCursor;
            const int32_t px = x + rt::Round(kLetterPitch * k * s) + rt::Round(10.0 * s) +
                               Wobble(s, hovered, wave, 4 * k + 2);
            DrawLayered(screen, view.MenuFont, px, y, "|", ItemColour(item, 1.0f));
        }
    }
}

}  // namespace shell
