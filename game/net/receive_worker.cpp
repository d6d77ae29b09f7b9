// The receive worker: takes new clients on the host (none beyond the fifth), reads every connection's bytes
// into whole messages and, on a client, the host's file transfer into its file, closes connections that
// stall in the middle of a message, and hands one whole message to the main thread whenever NetReceiveFree
// asks for it.
#include <thread>

#include "game/net/net_shared.h"

namespace net {
namespace {

constexpr auto kIdleWait = std::chrono::milliseconds(2);
constexpr size_t kReadChunk = 64u * 1024;
// Whole messages kept per connection before its bytes are left on the connection, so a peer cannot fill
// the host's memory faster than the game takes its messages. A message that repeats its sender's state
// replaces the one of its kind that waits last.
constexpr size_t kMaxReady = 4;

// Where a connection's stream puts what it reads.
class PeerSink : public StreamSink {
  public:
    PeerSink(Peer& peer, FileReceiver* files) : peer_(peer), files_(files) {}
    void Message(std::vector<uint8_t>& bytes) override {
        const bool replaces = !peer_.Ready.empty() && RepeatsState(bytes) &&
                              RepeatsState(peer_.Ready.back()) &&
                              MessageKind(bytes) == MessageKind(peer_.Ready.back());
        if (!replaces) peer_.Ready.emplace_back();
        peer_.Ready.back().swap(bytes);
    }
    bool FileBegin(uint32_t) override { return files_ && files_->Begin(); }
    void FileBytes(std::span<const uint8_t> bytes) override { files_->Write(bytes); }
    void FileEnd() override { files_->End(); }

  private:
    Peer& peer_;
    FileReceiver* files_;
};

void AcceptClients(NetShared& shared) {
    std::shared_ptr<rt::net::Socket> listener;
    {
        std::lock_guard lock(shared.Lock);
        listener = shared.Listener;
    }
    if (!listener) return;
    while (std::optional<rt::net::Socket> socket = rt::net::Accept(*listener)) {
        std::lock_guard lock(shared.Lock);
        // There are six players: one more client is closed at once.
        if (shared.NetClients.size() >= static_cast<size_t>(kMaxClients)) continue;
        AddClient(shared, std::move(*socket));
    }
}

void Read(Peer& peer, FileReceiver* files, std::vector<uint8_t>& chunk, NetClock::time_point now) {
    PeerSink sink(peer, files);
    while (!peer.Ended && peer.Ready.size() < kMaxReady) {
        const rt::net::Transfer t = rt::net::ReceiveSome(peer.Socket, chunk);
        if (t.bytes > 0) {
            peer.LastHeard = now;
            peer.In.Feed(std::span(chunk).first(t.bytes), sink);
        }
        if (t.ended || peer.In.Failed()) peer.GiveUp();
        if (t.bytes < chunk.size()) break;
    }
}

// A connection that has ended leaves the host's list; a client's host that went away is simply gone.
void Forget(NetShared& shared, int32_t role, const std::shared_ptr<Peer>& peer) {
    std::lock_guard lock(shared.Lock);
    if (role == 1) {
        std::erase_if(shared.NetClients, [&](const NetClientRecord& c) { return c.Connection == peer; });
    } else if (shared.ServerConnection == peer) {
        shared.ServerConnection.reset();
        shared.Received.Abandon();
    }
}

// One whole message into bank 2, from the next connection after the last served that has one.
void HandOver(NetShared& shared, std::vector<PeerRef>& peers, size_t& next) {
    for (size_t tried = 0; tried < peers.size(); ++tried) {
        const size_t k = (next + tried) % peers.size();
        Peer& peer = *peers[k].Connection;
        if (peer.Ready.empty()) continue;
        // A connection without a player number is heard by nobody.
        while (peers[k].Player == kNoPlayer && !peer.Ready.empty()) peer.Ready.pop_front();
        if (peer.Ready.empty()) continue;
        shared.ReceiveBank.Fill(peer.Ready.front());
        shared.ReceivedFrom = peers[k].Player;
        peer.Ready.pop_front();
        next = k + 1;
        return;
    }
}

}  // namespace

void RunReceiveWorker(NetShared& shared, const std::atomic<bool>& stop) {
    std::vector<PeerRef> peers;
    std::vector<int> reading;
    std::vector<uint8_t> chunk(kReadChunk);
    size_t next = 0;
    while (!stop) {
        const int32_t role = shared.NetRole.load();
        if (role == 1) AcceptClients(shared);
        CollectPeers(shared, role, peers);
        reading.clear();
        for (const PeerRef& p : peers)
            if (!p.Connection->Ended && p.Connection->Ready.size() < kMaxReady)
                reading.push_back(p.Connection->Socket.Fd());
        rt::net::WaitReadable(reading, kIdleWait);

        const NetClock::time_point now = NetClock::now();
        FileReceiver* files = role == 2 ? &shared.Received : nullptr;
        for (const PeerRef& p : peers) {
            Peer& peer = *p.Connection;
            if (!peer.Ended && peer.Ready.size() < kMaxReady) {
                Read(peer, files, chunk, now);
                if (peer.In.MidUnit() && now - peer.LastHeard > shared.Options.ReceiveStall) peer.GiveUp();
            }
            if (peer.Ended) Forget(shared, role, p.Connection);
        }
        if (shared.NetReceiveFree.load() == 1) {
            if (!peers.empty()) HandOver(shared, peers, next);
            shared.NetReceiveFree = 0;
        }
    }
}

}  // namespace net
