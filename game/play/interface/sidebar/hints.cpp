#include "game/play/interface/sidebar/hints.h"

#include <string>

#include "game/play/interface/sidebar/local_player.h"
#include "game/play/world/add_records.h"
#include "runtime/core/numbers.h"

namespace play {
namespace {

constexpr int32_t kHintDraw = 500;  // hints when Random(500) gives 1
constexpr int32_t kLittleMoney = 1500;
constexpr int32_t kMoneyForResearch = 2000;

}  // namespace

void AddHints(game::Session& game) {
    World& world = *game.World;
    if (world.InfoMessages.HasCurrent() || rt::Random(kHintDraw) != 1) return;
    const PlayerRecord& p = LocalPlayerRecord(world);
    if (p.Money < kLittleMoney) {
        AddInfoMessage(world, "INFO: Bauen sie Sammler (in der kleinen Fabrik)");
        AddInfoMessage(world, "      und Verbrennungsanlagen um Geld zu verdienen.");
    }
    if (p.Energy < 1) AddInfoMessage(world, "INFO: Bauen sie Solaranlagen um Energie zu gewinnen.");
    if (p.Money > kMoneyForResearch && p.Energy > 1 && p.Research712 == 0 && p.Research722 == 0) {
        AddInfoMessage(world, "INFO: Bauen sie ein Forschungszentrum um neue");
        AddInfoMessage(world, "      Technologien zu erforschen.");
    }
    AddInfoMessage(world, "AUFGABE: " + world.MissionTaskText);
}

}  // namespace play
