#include "game/play/load/network_start.h"

#include "game/play/load/game_save.h"
#include "game/play/save/save_game.h"
#include "game/play/world/object_ids.h"
#include "runtime/core/clock.h"

namespace play {
namespace {

constexpr int32_t kHost = 1;
// Time for every client to reach the screen that waits for the file.
constexpr int32_t kClientsSettleMs = 1000;

}  // namespace

bool StartNetworkedGame(game::Session& game) {
    net::Network& network = *game.Network;
    if (network.Role() != kHost) return false;
    World& world = *game.World;
    if (network.StartFromSave == 1) {
        if (LoadGame(game, game.Settings.savename))
            world.NextObjectId = NextObjectIdAfterLoad(world, world.LocalPlayer);
        return true;
    }
    SaveGame(game, kNetworkStartSave);
    rt::Wait(kClientsSettleMs);
    network.SendFileTransfer(SaveGamePath(kNetworkStartSave));
    // The host plays exactly the world its clients received.
    LoadGame(game, kNetworkStartSave);
    DeleteSaveGame(kNetworkStartSave);
    return false;
}

}  // namespace play
