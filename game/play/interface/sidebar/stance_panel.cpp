#include <array>
#include <string_view>

#include "game/assets/pictures.h"
#include "game/play/interface/sidebar/backdrops.h"
#include "game/play/interface/sidebar/command_panels.h"
#include "game/play/interface/sidebar/sidebar_drawing.h"
#include "game/play/world/item_ids.h"

namespace play {
namespace {

constexpr float kPanelX = 784;
constexpr float kPanelY = 256;
constexpr float kPanelWidth = 224;
constexpr float kPanelHeight = 56;
constexpr float kFirstButtonX = 796;
constexpr float kButtonPitch = 36;
constexpr float kButtonY = 268;
constexpr int32_t kButtonSide = 32;
constexpr int32_t kRoutineFactory = 1200;  // its units work: construction vehicles and harvesters

struct Caption {
    std::string_view First, Second;
};
constexpr std::array<Caption, kStanceButtons> kCaptions = {{{"Passiv &", "nichts machen"},
                                                            {"Aggressiv & ", "nicht verfolgen"},
                                                            {"Aggressiv & ", "verfolgen"},
                                                            {"Routine &", "Arbeit machen"}}};

// Which buttons an object shows, and which of them it takes a click on.
struct StanceButtons {
    std::array<bool, kStanceButtons> Shown{};
    std::array<bool, kStanceButtons> Valid{};
};

StanceButtons ButtonsOf(PanelContext context, float type) {
    if (context == PanelContext::Building) {
        const bool routine = type == kRoutineFactory;
        return {{true, !routine, !routine, routine},
                {true, type > kRoutineFactory, type > kRoutineFactory, routine}};
    }
    const bool worker = type == kConstructionVehicleType || type == kHarvesterType;
    const bool fighter = type > kHarvesterType;
    // A tower shows the work button too, but nothing answers it.
    if (worker) return {{true, false, false, true}, {true, false, false, true}};
    if (IsTowerType(type)) return {{true, true, false, true}, {true, true, false, false}};
    return {{true, true, true, false}, {true, fighter, fighter, false}};
}

}  // namespace

std::array<bool, kStanceButtons> ShownStanceButtons(PanelContext context, float type) {
    return ButtonsOf(context, type).Shown;
}

void UnitCommandPanel(game::Session& game, PanelContext context, PanelFaces* faces) {
    World& world = *game.World;
    const bool unit = context == PanelContext::Unit;
    if (unit ? !world.Units.HasCurrent() : !world.Buildings.HasCurrent()) return;
    int32_t& stance = unit ? world.Units.Current().Stance : world.Buildings.Current().Stance;
    const float type = unit ? world.Units.Current().Type : static_cast<float>(world.Buildings.Current().Type);
    const StanceButtons buttons = ButtonsOf(context, type);

    DrawBackdropOnce(game, Backdrop::StancePanel, kPanelX, kPanelY, kPanelWidth, kPanelHeight);
    for (int32_t i = 0; i < kStanceButtons; ++i) {
        if (!buttons.Shown[static_cast<size_t>(i)]) continue;
        DrawPanelButton(game, kFirstButtonX + kButtonPitch * static_cast<float>(i), kButtonY,
                        i == stance ? game::kGreenSquare : game::kRedSquare, game::kStanceIcons + i,
                        faces != nullptr ? &faces->Stance[static_cast<size_t>(i)] : nullptr);
    }
    int32_t chosen = stance;
    for (int32_t i = 0; i < kStanceButtons; ++i) {
        const auto at = static_cast<size_t>(i);
        if (!buttons.Valid[at] ||
            !CursorOver(game.Cursor, kFirstButtonX + kButtonPitch * static_cast<float>(i), kButtonY,
                        kButtonSide))
            continue;
        DrawPanelCaption(game, kCaptions[at].First, 0);
        DrawPanelCaption(game, kCaptions[at].Second, 1);
        if (game.Interface.ClickState == kLeftClick) chosen = i;
    }
    stance = chosen;
}

}  // namespace play
