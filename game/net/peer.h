// One TCP connection of the network with its two queues: the bytes that came in, read into whole messages
// and files by the receive worker, and the bytes that are to go out, sent by the send worker.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "game/net/stream_framing.h"
#include "runtime/net/socket.h"

namespace net {

using NetClock = std::chrono::steady_clock;

struct Peer {
    Peer(rt::net::Socket socket, bool takesFiles, uint64_t maxFileBytes)
        : Socket(std::move(socket)), In(takesFiles, maxFileBytes), LastHeard(NetClock::now()) {}

    // Ends the connection from this side: both workers leave it alone from now on.
    void GiveUp() {
        Ended = true;
        Socket.Shutdown();
    }

    rt::net::Socket Socket;
    std::atomic<bool> Ended{false};

    // The receive worker's alone.
    InboundStream In;
    std::deque<std::vector<uint8_t>> Ready;  // whole messages, oldest first
    NetClock::time_point LastHeard;

    // What is to go out: the send worker's messages and the main thread's file transfers, one after the
    // other, never interleaved.
    std::mutex OutLock;
    std::vector<uint8_t> Out;
    size_t OutSent = 0;
    NetClock::time_point LastProgress;  // bytes last left, or the queue last filled from empty
};

// Queues bytes behind what is waiting to go out.
template <class Append>
void QueueOut(Peer& peer, Append&& append) {
    std::lock_guard lock(peer.OutLock);
    if (peer.OutSent == peer.Out.size()) {
        peer.Out.clear();
        peer.OutSent = 0;
        peer.LastProgress = NetClock::now();
    }
    append(peer.Out);
}

}  // namespace net
