// The send worker: takes the message that the main thread hands over with NetSendPending, queues it for
// every connection of the role (a host adds each client's trailer), and sends the queues as fast as each
// peer takes them. A peer that takes nothing for a while no longer holds back the next message, and one
// that takes nothing for long is closed.
#include <thread>

#include "game/net/net_shared.h"

namespace net {
namespace {

constexpr auto kIdleWait = std::chrono::milliseconds(2);
constexpr size_t kCompactAt = 1u << 20;  // sent bytes kept at the front of a queue before it is moved up
// A queue this long belongs to a peer that has stopped reading; it is closed.
constexpr size_t kMaxQueuedBytes = 64u << 20;

void WriteHostTrailer(NetMessage& bank, size_t end, int32_t player, const TrailerViews& views) {
    const TrailerView view =
        player >= 1 && player <= kMaxPlayers ? views[static_cast<size_t>(player)] : TrailerView{};
    std::span<uint8_t> at = bank.Bytes().subspan(end, kTrailerBytes);
    WriteU32(at.subspan(0, 4), static_cast<uint32_t>(player == kNoPlayer ? 0 : player));
    WriteU32(at.subspan(4, 4), static_cast<uint32_t>(view.X));
    WriteU32(at.subspan(8, 4), static_cast<uint32_t>(view.Y));
}

// Queues the handed-over message; the peers it went to are those whose queues hold the hand-over back.
void TakeMessage(NetShared& shared, std::vector<PeerRef>& awaited) {
    NetMessage& bank = shared.SendBank;
    const size_t end = shared.SendEnd;
    const int32_t role = shared.NetRole.load();
    CollectPeers(shared, role, awaited);
    if (role == 1) {
        if (!bank.Reserve(std::max(end + kTrailerBytes, kFrameBytes))) {
            awaited.clear();
            return;
        }
        for (const PeerRef& peer : awaited) {
            WriteHostTrailer(bank, end, peer.Player, shared.Views);
            QueueOut(*peer.Connection, [&](std::vector<uint8_t>& out) {
                AppendFrames(out, bank.Bytes(), end + kTrailerBytes);
            });
        }
    } else if (role == 2) {
        for (const PeerRef& peer : awaited)
            QueueOut(*peer.Connection,
                     [&](std::vector<uint8_t>& out) { AppendFrames(out, bank.Bytes(), end); });
    } else {
        awaited.clear();
    }
}

// Sends what the peer takes now; true while bytes are left.
bool Flush(NetShared& shared, Peer& peer, NetClock::time_point now) {
    if (peer.Ended) return false;
    std::lock_guard lock(peer.OutLock);
    if (peer.OutSent == peer.Out.size()) return false;
    const rt::net::Transfer t = rt::net::SendSome(peer.Socket, std::span(peer.Out).subspan(peer.OutSent));
    if (t.bytes > 0) peer.LastProgress = now;
    peer.OutSent += t.bytes;
    const size_t left = peer.Out.size() - peer.OutSent;
    if (t.ended || (left > 0 && now - peer.LastProgress > shared.Options.SendStall) ||
        left > kMaxQueuedBytes) {
        peer.GiveUp();
        return false;
    }
    if (left == 0) {
        peer.Out.clear();
        peer.OutSent = 0;
    } else if (peer.OutSent >= kCompactAt) {
        peer.Out.erase(peer.Out.begin(), peer.Out.begin() + static_cast<ptrdiff_t>(peer.OutSent));
        peer.OutSent = 0;
    }
    return left > 0;
}

// Every peer has taken the message, has ended, or has taken nothing for a while.
bool Delivered(NetShared& shared, const std::vector<PeerRef>& awaited, NetClock::time_point now) {
    for (const PeerRef& ref : awaited) {
        Peer& peer = *ref.Connection;
        if (peer.Ended) continue;
        std::lock_guard lock(peer.OutLock);
        if (peer.OutSent != peer.Out.size() && now - peer.LastProgress <= shared.Options.SlowPeer)
            return false;
    }
    return true;
}

}  // namespace

void RunSendWorker(NetShared& shared, const std::atomic<bool>& stop) {
    std::vector<PeerRef> awaited, peers;
    std::vector<int> waiting;
    bool taken = false;
    while (!stop) {
        if (!taken && shared.NetSendPending.load() == 1) {
            TakeMessage(shared, awaited);
            taken = true;
        }
        CollectPeers(shared, shared.NetRole.load(), peers);
        const NetClock::time_point now = NetClock::now();
        waiting.clear();
        for (const PeerRef& peer : peers)
            if (Flush(shared, *peer.Connection, now)) waiting.push_back(peer.Connection->Socket.Fd());
        // Connections that left the list since the message was queued still get their bytes.
        for (const PeerRef& peer : awaited) Flush(shared, *peer.Connection, now);
        if (taken && Delivered(shared, awaited, now)) {
            awaited.clear();
            taken = false;
            shared.NetSendPending = 0;
            continue;
        }
        rt::net::WaitWritable(waiting, kIdleWait);
    }
}

}  // namespace net
