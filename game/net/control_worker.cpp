// The control worker: creates and closes the server, connects to the host and disconnects, as NetCommand
// asks, and tells the outcome in NetRole.
#include <thread>

#include "game/net/net_shared.h"

namespace net {
namespace {

constexpr auto kIdleWait = std::chrono::milliseconds(2);

void CloseServer(NetShared& shared) {
    std::lock_guard lock(shared.Lock);
    shared.Listener.reset();
    for (NetClientRecord& client : shared.NetClients)
        if (client.Connection) client.Connection->GiveUp();
    shared.NetClients.clear();
    shared.NumbersFixed = false;
}

void Disconnect(NetShared& shared) {
    std::lock_guard lock(shared.Lock);
    if (shared.ServerConnection) shared.ServerConnection->GiveUp();
    shared.ServerConnection.reset();
}

void CreateServer(NetShared& shared) {
    CloseServer(shared);
    std::optional<rt::net::Socket> listener = rt::net::Listen(shared.Options.Port, kListenBacklog);
    if (!listener) {
        shared.NetRole = -1;
        return;
    }
    {
        std::lock_guard lock(shared.Lock);
        shared.Listener = std::make_shared<rt::net::Socket>(std::move(*listener));
    }
    shared.NetRole = 1;
}

void Connect(NetShared& shared, const std::atomic<bool>& stop) {
    Disconnect(shared);
    std::string address;
    {
        std::lock_guard lock(shared.Lock);
        address = shared.Address;
    }
    std::optional<rt::net::Socket> socket =
        rt::net::Connect(address, shared.Options.Port, shared.Options.ConnectTimeout, stop);
    if (!socket) {
        shared.NetRole = -2;
        return;
    }
    {
        std::lock_guard lock(shared.Lock);
        shared.ServerConnection =
            std::make_shared<Peer>(std::move(*socket), true, shared.Options.MaxFileBytes);
    }
    shared.NetRole = 2;
}

}  // namespace

void RunControlWorker(NetShared& shared, const std::atomic<bool>& stop) {
    while (!stop) {
        std::this_thread::sleep_for(kIdleWait);
        switch (shared.NetCommand.load()) {
            case 0:
                continue;
            case 1:
                CreateServer(shared);
                break;
            case 2:
                Connect(shared, stop);
                break;
            case -1:
                CloseServer(shared);
                shared.NetRole = 0;
                break;
            case -2:
                Disconnect(shared);
                shared.NetRole = 0;
                break;
            default:
                break;
        }
        shared.NetCommand = 0;
    }
}

}  // namespace net
