// Saving and loading the running game: the view and the settings travel with the world, a load puts the
// saved game back in play, and a failed load leaves the game as it was.
#include "game/play/load/game_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/play/save/save_game.h"
#include "game/testing/map_test_game.h"
#include "game/testing/save_test_worlds.h"
#include "runtime/media/recording_sound.h"

namespace play {
namespace {

class GameSave : public testing::MapTestGame {
  protected:
    GameSave() {
        game.Sound = &sound;
        dir.MakeFolder("SAVE");
        game.World = testing::RichWorld();
        game.Camera = {-123.5f, 250.25f};
        game.Settings.F9_Sturm = 2;
        game.Settings.Schwierigkeitsgrad = 3;
        game.Settings.TagNacht = -1;
    }
    bool MusicStopped() const {
        const auto& calls = sound.Calls();
        return std::find(calls.begin(), calls.end(), "Stop 5002") != calls.end();
    }

    rt::RecordingSound sound;
};

TEST_F(GameSave, TheSaveHoldsTheWorldTheViewAndTheThreeSettings) {
    ASSERT_TRUE(SaveGame(game, "reich"));
    EXPECT_EQ(dir.Read("SAVE/reich.sav"), EncodeSaveGame(*testing::RichWorld(), testing::RichValues()));
}

TEST_F(GameSave, ALoadedGameIsInPlayAndSavesAsTheFileItCameFrom) {
    // Every load starts fresh storms, so only a game without storms saves as it was loaded.
    game.Settings.F9_Sturm = 0;
    game.World->Sandstorms.Clear();
    ASSERT_TRUE(SaveGame(game, "reich"));
    game.World = testing::SmallWorld();
    game.Camera = {0.0f, 0.0f};
    game.Settings = {};
    game.Cursor = {1, 2, 3, 4};

    ASSERT_TRUE(LoadGame(game, "reich"));
    EXPECT_EQ(game.World->MapWidth, 51);
    EXPECT_FLOAT_EQ(game.Camera.CameraX, -124.0f) << "the view is stored in whole pixels";
    EXPECT_FLOAT_EQ(game.Camera.CameraY, 250.0f);
    EXPECT_EQ(game.Settings.F9_Sturm, 0);
    EXPECT_EQ(game.Settings.Schwierigkeitsgrad, 3);
    EXPECT_EQ(game.Settings.TagNacht, -1);
    EXPECT_EQ(game.Cursor.CursorPixelX, 512);
    EXPECT_EQ(game.Cursor.MouseY, 384);
    EXPECT_TRUE(MusicStopped());
    EXPECT_GT(game.World->FloorPlates.Count(), 0u) << "the terrain layer is rebuilt";

    ASSERT_TRUE(SaveGame(game, "wieder"));
    EXPECT_EQ(dir.Read("SAVE/wieder.sav"), dir.Read("SAVE/reich.sav"));
}

TEST_F(GameSave, AFailedLoadChangesNothingButTheCursor) {
    dir.Write("SAVE/kaputt.sav", "kein Spielstand");
    dir.MakeFolder("SAVE/ordner.sav");
    dir.Write("draussen.sav", EncodeSaveGame(*testing::SmallWorld(), {}).value());
    const std::string before = EncodeSaveGame(*game.World, testing::RichValues()).value();
    for (const char* name : {"fehlt", "kaputt", "ordner", "../draussen"}) {
        SCOPED_TRACE(name);
        game.Cursor = {1, 2, 3, 4};
        EXPECT_FALSE(LoadGame(game, name));
        EXPECT_EQ(game.Cursor.CursorPixelX, 512);
        EXPECT_EQ(
            EncodeSaveGame(*game.World, {game.Camera.CameraX, game.Camera.CameraY, game.Settings.F9_Sturm,
                                         game.Settings.Schwierigkeitsgrad, game.Settings.TagNacht}),
            before);
        EXPECT_FALSE(MusicStopped());
    }
}

}  // namespace
}  // namespace play
