#include "game/net/net_shared.h"

namespace net {

int32_t PlayerAt(const NetShared& shared, size_t position) {
    const NetClientRecord& client = shared.NetClients[position];
    if (client.Player != 0) return client.Player;
    return static_cast<int32_t>(position) + 2;
}

void AddClient(NetShared& shared, rt::net::Socket connection) {
    NetClientRecord client;
    client.Connection = std::make_shared<Peer>(std::move(connection), false, 0);
    client.Player = shared.NumbersFixed ? kNoPlayer : 0;
    shared.NetClients.push_back(std::move(client));
}

void CollectPeers(NetShared& shared, int32_t role, std::vector<PeerRef>& peers) {
    peers.clear();
    std::lock_guard lock(shared.Lock);
    if (role == 1) {
        for (size_t k = 0; k < shared.NetClients.size(); ++k)
            if (shared.NetClients[k].Connection)
                peers.push_back({shared.NetClients[k].Connection, PlayerAt(shared, k)});
    } else if (role == 2 && shared.ServerConnection) {
        peers.push_back({shared.ServerConnection, 1});
    }
}

}  // namespace net
