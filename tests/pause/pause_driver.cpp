// The game program with its menu opened on a running game: start-up, the skirmish map SpielKarte started
// as "Starten" starts it, then the menu frames as the after-game rule leads into them. For the tests it
// traces what the frames show:
//   menu    STATE  FLIP  TEXTS    a frame whose state or items differ from the frame before; TEXTS are the
//                                 items' texts joined by '|', a check item's with " [on]" or " [off]"
//   played  FLIPS  FLIP           a frame inside which the game ran, with the flips the game showed
#include <cstdint>
#include <memory>
#include <string>

#include "game/assets/end_program.h"
#include "game/play/loop/map_start.h"
#include "game/shell/front_end/front_end_loop.h"
#include "game/shell/menu/after_game.h"
#include "game/shell/startup/layers.h"
#include "game/shell/startup/startup.h"
#include "game/state/game.h"
#include "runtime/core/harness.h"

namespace {

std::string ItemTexts(const shell::MenuItemList& items) {
    std::string texts;
    for (const shell::MenuItemRecord& item : items.Items()) {
        if (!texts.empty()) texts += '|';
        texts += item.Text;
        if (item.Kind == shell::MenuItemKind::CheckItem)
            texts += item.Param == shell::kCheckOn ? " [on]" : " [off]";
    }
    return texts;
}

struct ShownScreen {
    int32_t State = shell::kNoTarget;
    std::string Texts;
};

void TraceFrame(const game::Game& game, ShownScreen& shown, int32_t flipsBefore) {
    const int32_t flips = rt::harness::FlipsDone();
    const std::string flip = std::to_string(flips);
    if (flips - flipsBefore > 1)
        rt::harness::Trace({"played", std::to_string(flips - flipsBefore - 1), flip});
    const int32_t state = game.FrontEnd.MenuState;
    std::string texts = ItemTexts(game.Menu.MenuItems);
    if (state == shown.State && texts == shown.Texts) return;
    rt::harness::Trace({"menu", std::to_string(state), flip, texts});
    shown = {state, std::move(texts)};
}

}  // namespace

int main() {
    auto game = std::make_unique<game::Game>();
    shell::StartUp(*game, shell::SdlLayers());
    const int32_t map = game->Settings.SpielKarte;
    if (map < 1 || map > game->MapLists.SkirmishMapCount) game::EndProgram(*game, game::kExitFailed);
    game->World->LocalPlayer = 1;
    if (!play::StartNewGame(*game, game->MapLists.MapNames[static_cast<size_t>(map)]))
        game::EndProgram(*game, game::kExitFailed);
    shell::ApplyAfterGameRule(*game);
    shell::PrepareFrontEnd(*game);
    ShownScreen shown;
    for (;;) {
        const int32_t flips = rt::harness::FlipsDone();
        shell::RunMenuFrame(*game);
        TraceFrame(*game, shown, flips);
    }
}
