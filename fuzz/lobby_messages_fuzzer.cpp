// The lobby's and the paused game's messages as a peer sends them, each read by the screen that takes it:
// the host's lobby, the client's lobby and the pause screen of a networked game. Whatever comes, the lists
// hold at most six players, a client's number is one of the client players, the message is marked handled,
// and a save name is taken only when it is a plain file name. "WEITER", which resumes the game, is left to
// the tests.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/temp_input.h"
#include "game/net/message_bank.h"
#include "game/shell/lobby/client_lobby.h"
#include "game/shell/lobby/host_lobby.h"
#include "game/shell/lobby/paused_messages.h"
#include "game/state/game.h"
#include "runtime/core/paths.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Check;

// A plain array, so the exit handler can still remove the folder after every destructor ran.
char programFolder[4096];

void RemoveProgramFolder() {
    std::error_code ignored;
    fs::remove_all(programFolder, ignored);
}

struct Setup {
    std::unique_ptr<game::Game> Game = std::make_unique<game::Game>();
    Setup() {
        const fs::path scratch = fuzz::WriteTempInput(reinterpret_cast<const uint8_t*>(""), 0);
        std::string pattern = (scratch.parent_path() / "zorvak-fuzz-lobby-XXXXXX").string();
        Check(pattern.size() < sizeof programFolder && mkdtemp(pattern.data()), "program folder made");
        pattern.copy(programFolder, pattern.size());
        std::atexit(RemoveProgramFolder);
        rt::SetProgramFolderForTests(pattern + "/");
        Game->World->MapWidth = 41;
        Game->World->MapHeight = 41;
        Game->World->LocalPlayer = 2;
        Game->World->PlayerCount = 2;
    }
    // The role, the screen and the message in the receive bank; the send bank free.
    net::Network& Arrives(int32_t role, int32_t state, std::span<const uint8_t> message) {
        net::Network& net = *Game->Network;
        net.NetRole() = role;
        net.NetSendPending() = 0;
        net.ReceiveBank().Fill(message);
        if (message.size() < net::kFrameBytes) net.ReceiveBank().SetLength(message.size());
        net.NetReceiveFree() = 0;
        Game->FrontEnd.MenuState = state;
        Game->Settings.savename = "vorher";
        Game->World->InfoMessages.Clear();
        return net;
    }
};

void CheckHandled(net::Network& net) {
    Check(net.NetReceiveFree().load() == 1, "the bank is released");
}

void CheckNames(net::Network& net) {
    Check(net.ClientCount() <= static_cast<size_t>(net::kMaxPlayers), "at most six names");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    game::Game& game = *setup.Game;
    const std::span<const uint8_t> message(data, size);

    net::Network& host = setup.Arrives(1, 1131, message);
    host.SetPlayerNames({"Anna", "Bert"});
    shell::HostLobbyScreen(game, 1131);
    CheckHandled(host);
    Check(host.ClientCount() == 2, "a host's lobby keeps its clients");
    Check(game.FrontEnd.MenuState == 1131, "the host's lobby stays");

    net::Network& client = setup.Arrives(2, 6221, message);
    client.OwnPlayerNumber = 0;
    shell::ClientLobbyScreen(game, 6221);
    CheckHandled(client);
    CheckNames(client);
    const int32_t own = client.OwnPlayerNumber;
    Check(own == 0 || (own >= 2 && own <= net::kMaxPlayers), "a client's number is a client player's");
    Check(game.FrontEnd.MenuState == 6221 || game.FrontEnd.MenuState == 62211, "the lobby or the wait");
    Check(game.Settings.savename == "vorher" || rt::IsPlainFileName(game.Settings.savename),
          "only a plain save name is taken");

    if (net::MessageKind(message) != "WEITER") {
        net::Network& paused = setup.Arrives(2, 5, message);
        shell::HandlePausedNetworkMessages(game);
        CheckHandled(paused);
        Check(game.Settings.savename == "vorher" || rt::IsPlainFileName(game.Settings.savename),
              "a paused game saves only under a plain name");
        Check(game.FrontEnd.MenuState == 5, "the pause screen stays");
    }
    // What a peer's "SAVE" wrote goes again, so no later input finds a save to start from.
    std::error_code ignored;
    fs::remove_all(fs::path(programFolder) / "SAVE", ignored);
    for (const fs::directory_entry& e : fs::directory_iterator(programFolder))
        Check(e.path().extension() != ".sav", "no save outside SAVE");
    return 0;
}
