#include "game/shell/lobby/lobby_messages.h"

#include "game/net/wire_format.h"
#include "runtime/core/paths.h"

namespace shell {

std::optional<int32_t> ClientPlayerNumber(int32_t number) {
    if (number < 2 || number > net::kMaxPlayers) return std::nullopt;
    return number;
}

std::optional<std::string_view> PeerSaveName(net::MessageReader& in) {
    const std::string_view name = in.GetString();
    if (in.Short() || !rt::IsPlainFileName(name)) return std::nullopt;
    return name;
}

}  // namespace shell
