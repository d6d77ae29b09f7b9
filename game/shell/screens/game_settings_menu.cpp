#include "game/shell/screens/game_settings_menu.h"

#include "game/shell/menu/menu_screen_parts.h"
#include "game/shell/screens/single_player_menu.h"
#include "game/shell/widgets/menu_captions.h"
#include "game/shell/widgets/menu_setting_steps.h"

namespace shell {
namespace {

constexpr int32_t kSkirmishSettings = 114;

}  // namespace

void GameSettingsScreen(game::Game& game, int32_t state) {
    const game::Settings& settings = game.Settings;
    MenuChoices& choices = game.MenuChoices;
    std::string& caption = game.Menu.Caption;
    const bool skirmish = state == kSkirmishSettings;
    MenuItemList& items = BeginScreen(game, "Spieleinstellungen");
    if (skirmish) {
        StartHourCaption(caption, settings.StartTageszeit);
        AddLabel(items, caption, 60, 180);
        AddArrows(items, 180, state * 10 + 1);
        AddCheckItem(items, "Tag-Nacht-Zyklus", 60, 240, state * 10 + 3, settings.TagNacht);
    }
    DifficultyCaption(caption, settings.Schwierigkeitsgrad, choices.DifficultyWord);
    AddLabel(items, caption, 60, 300);
    AddArrows(items, 300, state * 10 + 4);
    StormCaption(caption, settings.F9_Sturm, choices.StormWord);
    AddLabel(items, caption, 60, 360);
    AddArrows(items, 360, state * 10 + 7);
    if (skirmish)
        AddCheckItem(items, "Alle Technologien erforscht", 60, 420, state * 10 + 9,
                     2 * settings.TECH_STUFE - 1);
    AddBackButton(items, skirmish ? kSkirmishList : kMissionList);
}

void ChangeGameSetting(game::Game& game, int32_t state) {
    game::Settings& settings = game.Settings;
    switch (state % 10) {
        case 1:
            settings.StartTageszeit = StepStartHour(settings.StartTageszeit, kStepDown);
            break;
        case 2:
            settings.StartTageszeit = StepStartHour(settings.StartTageszeit, kStepUp);
            break;
        case 3:
            settings.TagNacht = -settings.TagNacht;
            break;
        case 4:
            settings.Schwierigkeitsgrad = StepDifficulty(settings.Schwierigkeitsgrad, kStepDown);
            break;
        case 5:
            settings.Schwierigkeitsgrad = StepDifficulty(settings.Schwierigkeitsgrad, kStepUp);
            break;
        case 7:
            settings.F9_Sturm = StepStorms(settings.F9_Sturm, kStepDown);
            break;
        case 8:
            settings.F9_Sturm = StepStorms(settings.F9_Sturm, kStepUp);
            break;
        case 9:
            settings.TECH_STUFE = 1 - settings.TECH_STUFE;
            break;
    }
    game.FrontEnd.MenuState = state / 10;
}

}  // namespace shell
