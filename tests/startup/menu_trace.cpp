#include "tests/startup/menu_trace.h"

#include "runtime/core/harness.h"

namespace startup_e2e {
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

}  // namespace

void TraceMenuFrame(const game::Game& game, ShownScreen& shown, int32_t flipsBefore) {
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

}  // namespace startup_e2e
