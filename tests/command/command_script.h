// Commands given to the running game by script: the mouse moved to design points of the interface or to
// points of the map, clicks, double clicks and drags, written as the input hook's lines for chosen game
// frames; and the games that play them on small maps of plain earth with the suite's settings.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/game_runs.h"
#include "tests/game/screen_model.h"

namespace command_e2e {

using game_e2e::GameRun;
using game_e2e::InstalledGame;

using game_e2e::kScreen1024;
using game_e2e::kScreen800;
using game_e2e::ScreenName;
using game_e2e::ScreenSize;

// A point of the 1024 x 768 design space of the interface.
struct DesignPoint {
    int32_t X = 0, Y = 0;
};

// The middle of a build button whose top-left corner is at (x, y), of a stance button and of the sell
// button.
constexpr DesignPoint BuildButton(int32_t x, int32_t y) {
    return {x + 20, y + 20};
}
constexpr DesignPoint StanceButton(int32_t stance) {
    return {796 + 36 * stance + 16, 268 + 16};
}
inline constexpr DesignPoint kSellButton{964 + 16, 692 + 16};
// The construction vehicle's menu: the solar cell's button.
inline constexpr DesignPoint kSolarButton = BuildButton(847, 604);
// The barracks' menu: the infantry's button; the shipped tables give infantry 400 game seconds.
inline constexpr DesignPoint kInfantryButton = BuildButton(793, 344);
inline constexpr int32_t kInfantryTime = 400;
// The suite's game speed ("KF"): game seconds a frame.
inline constexpr int32_t kGameSpeed = 16;

// The view centres on the start, and on every screen the camera stays within its limits there. The cells
// from 9 to 23 each way are in view on every screen.
inline constexpr int32_t kStartX = 20;
inline constexpr int32_t kStartY = 16;
struct Camera {
    float X, Y;
};
Camera CameraOf(const ScreenSize& screen);

// The mouse from the screen's centre, where the map loader puts it, moved one pixel a mickey ("Maus = 10").
// Each action starts at the next free game frame and leaves one frame without a button after it, so that
// the click states of two actions never merge; a click waits until it can no longer complete a double
// click.
class MouseScript {
  public:
    // The camera is the offset of the map view that the game keeps while the script runs (zoom 1).
    MouseScript(const ScreenSize& screen, const Camera& camera);

    // The design point of a map point given in cells.
    DesignPoint OnMap(float cellX, float cellY) const;

    // Moves the cursor to the screen pixel whose design position is the point, or is nearest to it where
    // the screen's pixels skip design units; returns the design position the game will see.
    DesignPoint MoveTo(const DesignPoint& p);
    // A press seen by two frames, then the release; each returns the frame that sees the release (the
    // click's ClickState), and where the game sees the cursor.
    struct Done {
        int32_t Frame;
        DesignPoint At;
        int32_t Pressed = 0;  // the frame that sees the press
    };
    Done Click(const DesignPoint& p, int32_t heldFrames = 2);
    Done RightClick(const DesignPoint& p);
    // Two clicks, the second one at the second point when one is given; the frame is that of the second
    // release (a double click).
    Done DoubleClick(const DesignPoint& p, std::optional<DesignPoint> second = std::nullopt);
    // Pressed at from, moved to to while held, released there.
    Done Drag(const DesignPoint& from, const DesignPoint& to);
    // Lets frames pass; returns the last frame waited.
    int32_t Wait(int32_t frames);

    int32_t NextFrame() const { return next_; }
    DesignPoint Cursor() const;
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    void Line(int32_t frame, const std::string& event);
    void Button(int32_t frame, const char* button, const char* direction);
    Done Press(const DesignPoint& p, bool left, int32_t heldFrames);

    ScreenSize screen_;
    Camera camera_;
    int32_t pixelX_, pixelY_;
    int32_t next_ = 2;  // frame 1 shows the map untouched
    int32_t lastLeftRelease_ = -100;
    int32_t lastRightRelease_ = -100;
    std::vector<std::string> lines_;
};

inline constexpr int32_t kMapSide = 40;
// A map of plain earth (every vertex Erde), kMapSide cells a side, with the start of player 1 at kStartX,
// kStartY and player 2's far away; both human, with money, and player 1 with every research done when
// asked.
mapfile::MapFile PlainEarthMap(int32_t money, bool researched = false);
// Turns the cells of the rectangle into sand.
void PutSand(mapfile::MapFile& map, int32_t cellX, int32_t cellY, int32_t width, int32_t height);
void PutObject(mapfile::MapFile& map, int32_t item, int32_t cellX, int32_t cellY, int32_t player);

// The game of the map "Sofortkampf/NAME" (written into the image copy) with the suite's settings at the
// screen size: one pixel a mickey, game speed kGameSpeed, no day and night, storms, fog or computer player.
// The saves of the game frames are written, and screenshots of the flips. The game ends a while after the
// script's last frame and the last save.
GameRun PlayScript(const InstalledGame& game, std::string_view name, const mapfile::MapFile& map,
                   const ScreenSize& screen, const MouseScript& script, const std::vector<int32_t>& saves,
                   const std::vector<int32_t>& shots = {});

// The flip at which a game of the map with the suite's settings enters its game loop, from a short run.
int32_t GameEntry(const InstalledGame& game, std::string_view name, const mapfile::MapFile& map,
                  const ScreenSize& screen);

// The world of the map after `frames` frames of the same game without input: units that a map places
// drive from their cell's middle to its corner first, and have come to rest after some 40 frames.
std::unique_ptr<play::World> RestingWorld(const InstalledGame& game, std::string_view name,
                                          const mapfile::MapFile& map, const ScreenSize& screen,
                                          int32_t frames);
inline constexpr int32_t kRestFrames = 40;

// The flip whose picture shows what game frame `frame` drew, for a game entered at flip `entry`.
constexpr int32_t FlipShowing(int32_t entry, int32_t frame) {
    return entry + frame + 1;
}

// Saves of one game: each frame's save, loaded once.
class Saves {
  public:
    Saves(const InstalledGame& game, const std::vector<int32_t>& frames);
    // The save of the frame; fails the test when it is missing.
    const play::World& At(int32_t frame) const;
    // The view and the settings saved with it.
    const play::SaveGameValues& ValuesAt(int32_t frame) const;

  private:
    const play::ParsedSaveGame* Find(int32_t frame) const;

    std::vector<std::pair<int32_t, std::optional<play::ParsedSaveGame>>> saves_;
};

// Finders in a saved world.
const play::UnitRecord* FindUnit(const play::World& world, float id);
const play::BuildingRecord* FindBuilding(const play::World& world, int32_t id);
// The building whose top-left cell this is, or nothing.
const play::BuildingRecord* BuildingAt(const play::World& world, int32_t tileX, int32_t tileY);
// The same finders for objects that must be there: they fail the test when nothing is found and give an
// empty record instead.
const play::UnitRecord& ExistingUnit(const play::World& world, float id);
const play::BuildingRecord& ExistingBuilding(const play::World& world, int32_t id);
const play::BuildingRecord& ExistingBuildingAt(const play::World& world, int32_t tileX, int32_t tileY);
std::vector<const play::UnitRecord*> UnitsOfType(const play::World& world, int32_t type);
int32_t Money(const play::World& world, int32_t player);
int32_t LocalMoney(const play::World& world);

}  // namespace command_e2e
