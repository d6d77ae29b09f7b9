// The start of a networked game on both sides, without sockets: the start positions of a ".kam" file, the
// host's server for a new map or a save, the host's start that sends "START" and hands the map over as a
// save game it then plays itself, and a client's start from the host's file or from its own save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/map_lists.h"
#include "game/net/message_bank.h"
#include "game/play/load/network_start.h"
#include "game/play/save/save_game.h"
#include "game/play/world/add_records.h"
#include "game/shell/front_end/menu_dispatch.h"
#include "game/shell/lobby/host_lobby.h"
#include "game/shell/lobby/lobby_states.h"
#include "game/shell/lobby/start_positions.h"
#include "game/testing/save_test_worlds.h"
#include "game/testing/startup_support.h"

namespace shell {
namespace {

// The maps of the installation image; Escape in the game's first frame leaves the game loop in its second.
class LobbyStart : public ::testing::Test {
  protected:
    void SetUp() override {
        startup_test::TraceInto(folder);
        game.MapLists = game::ListMaps();
        ASSERT_GE(game.MapLists.SkirmishMapCount, 1);
        game.Settings.SpielKarte = 1;
        game.MenuChoices.MultiplayerMode = 1;
        rec.Input =
            rt::Input(rt::InputScript({{.byGameFrame = true, .at = 1, .event = {.code = 1, .down = true}},
                                       {.byGameFrame = true, .at = 2, .event = {.code = 1, .down = false}}}));
    }
    int32_t Act(int32_t state) {
        game.FrontEnd.MenuState = state;
        RunMenuHandlers(game);
        return game.FrontEnd.MenuState;
    }
    net::Network& Net() { return *game.Network; }
    std::string MapName() const { return game.MapLists.MapNames[1]; }
    // A save holding a unit of each player 1 to 3.
    static std::string SaveWithUnits(int32_t localPlayer) {
        auto world = play::testing::SmallWorld();
        world->LocalPlayer = localPlayer;
        world->PlayerCount = 3;
        for (int32_t p = 1; p <= 3; ++p) {
            world->Units.Last();
            play::AddUnit(*world, {.Id = static_cast<float>(100000 + 10 * p + p),
                                   .Type = 2402,
                                   .Owner = p,
                                   .Hp = 10,
                                   .MaxHp = 10,
                                   .X = 5.5f,
                                   .Y = 5.5f + p});
        }
        return play::EncodeSaveGame(*world, {}).value();
    }

