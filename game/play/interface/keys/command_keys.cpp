#include "game/play/interface/keys/command_keys.h"

#include "game/input/key_hit.h"
#include "game/input/keys.h"
#include "game/play/rules/commands/control_groups.h"
#include "game/play/rules/commands/selection_removal.h"

namespace play {

void HandleDeleteKey(game::Session& game) {
    if (game::KeyReleased(game.InputState.Keyboard, game.InputState.Snapshot, game::kDelete))
        DeleteSelection(*game.World);
}

void HandleGroupKeys(game::Session& game) {
    game::InputState& input = game.InputState;
    const auto& held = input.Snapshot.KeyDown;
    const GroupAction action =
        GroupActionFor(held[game::kLeftCtrl], held[game::kLeftShift], held[game::kLeftAlt]);
    for (int32_t group = kFirstGroup; group <= kLastGroup; ++group) {
        if (game::KeyReleased(input.Keyboard, input.Snapshot, game::kDigit1 + group - kFirstGroup))
            ApplyGroupAction(*game.World, action, group);
    }
}

}  // namespace play
