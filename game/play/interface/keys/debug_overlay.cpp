#include "game/play/interface/keys/debug_overlay.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "game/common/frame_timer.h"
#include "game/input/key_hit.h"
#include "game/input/keys.h"
#include "game/play/interface/sprite_text.h"

namespace play {
namespace {

constexpr float kLinesX = 0;
constexpr float kMissionX = 500;
constexpr float kFirstY = 50;
constexpr float kLineStep = 20;
constexpr size_t kLineBytes = 64;  // the longest label and an i32 fit

struct OverlayLine {
    std::string_view Label;
    int32_t Value;
};

// Label and value into a buffer of the frame's stack: the overlay allocates nothing.
void DrawLine(game::Session& game, const OverlayLine& line, float y) {
    std::array<char, kLineBytes> text{};
    const size_t n = line.Label.copy(text.data(), kLineBytes);
    const auto end = std::to_chars(text.data() + n, text.data() + text.size(), line.Value).ptr;
    DrawSpriteText(game, std::string_view(text.data(), static_cast<size_t>(end - text.data())), kLinesX, y,
                   kAlignLeft, 1);
}

int32_t CountOf(size_t count) {
    return static_cast<int32_t>(count);
}

void DrawLines(game::Session& game) {
    const game::Settings& s = game.Settings;
    const World& w = *game.World;
    const game::InterfaceState& ui = game.Interface;
    const OverlayLine lines[] = {
        {"[W] Wegsuche             : ", s.F9_Wegsuche},
        {"[H] Anz. Hindernisse     : ", s.F9_Funk_Test},
        {"[C] Computerspieler      : ", s.F9_Computer},
        {"[F1/F2] Blending1        : ", ui.Blending1},
        {"[F3/F4] Blending2        : ", ui.Blending2},
        {"Bodenplatten             : ", CountOf(w.FloorPlates.Count())},
        {"Objekte                  : ", CountOf(w.Buildings.Count())},
        {"Einheiten                : ", CountOf(w.Units.Count())},
        {"Munition                 : ", CountOf(w.Shots.Count())},
        {"Effekte                  : ", CountOf(w.Effects.Count())},
        {"ID-Element               : ", w.NextObjectId},
        {"[Z] Jedes x mal ein Bild : ", s.Herz + 1},
        {"[D] dunkele Stellen      : ", s.F9_DUNKEL},
        {"InfoWerteZeit            : ", w.StatsSampleIndex},
        {"Bilder pro Sekunde       : ", game::FramesPerSecond(game.FrameTimer)},
        {"TF       : ", w.LocalPlayer},
    };
    float y = kFirstY;
    for (const OverlayLine& line : lines) {
        DrawLine(game, line, y);
        y += kLineStep;
    }
}

void TakeKeys(game::Session& game) {
    game::InputState& input = game.InputState;
    const auto released = [&input](int32_t key) {
        return game::KeyReleased(input.Keyboard, input.Snapshot, key);
    };
    game::Settings& s = game.Settings;
    game::InterfaceState& ui = game.Interface;
    if (released(game::kW)) s.F9_Wegsuche = -s.F9_Wegsuche;
    if (released(game::kH)) s.F9_Funk_Test = -s.F9_Funk_Test;
    if (released(game::kC)) s.F9_Computer = -s.F9_Computer;
    if (released(game::kF1)) ui.Blending1 -= 1;
    if (released(game::kF2)) ui.Blending1 += 1;
    if (released(game::kF3)) ui.Blending2 -= 1;
    if (released(game::kF4)) ui.Blending2 += 1;
    if (released(game::kGermanZ)) s.Herz = 1 - s.Herz;
    if (released(game::kD)) s.F9_DUNKEL = -s.F9_DUNKEL;
}

// Entry 0 always, then each next entry while it is not empty.
void DrawMissionLines(game::Session& game) {
    const auto& lines = game.World->MissionLines;
    float y = kFirstY;
    for (size_t i = 0; i < lines.size() && (i == 0 || !lines[i].empty()); ++i) {
        DrawSpriteText(game, lines[i], kMissionX, y, kAlignLeft, 1);
        y += kLineStep;
    }
}

}  // namespace

void DrawDebugOverlay(game::Session& game) {
    if (!game.InputState.Snapshot.KeyDown[game::kF9]) return;
    DrawLines(game);
    TakeKeys(game);
    DrawMissionLines(game);
}

}  // namespace play
