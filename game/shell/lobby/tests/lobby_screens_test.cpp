// The multiplayer screens without sockets: the tests play the network workers' part on the flags and banks.
// Their items, the ways they open and close the server or the connection, the names the lobbies exchange,
// the host's "START" as a client reads it, and the messages a paused game takes from its peers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/message_bank.h"
#include "game/play/world/add_records.h"
#include "game/shell/lobby/lobby_states.h"
#include "game/shell/lobby/multiplayer_menu.h"
#include "game/shell/lobby/paused_messages.h"
#include "game/testing/pause_test_game.h"

namespace shell::testing {
namespace {

using K = MenuItemKind;
using net::MessageReader;
using net::MessageWriter;

constexpr const char* kBack =
    "Zur\xFC"
    "ck";

class Lobby : public PauseTestGame {
  protected:
    Lobby() {
        game.Settings.Spielername = "Gastgeber";
        game.Settings.IP_Adresse = "127.0.0.1";
    }
    net::Network& Net() { return *game.Network; }
    // A message in the receive bank, as the receive worker leaves it.
    void Arrives(const std::function<void(MessageWriter&)>& write) {
        MessageWriter w(Net().ReceiveBank());
        write(w);
        Net().NetReceiveFree() = 0;
    }
    // The names as the host's lobby shows its clients.
    void Clients(const std::vector<std::string>& names) { Net().SetPlayerNames(names); }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        Net().ClientNames(names);
        return names;
    }
    std::string SentKind() { return std::string(net::MessageKind(Net().SendBank())); }
};

TEST_F(Lobby, TheScreensShowTheirItemsInListOrder) {
    struct Case {
        const char* Name;
        int32_t State;
        int32_t Role;
        std::vector<std::string> Clients;
        std::vector<Item> Expected;
    } cases[] = {
        {"multiplayer menu",
         kMultiplayerMenu,
         0,
         {},
         {{K::Title, "Mehrspieler", 60, 60},
          {K::Button, "Spielleiter", 60, 180, 61},
          {K::Button, "Mitspielen", 60, 240, 62},
          {K::Button, kBack, 60, 660, 0}}},
        {"join",
         kJoinScreen,
         0,
         {},
         {{K::Title, "Mitspielen", 60, 60},
          {K::Label, "IP vom Server:", 60, 180},
          {K::TextField, "127.0.0.1", 60, 240, 621},
          {K::Button, "Verbinden", 720, 660, 622},
          {K::Button, kBack, 60, 660, 6}}},
        {"creating the server",
         kServerStart,
         0,
         {},
         {{K::Title, "Server wird erstellt ...", 60, 60}, {K::Button, "Abbrechen", 60, 660, 1}}},
        {"no server",
         kServerStart,
         -1,
         {},
         {{K::Title, "Server wird erstellt ...", 60, 60},
          {K::Label, " Server konnte nicht erstellt", 60, 180},
          {K::Label, " werden, bitte 'Abbrechen' klicken.", 60, 240},
          {K::Button, "Abbrechen", 60, 660, 1}}},
        {"connecting",
         kConnecting,
         0,
         {},
         {{K::Title, "Server wird gesucht ...", 60, 60}, {K::Button, "Abbrechen", 60, 660, 62}}},
        {"no host",
         kConnecting,
         -2,
         {},
         {{K::Title, "Server wird gesucht ...", 60, 60},
          {K::Label, " Server konnte nicht gefunden", 60, 180},
          {K::Label, " werden, bitte 'Abbrechen' klicken.", 60, 240},
          {K::Button, "Abbrechen", 60, 660, 62}}},
        {"host lobby with two clients",
         kHostLobby,
         1,
         {"Anna", "Bert"},
         {{K::Title, "Auf Mitspieler warten ...", 60, 60},
          {K::Label, " Gastgeber", 60, 180},
          {K::Label, " Anna", 60, 240},
          {K::Label, " Bert", 60, 300},
          {K::Button, kBack, 60, 660, 1},
          {K::Button, "Starten", 720, 660, 11311}}},
        {"client lobby with three names",
         kClientLobby,
         2,
         {"Gastgeber", "Anna", "Bert"},
         {{K::Title, "Auf Mitspieler warten ...", 60, 60},
          {K::Label, " Gastgeber", 60, 180},
          {K::Label, " Anna", 60, 240},
          {K::Label, " Bert", 60, 300},
          {K::Button, kBack, 60, 660, 62}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Net().NetRole() = c.Role;
        Net().NetSendPending() = 1;  // nothing to send now
        Net().NetReceiveFree() = 1;  // nothing received
        Clients(c.Clients);
        Handle(c.State);
        EXPECT_EQ(game.FrontEnd.MenuState, c.State);
        EXPECT_EQ(Items(), c.Expected);
    }
}

TEST_F(Lobby, TheClientsWaitForTheStartFileUnderTheLobbysItems) {
    Net().NetRole() = 2;
    Net().NetSendPending() = 1;
    Net().NetReceiveFree() = 1;
    Clients({"Gastgeber", "Anna"});
    Handle(kClientLobby);
    const std::vector<Item> lobby = Items();
    Handle(kClientWaitsForStart);
    EXPECT_EQ(Items(), lobby);
    EXPECT_EQ(game.FrontEnd.MenuState, kClientWaitsForStart);
}

TEST_F(Lobby, HostingOrJoiningGoesOnAndTheSinglePlayerMenuOrTheJoinScreenCloseIt) {
    Handle(kMultiplayerMenu);
    EXPECT_EQ(game.MenuChoices.MultiplayerMode, 1);
    Handle(kHostChoice);
    EXPECT_EQ(game.FrontEnd.MenuState, kSinglePlayerMenu);

    Handle(kEditHostAddress);
    EXPECT_EQ(game.FrontEnd.MenuState, kJoinScreen);
    EXPECT_EQ(game.InputState.TextEntry.TextInputActive, 1);
    EXPECT_EQ(game.InputState.TextEntry.EditText, "127.0.0.1");
    Handle(kConnect);
    EXPECT_EQ(game.FrontEnd.MenuState, kConnecting);
    EXPECT_EQ(Net().NetCommand().load(), 2);

    struct Case {
        int32_t Role, Command, RoleAfter;
    } cases[] = {{1, -1, 1}, {2, -2, 2}, {-1, 0, 0}, {-2, 0, 0}, {0, 0, 0}};
    for (int32_t screen : {kJoinScreen, kSinglePlayerMenu}) {
        for (const Case& c : cases) {
            Net().NetRole() = c.Role;
            Net().NetCommand() = 0;
            Clients({"Anna"});
            Handle(screen);
            EXPECT_EQ(Net().NetCommand().load(), c.Command) << screen << " " << c.Role;
            EXPECT_EQ(Net().Role(), c.RoleAfter) << screen << " " << c.Role;
            EXPECT_TRUE(Names().empty());
        }
    }
}

TEST_F(Lobby, TheWaitingScreensGoOnOnceTheRoleIsThereInTheSameFrame) {
    Net().NetRole() = 1;
    Net().NetSendPending() = 1;
    Net().NetReceiveFree() = 1;
    Handle(kServerStart);
    EXPECT_EQ(game.FrontEnd.MenuState, kHostLobby);
    EXPECT_EQ(Texts().front(), "Auf Mitspieler warten ...") << "the lobby's own items already";
    Net().NetRole() = 2;
    Handle(kConnecting);
    EXPECT_EQ(game.FrontEnd.MenuState, kClientLobby);
    EXPECT_EQ(Texts().front(), "Auf Mitspieler warten ...");
}

TEST_F(Lobby, TheHostRenamesTheClientAPlayerMessageNamesAndSendsTheList) {
    Net().NetRole() = 1;
    Clients({"Unbekannt", "Unbekannt"});
    struct Case {
        int32_t Number;
        std::vector<std::string> After;
    } cases[] = {{3, {"Unbekannt", "Carla"}}, {2, {"Carla", "Carla"}}, {0, {"Carla", "Carla"}},
                 {1, {"Carla", "Carla"}},     {4, {"Carla", "Carla"}}, {-7, {"Carla", "Carla"}}};
    for (const Case& c : cases) {
        Arrives([&](MessageWriter& w) {
            w.PutString("PLAYER");
            w.PutLong(c.Number);
            w.PutString("Carla");
        });
        Net().NetSendPending() = 1;
        Handle(kHostLobby);
        EXPECT_EQ(Names(), c.After) << c.Number;
        EXPECT_EQ(net::MessageKind(Net().ReceiveBank()), "LEER");
        EXPECT_EQ(Net().NetReceiveFree().load(), 1);
    }
    Arrives([](MessageWriter& w) { w.PutString("DATEN"); });
    Handle(kHostLobby);
    EXPECT_EQ(net::MessageKind(Net().ReceiveBank()), "LEER") << "whatever the kind";

    Net().NetSendPending() = 0;
    Net().NetReceiveFree() = 1;
    Handle(kHostLobby);
    EXPECT_EQ(Net().NetSendPending().load(), 1);
    MessageReader r(Net().SendBank());
    EXPECT_EQ(r.GetString(), "PLAYER");
    EXPECT_EQ(r.GetLong(), 3);
    EXPECT_EQ(r.GetString(), "Gastgeber");
    EXPECT_EQ(r.GetString(), "Carla");
    EXPECT_EQ(r.GetString(), "Carla");
}

// The host's list as a client reads it, with the trailer behind it.
void HostList(MessageWriter& w, int32_t count, const std::vector<std::string>& names, int32_t player) {
    w.PutString("PLAYER");
    w.PutLong(count);
    for (const std::string& n : names) w.PutString(n);
    w.PutLong(player);
    w.PutLong(100);
    w.PutLong(200);
}

TEST_F(Lobby, AClientTakesTheNamesAndItsNumberFromTheHostAndSendsItsOwn) {
    Net().NetRole() = 2;
    Net().NetSendPending() = 1;
    Arrives([](MessageWriter& w) { HostList(w, 2, {"Gastgeber", "Anna"}, 2); });
    Handle(kClientLobby);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Gastgeber", "Anna"}));
    EXPECT_EQ(Net().OwnPlayerNumber, 2);
    EXPECT_EQ(net::MessageKind(Net().ReceiveBank()), "LEER");
    for (int32_t count : {0, 7, -1}) {
        Arrives([&](MessageWriter& w) { HostList(w, count, {"X", "Y", "Z", "V", "W", "U", "T"}, 5); });
        Handle(kClientLobby);
        EXPECT_EQ(Names(), (std::vector<std::string>{"Gastgeber", "Anna"})) << count;
        EXPECT_EQ(Net().OwnPlayerNumber, 2) << count;
    }
    Arrives([](MessageWriter& w) { HostList(w, 3, {"Gastgeber", "Anna", "Bert"}, 9); });
    Handle(kClientLobby);
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_EQ(Net().OwnPlayerNumber, 2) << "no player 9";

    game.Settings.Spielername = "Anna";
    Net().NetSendPending() = 0;
    Net().NetReceiveFree() = 1;
    Handle(kClientLobby);
    MessageReader r(Net().SendBank());
    EXPECT_EQ(r.GetString(), "PLAYER");
    EXPECT_EQ(r.GetLong(), 2);
    EXPECT_EQ(r.GetString(), "Anna");
}

TEST_F(Lobby, AClientReadsItsNumberAndViewFromStartAndWaitsForTheFile) {
    Net().NetRole() = 2;
    Net().NetSendPending() = 1;
    for (int32_t player : {1, 7, 0}) {
        Arrives([&](MessageWriter& w) {
            w.PutString("START");
            w.PutLong(player);
            w.PutLong(1);
            w.PutLong(2);
        });
        Handle(kClientLobby);
        EXPECT_EQ(game.FrontEnd.MenuState, kClientLobby) << "no client player " << player;
    }
    Arrives([](MessageWriter& w) {
        w.PutString("START");
        w.PutLong(3);
        w.PutLong(-150);
        w.PutLong(260);
    });
    Handle(kClientLobby);
    EXPECT_EQ(game.FrontEnd.MenuState, kClientWaitsForStart);
    EXPECT_EQ(Net().OwnPlayerNumber, 3);
    EXPECT_EQ(Net().StartViewX, -150);
    EXPECT_EQ(Net().StartViewY, 260);
    EXPECT_EQ(net::MessageKind(Net().ReceiveBank()), "LEER");

    // The further "START"s pass as the file is looked for.
    Arrives([](MessageWriter& w) { w.PutString("START"); });
    Handle(kClientWaitsForStart);
    EXPECT_EQ(Net().NetReceiveFree().load(), 1);
    EXPECT_EQ(game.FrontEnd.MenuState, kClientWaitsForStart);
}

TEST_F(Lobby, StartLadenWithANameThatIsNoPlainFileOrNoSaveLeavesTheClientInTheLobby) {
    Net().NetRole() = 2;
    Net().NetSendPending() = 1;
    game.Settings.savename = "vorher";
    dir.Write("geheim.sav", "x");
    for (const char* name : {"../geheim", "", "fehlt", "a\\b"}) {
        const int32_t flips = rt::harness::FlipsDone();
        Arrives([&](MessageWriter& w) {
            w.PutString("START_LADEN");
            w.PutString(name);
        });
        Handle(kClientLobby);
        EXPECT_EQ(game.FrontEnd.MenuState, kClientLobby) << name;
        EXPECT_EQ(rt::harness::FlipsDone(), flips) << "no game ran";
        EXPECT_EQ(net::MessageKind(Net().ReceiveBank()), "LEER");
    }
    EXPECT_EQ(game.Settings.savename, "fehlt") << "only a plain name is taken";
}

TEST_F(Lobby, APausedGameSavesUnderThePeersNameAndTellsTheTicker) {
    Net().NetRole() = 2;
    game.Settings.savename = "vorher";
    Arrives([](MessageWriter& w) {
        w.PutString("SAVE");
        w.PutString("gemeinsam");
    });
    game.FrontEnd.MenuState = 52;
    HandlePausedNetworkMessages(game);
    EXPECT_TRUE(SaveExists("gemeinsam.sav"));
    EXPECT_EQ(game.Settings.savename, "gemeinsam");
    EXPECT_EQ(InfoLines(),
              (std::vector<std::string>{"INFO: Spielstand wurde gespeichert.", "      \"gemeinsam\""}));
    EXPECT_EQ(Net().NetReceiveFree().load(), 1);
    EXPECT_EQ(net::MessageKind(Net().ReceiveBank()), "LEER");

    for (const char* name : {"../draussen", "SAVE/x", ""}) {
        Arrives([&](MessageWriter& w) {
            w.PutString("SAVE");
            w.PutString(name);
        });
        HandlePausedNetworkMessages(game);
        EXPECT_EQ(Net().NetReceiveFree().load(), 1) << name;
    }
    EXPECT_EQ(game.Settings.savename, "gemeinsam");
    EXPECT_FALSE(std::filesystem::exists(dir / "draussen.sav"));
    EXPECT_EQ(InfoLines().size(), 2u);
}

TEST_F(Lobby, OnlyAPausedNetworkedGameTakesItsPeersMessages) {
    struct Case {
        int32_t Role, State;
        bool Taken;
    } cases[] = {{2, 5, true},  {1, 5291, true},  {2, 562, true},    {0, 5, false},
                 {2, 0, false}, {2, 1131, false}, {2, 62211, false}, {-2, 52, true}};
    for (const Case& c : cases) {
        Net().NetRole() = c.Role;
        game.FrontEnd.MenuState = c.State;
        Arrives([](MessageWriter& w) { w.PutString("PAUSE"); });
        HandlePausedNetworkMessages(game);
        EXPECT_EQ(Net().NetReceiveFree().load(), c.Taken ? 1 : 0) << c.Role << " " << c.State;
        EXPECT_EQ(net::MessageKind(Net().ReceiveBank()), "PAUSE") << "ignored, not marked";
    }
}

TEST_F(Lobby, APeersWeiterResumesThePausedGame) {
    Net().NetRole() = 1;
    Net().NetSendPending() = 1;
    game.FrontEnd.MenuState = 5;
    Arrives([](MessageWriter& w) { w.PutString("WEITER"); });
    ScriptEscape();
    const int32_t flips = rt::harness::FlipsDone();
    HandlePausedNetworkMessages(game);
    EXPECT_GT(rt::harness::FlipsDone(), flips + 10) << "the game ran";
    EXPECT_EQ(game.FrontEnd.MenuState, 5) << "back where it was";
    EXPECT_EQ(net::MessageKind(Net().ReceiveBank()), "LEER");
}

TEST_F(Lobby, ThePauseScreensSendWeiterAndSaveOnlyInANetworkedGame) {
    Net().NetRole() = 2;
    SendResume(game);
    EXPECT_EQ(SentKind(), "WEITER");
    EXPECT_EQ(Net().NetSendPending().load(), 1);
    Net().NetSendPending() = 0;
    SendSaved(game, "stand");
    MessageReader r(Net().SendBank());
    EXPECT_EQ(r.GetString(), "SAVE");
    EXPECT_EQ(r.GetString(), "stand");

    Net().NetRole() = 0;
    Net().NetSendPending() = 0;
    SendResume(game);
    EXPECT_EQ(Net().NetSendPending().load(), 0);
    SendSaved(game, "stand");
    EXPECT_EQ(Net().NetSendPending().load(), 0);
}

}  // namespace
}  // namespace shell::testing
