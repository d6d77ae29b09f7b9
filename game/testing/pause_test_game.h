// A game for the pause screens' tests: the recording screen and sound, scripted input, the shipped tables,
// a fresh program folder with the image's pictures and an empty "SAVE", and a small map in play.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/input/key_map.h"
#include "game/shell/front_end/menu_dispatch.h"
#include "game/testing/map_test_game.h"
#include "game/testing/save_test_worlds.h"
#include "game/testing/startup_support.h"
#include "runtime/core/harness.h"
#include "runtime/core/message_box.h"
#include "runtime/core/tests/temp_folder.h"

namespace shell::testing {

// A menu item as the tests compare it.
struct Item {
    MenuItemKind Kind;
    std::string Text;
    int32_t X;
    int32_t Y;
    int32_t Target = kNoTarget;
    int32_t Param = kNoParam;
    bool operator==(const Item&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Item& item) {
    return out << "{kind " << static_cast<int32_t>(item.Kind) << " \"" << item.Text << "\" (" << item.X
               << ", " << item.Y << ") -> " << item.Target << " [" << item.Param << "]}";
}

struct ShownBox {
    std::string Title;
    std::string Text;
};

inline std::vector<ShownBox>& ShownBoxes() {
    static std::vector<ShownBox> boxes;
    return boxes;
}

class PauseTestGame : public ::testing::Test {
  protected:
    PauseTestGame() {
        game.Tables = play::testing::ShippedTables();
        play::testing::LinkImagePictures(dir);
        dir.MakeFolder("SAVE");
        game.World = play::testing::SmallWorld();
        game.InputState.KeyMappings = game::CreateKeyMappings();
        game.FrontEnd.MenuReveal = kRevealAll;
        ShownBoxes().clear();
        rt::SetMessageBoxBackend(&RememberBox);
    }
    ~PauseTestGame() override { rt::SetMessageBoxBackend(nullptr); }

    // The handlers of one frame, from the given state on.
    void Handle(int32_t state) {
        game.FrontEnd.MenuState = state;
        RunMenuHandlers(game);
    }
    std::vector<Item> Items() const {
        std::vector<Item> items;
        for (const MenuItemRecord& r : game.Menu.MenuItems.Items())
            items.push_back({r.Kind, r.Text, r.X, r.Y, r.Target, r.Param});
        return items;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const MenuItemRecord& r : game.Menu.MenuItems.Items()) texts.push_back(r.Text);
        return texts;
    }
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        game.World->InfoMessages.ForEachConst(
            [&](const play::InfoMessageRecord& m) { lines.push_back(m.Text); });
        return lines;
    }
    // Escape pressed by the next flip and released a while later: a game loop entered now is left then,
    // after whatever the way into it flips (a loaded save shows its loading screen).
    void ScriptEscape() {
        const int32_t flips = rt::harness::FlipsDone();
        rec.Input = rt::Input(rt::InputScript({{false, flips + 1, {rt::InputEvent::Kind::Key, 1, true}},
                                               {false, flips + 30, {rt::InputEvent::Kind::Key, 1, false}}}));
    }
    void WriteSave(std::string_view name, std::string_view bytes) const {
        dir.Write("SAVE/" + std::string(name), bytes);
    }
    std::string SaveBytes(std::string_view file) const { return dir.Read("SAVE/" + std::string(file)); }
    bool SaveExists(std::string_view file) const {
        return std::filesystem::exists(dir / ("SAVE/" + std::string(file)));
    }

    rt::testing::TempProgramFolder dir;
    startup_test::RecordingGame rec;
    game::Game& game = rec.Game;

  private:
    static rt::BoxResult RememberBox(std::string_view title, std::string_view text, rt::BoxButtons) {
        ShownBoxes().push_back({std::string(title), std::string(text)});
        return rt::BoxResult::Ok;
    }
};

}  // namespace shell::testing
