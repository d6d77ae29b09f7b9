#include "game/play/loop/mission_result.h"

#include <array>
#include <string_view>

#include "game/play/rules/mission/mission_script.h"
#include "game/session/session.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr std::string_view kLost = "M i s s i o n   g e s c h e i t e r t";
constexpr std::string_view kWon = "M i s s i o n   e r f o l g r e i c h";

// From the outer layer to the inner one.
using LayerColours = std::array<rt::Rgb, 3>;
constexpr LayerColours kLostColours = {{{150, 100, 100}, {200, 50, 50}, {250, 0, 0}}};
constexpr LayerColours kWonColours = {{{100, 150, 100}, {50, 200, 50}, {0, 250, 0}}};
constexpr std::array<int32_t, 3> kLayerRadii = {4, 2, 0};

// Three layers turning with SpinAngle about the centre of the square map view.
void DrawResultText(game::Session& game, std::string_view text, const LayerColours& colours) {
    rt::Screen& screen = *game.Screen;
    const int32_t font = game.Fonts.MenuFont;
    const int32_t centre = rt::Half(game.Display.ScreenHeight);
    const int32_t left = centre - rt::Half(screen.TextWidth(font, text));
    const int32_t angle = game.Loop.SpinAngle;
    for (size_t layer = 0; layer < 3; ++layer) {
        const int32_t radius = kLayerRadii[layer];
        screen.DrawText(font, left + rt::Round(radius * rt::CosDeg(angle)),
                        centre + rt::Round(radius * rt::SinDeg(angle)), text, colours[layer]);
    }
}

}  // namespace

bool CheckMissionConditions(game::Session& game) {
    World& world = *game.World;
    if (rt::Random(kEvaluationDraw) == 1) EvaluateMissionScript(world);
    if (world.GoalLose == 1) {
        world.ResultFrames += 1;
        DrawResultText(game, kLost, kLostColours);
    }
    if (world.GoalWin == 1) {
        world.ResultFrames += 1;
        DrawResultText(game, kWon, kWonColours);
    }
    if (world.ResultFrames < kResultFramesToEnd) return true;
    world.GameOver = 1;
    return false;
}

}  // namespace play
