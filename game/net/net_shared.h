// What the main thread and the three network workers share: the flags of the hand-over, the two banks, and,
// under one lock, the client list, the listener and the connection to the host.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/net/file_receiver.h"
#include "game/net/message_bank.h"
#include "game/net/peer.h"
#include "game/net/wire_format.h"
#include "runtime/net/socket.h"

namespace net {

struct NetOptions {
    int32_t Port = kDefaultPort;
    std::chrono::milliseconds ConnectTimeout{10000};
    // A connection that has sent part of a message or file and then nothing for this long is closed.
    std::chrono::milliseconds ReceiveStall{5000};
    // A connection that takes no bytes for this long is closed; after SlowPeer it no longer holds back the
    // hand-over of the next message to send.
    std::chrono::milliseconds SendStall{15000};
    std::chrono::milliseconds SlowPeer{500};
    // Where a client receives the host's file transfer (a program path).
    std::string ReceivedFile = "SAVE\\_MehrspielerNWI.sav";
    // A save game is read whole, so a transfer can be no longer than what a file read takes.
    uint64_t MaxFileBytes = rt::kMaxReadFileBytes;
};

// The first view of a player that the host's trailer tells that player's client.
struct TrailerView {
    int32_t X = 0;
    int32_t Y = 0;
};
using TrailerViews = std::array<TrailerView, kMaxPlayers + 1>;

struct NetClientRecord {
    std::shared_ptr<Peer> Connection;  // none on a client, whose list holds only the names it was told
    std::string Name = "Unbekannt";
    // 0 until the host starts a game: then the player number is the list position + 1, and a client that
    // leaves moves those after it up. A game fixes every client's number; one that joins after that has
    // none (kNoPlayer).
    int32_t Player = 0;
};
inline constexpr int32_t kNoPlayer = -1;

struct NetShared {
    explicit NetShared(NetOptions options) : Options(std::move(options)), Received(Options.ReceivedFile) {}

    const NetOptions Options;

    std::atomic<int32_t> NetRole{0};     // 0 none, 1 host, 2 client, -1 no server, -2 no connection
    std::atomic<int32_t> NetCommand{0};  // 1 create the server, 2 connect, -1 close the server, -2 disconnect
    std::atomic<int32_t> NetSendPending{0};
    std::atomic<int32_t> NetReceiveFree{0};

    // Bank 1 and what is handed over with NetSendPending.
    NetMessage SendBank{kMaxMessageBytes};
    size_t SendEnd = 0;
    TrailerViews Views{};
    // Bank 2 and the player number of the peer its message came from, handed over with NetReceiveFree.
    NetMessage ReceiveBank{kMaxMessageBytes};
    int32_t ReceivedFrom = 0;

    // The receive worker's file transfer on a client.
    FileReceiver Received;

    std::mutex Lock;  // guards what follows
    std::vector<NetClientRecord> NetClients;
    bool NumbersFixed = false;
    std::shared_ptr<rt::net::Socket> Listener;
    std::shared_ptr<Peer> ServerConnection;
    std::string Address;
};

// The player number of the client at position (from 0) of the list; kNoPlayer for one without. Under the
// lock.
int32_t PlayerAt(const NetShared& shared, size_t position);

// A connection and the player at its other end.
struct PeerRef {
    std::shared_ptr<Peer> Connection;
    int32_t Player = 0;
};
// The connections of the role in force: a host's clients in list order, or a client's host (player 1).
void CollectPeers(NetShared& shared, int32_t role, std::vector<PeerRef>& peers);

// A new client at the end of NetClients, named "Unbekannt"; with a player number only before a game fixed
// them. Under the lock.
void AddClient(NetShared& shared, rt::net::Socket connection);

// The three workers; each runs until its stop flag turns.
void RunControlWorker(NetShared& shared, const std::atomic<bool>& stop);
void RunSendWorker(NetShared& shared, const std::atomic<bool>& stop);
void RunReceiveWorker(NetShared& shared, const std::atomic<bool>& stop);

}  // namespace net
