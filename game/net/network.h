// The network of one running program: the connection state and the two hand-over flags, the send and
// receive banks, the client list, and the three workers (control, send, receive) that do the socket work.
//
// The main thread talks to the workers through the flags alone:
//   sending, while NetSendPending is 0: write SendBank() with a MessageWriter, then HandOver(writer's end)
//   receiving, while NetReceiveFree is 0: read ReceiveBank() (from ReceivedFrom()), mark it consumed if it
//   was handled, then NetReceiveFree := 1 for the next message.
//   connecting: NetCommand := 1 (create the server), 2 (connect to SetHostAddress's host), -1 or -2 (close).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/net/message_bank.h"
#include "game/net/net_shared.h"

namespace net {

class Network {
  public:
    explicit Network(NetOptions options = {});
    ~Network();
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // Starts the control, send and receive workers, in this order; each stop hook stops one of them and
    // waits for it.
    void Start();
    std::vector<std::function<void()>> StopHooks();
    void Stop();

    std::atomic<int32_t>& NetRole() { return shared_.NetRole; }
    std::atomic<int32_t>& NetCommand() { return shared_.NetCommand; }
    std::atomic<int32_t>& NetSendPending() { return shared_.NetSendPending; }
    std::atomic<int32_t>& NetReceiveFree() { return shared_.NetReceiveFree; }
    int32_t Role() const { return shared_.NetRole.load(); }

    // Bank 1, the main thread's while NetSendPending is 0.
    NetMessage& SendBank() { return shared_.SendBank; }
    // The message of bank 1 ends at end; views are what the host's trailers tell each player.
    // NetSendPending := 1. A message that overflowed its bank is not sent.
    void HandOver(const MessageWriter& message, const TrailerViews& views = {});
    // Bank 2, the main thread's while NetReceiveFree is 0, and who sent its message: a host's client's
    // player number, or 1 on a client.
    NetMessage& ReceiveBank() { return shared_.ReceiveBank; }
    int32_t ReceivedFrom() const { return shared_.ReceivedFrom; }

    // IP_Adresse$ for NetCommand 2.
    void SetHostAddress(std::string_view address);

    // NetClients. On the host: the connected clients; on a client: the player names the host told.
    size_t ClientCount();
    // The names in list order, into a list kept from frame to frame.
    void ClientNames(std::vector<std::string>& names);
    // Renames the client at position (from 0); positions beyond the list are passed over.
    void SetClientName(size_t position, std::string_view name);
    // A client's list: the names as the host sent them.
    void SetPlayerNames(const std::vector<std::string>& names);
    void ClearClients();
    // The host starts a game: every client keeps the player number it has now, whoever leaves.
    void FixPlayerNumbers();
    // Sends the file to every client, in list order, behind what is queued for each; false when the file
    // cannot be read.
    bool SendFileTransfer(std::string_view path);

    // The lobby's values (main thread).
    int32_t StartFromSave = 0;    // 1: the host starts a saved game
    int32_t OwnPlayerNumber = 0;  // a client's number as the host last told it
    int32_t StartViewX = 0;       // a client's first view, as told with "START"
    int32_t StartViewY = 0;
    // Frames per second by player number, kept by the host.
    std::array<int32_t, kMaxPlayers + 2> PlayerFps{};

  private:
    NetShared shared_;
    std::array<std::atomic<bool>, 3> stops_{};
    std::array<std::thread, 3> workers_;
};

}  // namespace net
