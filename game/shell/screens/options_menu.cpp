#include "game/shell/screens/options_menu.h"

#include <array>
#include <span>
#include <string_view>

#include "game/shell/menu/menu_exits.h"
#include "game/shell/menu/menu_screen_parts.h"
#include "game/shell/widgets/menu_captions.h"
#include "game/shell/widgets/menu_setting_steps.h"

namespace shell {
namespace {

constexpr int32_t kOptions = 2;
constexpr int32_t kPlayOptions = 21;
constexpr int32_t kGraphics = 22;
constexpr int32_t kEffects = 222;
constexpr int32_t kSound = 23;

struct Switch {
    std::string_view Caption;
    int32_t Target;
    int32_t game::Settings::*Value;
};

constexpr std::array<Switch, 4> kEffectSwitches = {{
    {"Rauch", 2221, &game::Settings::Effekt_Rauch},
    {"Reifen/Fu\xDFspuren ", 2222, &game::Settings::Effekt_Spuren},
    {"Tr\xFCmmer/Blut", 2223, &game::Settings::Effekt_Blut},
    {"Schatten", 2224, &game::Settings::Effekt_Schatten},
}};
constexpr std::array<Switch, 2> kSoundSwitches = {{
    {"Sprache", 231, &game::Settings::Effekt_Sprache},
    {"Effekte", 232, &game::Settings::Effekt_Sound},
}};

constexpr std::array<std::string_view, 5> kResolutions = {"640*480", "800*600", "1024*768 (Grafik: optimal)",
                                                          "1152*864", "1280*1024"};
constexpr std::array<std::string_view, 3> kColourDepths = {"16 Bit", "24 Bit", "32 Bit (Grafik: optimal)"};

int32_t CheckParam(bool on) {
    return on ? kCheckOn : kCheckOff;
}

template <size_t N>
void AddSwitches(game::Game& game, MenuItemList& items, const std::array<Switch, N>& switches) {
    int32_t y = 180;
    for (const Switch& s : switches) {
        AddCheckItem(items, s.Caption, 60, y, s.Target, game.Settings.*s.Value);
        y += 60;
    }
}

}  // namespace

void OptionsScreen(game::Game& game, int32_t) {
    MenuItemList& items = BeginScreen(game, "Optionen");
    AddButton(items, "Spiel", 60, 180, kPlayOptions);
    AddButton(items, "Grafik", 60, 240, kGraphics);
    AddButton(items, "Sound", 60, 300, kSound);
    AddBackButton(items, kMainMenu);
}

void PlayOptionsScreen(game::Game& game, int32_t) {
    const game::Settings& settings = game.Settings;
    std::string& caption = game.Menu.Caption;
    MenuItemList& items = BeginScreen(game, "Spiel");
    MouseSpeedCaption(caption, settings.Maus);
    AddLabel(items, caption, 60, 180);
    AddArrows(items, 180, 211);
    GameSpeedCaption(caption, settings.GameSpeed);
    AddLabel(items, caption, 60, 240);
    AddArrows(items, 240, 213);
    ScrollCaption(caption, settings.Scroll);
    AddLabel(items, caption, 60, 300);
    AddArrows(items, 300, 215);
    AddBackButton(items, kOptions);
}

void ChangePlayOption(game::Game& game, int32_t state) {
    game::Settings& settings = game.Settings;
    const int32_t step = state % 2 == 1 ? kStepDown : kStepUp;
    switch (state) {
        case 211:
        case 212:
            settings.Maus = StepMouseSpeed(settings.Maus, step);
            break;
        case 213:
        case 214:
            settings.GameSpeed = StepGameSpeed(settings.GameSpeed, step);
            break;
        default:
            settings.Scroll = StepScroll(settings.Scroll, step);
            break;
    }
    game.FrontEnd.MenuState = kPlayOptions;
}

void GraphicsScreen(game::Game& game, int32_t) {
    MenuItemList& items = BeginScreen(game, "Grafik");
    AddButton(items, "Aufl\xF6sung", 60, 180, kResolutionMenu);
    AddButton(items, "Farbtiefe", 60, 240, 223);
    AddButton(items, "Effekte", 60, 300, kEffects);
    AddBackButton(items, kOptions);
}

void ResolutionScreen(game::Game& game, int32_t) {
    MenuItemList& items = BeginScreen(game, "Aufl\xF6sung");
    for (int32_t auf = 1; auf <= static_cast<int32_t>(kResolutions.size()); ++auf)
        AddCheckItem(items, kResolutions[static_cast<size_t>(auf - 1)], 60, 120 + 60 * auf, 2210 + auf,
                     CheckParam(game.Settings.Auf == auf));
    AddBackButton(items, kGraphics);
}

void ColourDepthScreen(game::Game& game, int32_t) {
    MenuItemList& items = BeginScreen(game, "Farbtiefe");
    for (int32_t k = 1; k <= static_cast<int32_t>(kColourDepths.size()); ++k)
        AddCheckItem(items, kColourDepths[static_cast<size_t>(k - 1)], 60, 120 + 60 * k, 2230 + k,
                     CheckParam(game.Settings.Farbtiefe == (k + 1) * 8));
    AddBackButton(items, kGraphics);
}

void ChangeDisplay(game::Game& game, int32_t state) {
    const game::Settings& settings = game.Settings;
    if (state < 2230)
        RestartForDisplayChange(game, state - 2210, settings.Farbtiefe);
    else
        RestartForDisplayChange(game, settings.Auf, (state - 2229) * 8);
}

void EffectsScreen(game::Game& game, int32_t) {
    MenuItemList& items = BeginScreen(game, "Effekte");
    AddSwitches(game, items, kEffectSwitches);
    AddBackButton(items, kGraphics);
}

void SoundScreen(game::Game& game, int32_t) {
    MenuItemList& items = BeginScreen(game, "Sound");
    AddSwitches(game, items, kSoundSwitches);
    AddBackButton(items, kOptions);
}

void ToggleEffect(game::Game& game, int32_t state) {
    for (const auto& switches :
         {std::span<const Switch>(kEffectSwitches), std::span<const Switch>(kSoundSwitches)})
        for (const Switch& s : switches)
            if (s.Target == state) game.Settings.*s.Value = -(game.Settings.*s.Value);
    game.FrontEnd.MenuState = state < 1000 ? kSound : kEffects;
}

}  // namespace shell