    startup_test::ProgramFolder folder{true};
    startup_test::RecordingGame rec;
    game::Game& game = rec.Game;
};

TEST_F(LobbyStart, AKamFileGivesItsStartPointsTheirPlayers) {
    folder.Write("KARTEN/" + MapName() + ".kam",
                 "  900   12   34    3    0\r\n"
                 " 2402   50   50    3    0\r\n"
                 "  900    7    8    7\r\n"
                 "  900 9999   -5    2\r\n"
                 "   900   1    1    4\r\n"
                 "  900");
    play::World& world = *game.World;
    world.Players[4].StartX = 44;
    ReadStartPositions(world, MapName());
    EXPECT_EQ(world.Players[3].StartX, 12);
    EXPECT_EQ(world.Players[3].StartY, 34);
    EXPECT_EQ(world.Players[2].StartX, 9999);
    EXPECT_EQ(world.Players[2].StartY, -5);
    EXPECT_EQ(world.Players[4].StartX, 44) << "not a start point line";
    EXPECT_EQ(world.Players[7].StartX, 0) << "no player 7";

    // A missing file reads as empty and is there afterwards, empty.
    ReadStartPositions(world, "Ohne");
    EXPECT_TRUE(folder.Exists("KARTEN/Ohne.kam"));
    EXPECT_EQ(folder.Read("KARTEN/Ohne.kam"), "");
    ReadStartPositions(world, "../Draussen");
    EXPECT_FALSE(folder.Exists("Draussen.kam"));
}

TEST_F(LobbyStart, StartingAMapOrLoadingASaveInMultiplayerModeCreatesTheServer) {
    folder.Write("KARTEN/" + MapName() + ".kam", "  900   12   34    3    0\r\n");
    EXPECT_EQ(Act(113), kServerStart);
    EXPECT_EQ(Net().NetCommand().load(), 1);
    EXPECT_EQ(Net().StartFromSave, 0);
    EXPECT_EQ(game.World->Players[3].StartX, 12);

    Net().NetCommand() = 0;
    folder.Write("SAVE/stand.sav", SaveWithUnits(1));
    game.Settings.savename = "stand";
    EXPECT_EQ(Act(539), kServerStart);
    EXPECT_EQ(Net().NetCommand().load(), 1);
    EXPECT_EQ(Net().StartFromSave, 1);
}

// The host sends "START", saves the loaded map as the start file, hands it over, plays it and deletes it.
TEST_F(LobbyStart, TheHostStartsANewMapAndPlaysTheFileItHandsOver) {
    Net().NetRole() = 1;
    Net().SetPlayerNames({"Anna"});
    EXPECT_EQ(Act(kHostStartsGame), kPauseMenu);
    EXPECT_EQ(net::MessageKind(Net().SendBank()), "START");
    EXPECT_EQ(game.World->LocalPlayer, 1);
    EXPECT_EQ(game.World->MapIndex, 1);
    EXPECT_FALSE(folder.Exists("SAVE/_MehrspielerNWI.sav"));
    const std::vector<std::string> trace = startup_test::TraceLines(folder);
    ASSERT_FALSE(trace.empty());
    EXPECT_TRUE(trace[0].starts_with("game\tSofortkampf/" + MapName() + "\t")) << trace[0];
    // Two frames were played, and nothing new was numbered yet.
    EXPECT_EQ(game.World->NextObjectId, 10001);
}

TEST_F(LobbyStart, TheHostStartsASaveOverTheMapAndTellsItsName) {
    folder.Write("SAVE/stand.sav", SaveWithUnits(1));
    game.Settings.savename = "stand";
    Net().NetRole() = 1;
    Net().StartFromSave = 1;
    EXPECT_EQ(Act(kHostStartsGame), kPauseMenu);
    net::MessageReader sent(Net().SendBank());
    EXPECT_EQ(sent.GetString(), "START_LADEN");
    EXPECT_EQ(sent.GetString(), "stand");
    EXPECT_EQ(game.World->MapWidth, 41) << "the save's world";
    EXPECT_EQ(game.World->Units.Count(), 3u);
    EXPECT_EQ(game.World->NextObjectId, 100021) << "above its own highest number, ending in its digit";
}

TEST_F(LobbyStart, AClientStartsFromTheHostsFileAsItsOwnPlayer) {
    folder.Write("SAVE/_MehrspielerNWI.sav", SaveWithUnits(1));
    Net().NetRole() = 2;
    Net().NetSendPending() = 1;
    Net().OwnPlayerNumber = 3;
    Net().StartViewX = -100;
    Net().StartViewY = 50;
    game.Settings.savename = "eigener";
    Net().NetReceiveFree() = 0;
    EXPECT_EQ(Act(kClientWaitsForStart), kPauseMenu);
    EXPECT_EQ(game.World->LocalPlayer, 3);
    EXPECT_EQ(game.World->NextObjectId, 100003);
    EXPECT_EQ(game.Camera.CameraX, -100);
    EXPECT_EQ(game.Camera.CameraY, 50);
    EXPECT_EQ(game.World->Units.Count(), 3u);
    EXPECT_EQ(game.Settings.savename, "eigener");
    EXPECT_FALSE(folder.Exists("SAVE/_MehrspielerNWI.sav"));
    EXPECT_EQ(Net().NetReceiveFree().load(), 1);

    // A file that does not load is gone, and the client waits on.
    folder.Write("SAVE/_MehrspielerNWI.sav", "kaputt");
    Net().NetReceiveFree() = 0;
    EXPECT_EQ(Act(kClientWaitsForStart), kClientWaitsForStart);
    EXPECT_FALSE(folder.Exists("SAVE/_MehrspielerNWI.sav"));
}

TEST_F(LobbyStart, AClientGoesOnWithItsOwnSaveOfTheNameTheHostSends) {
    folder.Write("SAVE/stand.sav", SaveWithUnits(3));
    Net().NetRole() = 2;
    Net().NetSendPending() = 1;
    net::MessageWriter w(Net().ReceiveBank());
    w.PutString("START_LADEN");
    w.PutString("stand");
    Net().NetReceiveFree() = 0;
    EXPECT_EQ(Act(kClientLobby), kPauseMenu);
    EXPECT_EQ(game.World->LocalPlayer, 3);
    EXPECT_EQ(game.World->NextObjectId, 100043);
    EXPECT_EQ(game.Settings.savename, "stand");
}

}  // namespace
}  // namespace shell
