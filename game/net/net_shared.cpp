#include "game/net/net_shared.h"

namespace net {

int32_t PlayerAt(const NetShared& shared, size_t position) {
    const NetClientRecord& client = shared.Clients[position];
    if (client.Player != 0) return client.Player;
    return static_cast<int32_t>(position) + 2;
}

void CollectPeers(NetShared& shared, int32_t role, std::vector<PeerRef>& peers) {
    peers.clear();
    std::lock_guard lock(shared.Lock);
    if (role == 1) {
        for (size_t k = 0; k < shared.Clients.size(); ++k)
            if (shared.Clients[k].Connection)
                peers.push_back({shared.Clients[k].Connection, PlayerAt(shared, k)});
    } else if (role == 2 && shared.Server) {
        peers.push_back({shared.Server, 1});
    }
}

}  // namespace net
