// Networked games of the built program for the end-to-end tests: each player an instance of the network
// driver (the game program with traced menus and gates, net_driver.cpp) in a copy of the installation image,
// on the real clock and one port per test; and raw peers that speak the message layout over TCP.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/message_bank.h"
#include "game/net/stream_framing.h"
#include "game/play/save/save_game.h"
#include "runtime/net/socket.h"
#include "tests/startup/installed_game.h"
#include "tests/startup/menu_script.h"

namespace net_e2e {

using namespace std::chrono_literals;
using startup_e2e::GameRun;
using startup_e2e::MenuScript;
using startup_e2e::RunningProgram;

// The skirmish maps in list order: Felsenring has start points for players 1 to 3.
inline constexpr int32_t kTwoPlayerMap = 1;    // Duenenpass
inline constexpr int32_t kThreePlayerMap = 2;  // Felsenring

// A port no one listens on now.
int32_t FreePort();
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

// What a player's program is started with.
struct PlayerRun {
    MenuScript Script{};
    std::vector<std::pair<int, std::string>> Gates{};  // flip and gate name
    // Clicks by menu state, one after the other: state, target and the gate that must be open, if any.
    struct StateClick {
        int32_t State;
        int32_t Target;
        std::string Gate{};
    };
    std::vector<StateClick> Clicks{};
    std::string GameEvents{};  // script lines by game frame ("g60 key 1 down")
    std::string SaveAt{};      // ZORVAK_SAVE_AT
    int ExitAfter = 8000;
};

// One player's program.
class Player {
  public:
    // name: Spielername; the configuration also gives the host's address on the loopback, the map and the
    // game speed.
    Player(std::string name, int32_t port, int32_t map = kTwoPlayerMap, int32_t speed = 4);

    startup_e2e::InstalledGame& Image() { return image_; }
    // A gate's file in the image copy's folder; Open creates it.
    std::string GatePath(std::string_view gate) const;
    void Open(std::string_view gate) const;
    void Start(const PlayerRun& run);
    RunningProgram& Program() { return *program_; }
    bool Running() { return program_ && program_->Running(); }

    // Whether a traced menu frame showed the state with all of the texts.
    bool Shows(int32_t state, const std::vector<std::string>& texts) const;
    bool WaitToShow(int32_t state, const std::vector<std::string>& texts,
                    std::chrono::milliseconds limit = 60s);
    bool TraceHas(std::string_view line) const;
    // Trace lines that begin so.
    int TraceCount(std::string_view prefix) const;
    // "SAVE/frameN.sav" once it is there and reads whole.
    std::optional<play::ParsedSaveGame> WaitForFrame(int32_t frame, std::chrono::milliseconds limit = 60s);
    std::optional<play::ParsedSaveGame> Frame(int32_t frame) const;
    std::string Output() const;
    // The trace and the output, for a failure's message.
    std::string Report() const;

  private:
    std::string name_;
    int32_t port_;
    startup_e2e::InstalledGame image_;
    std::unique_ptr<RunningProgram> program_;
};

// The menu scripts of the two sides, past the intro.
// The host: "Mehrspieler", "Spielleiter", "Neues Spiel", "Starten" into the lobby, then at the gate "clients"
// the lobby waits until the test opens it, and "Starten" starts the game. The gate's flip is returned.
MenuScript HostNewMap(int& gateFlip);
// The host's way into its lobby alone, for a start by state (1131 > 11311).
MenuScript HostLobbyOnly();
// The same for the first save of the load list.
MenuScript HostSave(int& gateFlip);
// A client: "Mehrspieler", "Mitspielen", the gate "server", then "Verbinden".
MenuScript JoinHost(int& gateFlip);
// Escape pressed in game frame f and released in the next, as script lines.
std::string EscapeAt(int32_t frame);

// A raw TCP peer that speaks the wire format: messages of 30000 bytes (or long ones), file transfers.
class RawPeer {
  public:
    // Connects to the host on the loopback.
    static std::optional<RawPeer> Connect(int32_t port);
    explicit RawPeer(rt::net::Socket socket) : socket_(std::move(socket)) {}

    // A message written with the writer, sent as the wire frames it.
    void Send(const std::function<void(net::MessageWriter&)>& write);
    void SendBytes(const std::vector<uint8_t>& bytes);
    // The messages and files that have come so far (reads what is waiting).
    void Pump();
    // Waits for a message of the kind; its bytes.
    std::optional<std::vector<uint8_t>> WaitFor(std::string_view kind, std::chrono::milliseconds limit = 30s);
    // Whether a file transfer has come whole.
    bool FileCame() const { return fileEnded_ > 0; }
    // Whether the other side has closed the connection.
    bool Closed();
    const rt::net::Socket& Socket() const { return socket_; }

  private:
    class Sink;
    rt::net::Socket socket_;
    net::InboundStream in_{true, 1u << 30};
    std::vector<std::vector<uint8_t>> messages_;
    int fileEnded_ = 0;
    bool closed_ = false;
};

}  // namespace net_e2e
