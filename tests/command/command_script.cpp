#include "tests/command/command_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/numbers.h"

namespace command_e2e {
namespace {

constexpr float kCellPixels = 32;
constexpr int32_t kPressedFrames = 2;  // a press seen by one frame only is no click
// A release fewer frames after the last one of its button completes a double click.
constexpr int32_t kDoubleClickFrames = 10;
constexpr int32_t kFarStart = 36;
constexpr int32_t kErde = 1;
constexpr int32_t kSand = 2;
// Flips from the program's start to the game's first frame, and some to spare, after the last frame.
constexpr int32_t kFlipsBeyondFrames = 200;

// The design position the game gives a cursor pixel.
int32_t DesignOf(int32_t pixel, float scale) {
    return rt::Round(static_cast<float>(pixel) / scale);
}

// The pixel whose design position is the design unit, or the nearest one.
int32_t PixelFor(int32_t design, float scale, int32_t limit) {
    const int32_t guess = rt::Round(static_cast<float>(design) * scale);
    int32_t best = guess;
    for (int32_t p = guess - 2; p <= guess + 2; ++p) {
        if (p < 0 || p > limit) continue;
        if (std::abs(DesignOf(p, scale) - design) < std::abs(DesignOf(best, scale) - design)) best = p;
    }
    return std::clamp(best, 0, limit);
}

std::string Joined(const std::vector<int32_t>& numbers) {
    std::string text;
    for (int32_t n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

}  // namespace

MouseScript::MouseScript(const ScreenSize& screen, const Camera& camera)
    : screen_(screen), camera_(camera), pixelX_(screen.Width / 2), pixelY_(screen.Height / 2) {}

DesignPoint MouseScript::OnMap(float cellX, float cellY) const {
    return {rt::Round(cellX * kCellPixels + camera_.X), rt::Round(cellY * kCellPixels + camera_.Y)};
}

DesignPoint MouseScript::Cursor() const {
    return {DesignOf(pixelX_, screen_.Scale()), DesignOf(pixelY_, screen_.Scale())};
}

void MouseScript::Line(int32_t frame, const std::string& event) {
    lines_.push_back("g" + std::to_string(frame) + " " + event);
}

void MouseScript::Button(int32_t frame, const char* button, const char* direction) {
    Line(frame, std::string("button ") + button + " " + direction);
}

DesignPoint MouseScript::MoveTo(const DesignPoint& p) {
    const int32_t x = PixelFor(p.X, screen_.Scale(), screen_.Width);
    const int32_t y = PixelFor(p.Y, screen_.Scale(), screen_.Height);
    if (x != pixelX_ || y != pixelY_)
        Line(next_, "mouse " + std::to_string(x - pixelX_) + " " + std::to_string(y - pixelY_));
    pixelX_ = x;
    pixelY_ = y;
    next_ += 1;
    return Cursor();
}

MouseScript::Done MouseScript::Press(const DesignPoint& p, bool left, int32_t heldFrames) {
    const DesignPoint at = MoveTo(p);
    int32_t& last = left ? lastLeftRelease_ : lastRightRelease_;
    const int32_t pressed = std::max(next_, last + kDoubleClickFrames - heldFrames);
    const char* button = left ? "left" : "right";
    Button(pressed, button, "down");
    const int32_t release = pressed + heldFrames;
    Button(release, button, "up");
    last = release;
    next_ = release + 2;
    return {release, at, pressed};
}

MouseScript::Done MouseScript::Click(const DesignPoint& p, int32_t heldFrames) {
    return Press(p, true, heldFrames);
}

MouseScript::Done MouseScript::RightClick(const DesignPoint& p) {
    return Press(p, false, kPressedFrames);
}

MouseScript::Done MouseScript::DoubleClick(const DesignPoint& p, std::optional<DesignPoint> second) {
    const Done first = Press(p, true, kPressedFrames);
    // The frame between the two clicks sees no button; the cursor may move in it.
    next_ = first.Frame + 1;
    const DesignPoint at = MoveTo(second.value_or(p));
    const int32_t pressed = next_;
    Button(pressed, "left", "down");
    const int32_t release = pressed + kPressedFrames;
    Button(release, "left", "up");
    lastLeftRelease_ = release;
    next_ = release + 2;
    return {release, at, pressed};
}

MouseScript::Done MouseScript::Drag(const DesignPoint& from, const DesignPoint& to) {
    MoveTo(from);
    const int32_t pressed = std::max(next_, lastLeftRelease_ + kDoubleClickFrames - 2);
    Button(pressed, "left", "down");
    next_ = pressed + 1;
    const DesignPoint at = MoveTo(to);
    const int32_t release = next_;
    Button(release, "left", "up");
    lastLeftRelease_ = release;
    next_ = release + 2;
    return {release, at, pressed};
}

int32_t MouseScript::Wait(int32_t frames) {
    next_ += frames;
    return next_ - 1;
}

Camera CameraOf(const ScreenSize& screen) {
    return {static_cast<float>(-kStartX * 32 + screen.Width / 2),
            static_cast<float>(-kStartY * 32 + screen.Height / 2)};
}

mapfile::MapFile PlainEarthMap(int32_t money, bool researched) {
    mapfile::MapFile map = mapfile::NewMap(kMapSide, kMapSide);
    std::fill(map.Ground.begin(), map.Ground.end(), static_cast<char>('0' + kErde));
    map.TaskText = {"Befehle"};
    map.BackgroundText = {""};
    map.Objects = {{"900", std::to_string(kStartX), std::to_string(kStartY), "1", ""},
                   {"900", std::to_string(kFarStart), std::to_string(kFarStart), "2", ""}};
    for (int32_t player = 1; player <= 2; ++player) {
        map.Script.push_back("[player]" + std::to_string(player));
        map.Script.push_back(" [option]");
        map.Script.push_back("  [ki]0");
        map.Script.push_back("  [kapital]" + std::to_string(money));
        if (researched && player == 1) map.Script.push_back("  [tech]");
        map.Script.push_back(" [/option]");
        map.Script.push_back("[/player]");
    }
    return map;
}

void PutSand(mapfile::MapFile& map, int32_t cellX, int32_t cellY, int32_t width, int32_t height) {
    // Cell (x, y) of the game has the file's vertices x - 1 and x, y - 1 and y at its corners.
    for (int32_t x = cellX - 1; x < cellX + width; ++x)
        for (int32_t y = cellY - 1; y < cellY + height; ++y) mapfile::SetGroundCode(map, x, y, kSand);
}

void PutObject(mapfile::MapFile& map, int32_t item, int32_t cellX, int32_t cellY, int32_t player) {
    map.Objects.push_back(
        {std::to_string(item), std::to_string(cellX), std::to_string(cellY), std::to_string(player), ""});
}

GameRun PlayScript(const InstalledGame& game, std::string_view name, const mapfile::MapFile& map,
                   const ScreenSize& screen, const MouseScript& script, const std::vector<int32_t>& saves,
                   const std::vector<int32_t>& shots) {
    const std::string kind = "Sofortkampf/" + std::string(name);
    game_e2e::WriteMapFile(game, kind, map);
    game_e2e::WriteConfiguration(
        game, {"[ Steuerung ]", "Maus = 10", "[ Spiel ]", "KF = " + std::to_string(kGameSpeed),
               "TagNacht = -1", "F9_Sturm = 0", "[ Grafik ]", "Auf = " + std::to_string(screen.Auf),
               "[ Allgemein ]", "F9_DUNKEL = -1", "F9_Computer = -1", "TECH_STUFE = 1"});
    int32_t last = script.NextFrame();
    for (int32_t frame : saves) last = std::max(last, frame);
    std::vector<std::string> environment = {game_e2e::InputFile(game, script.Lines()),
                                            "ZORVAK_SAVE_AT=" + Joined(saves)};
    int32_t flips = last + kFlipsBeyondFrames;
    if (!shots.empty()) {
        environment.push_back("ZORVAK_SHOT_AT=" + Joined(shots));
        flips = std::max(flips, *std::max_element(shots.begin(), shots.end()) + 2);
    }
    return game_e2e::PlayMap(game, kind, flips, environment);
}

int32_t GameEntry(const InstalledGame& game, std::string_view name, const mapfile::MapFile& map,
                  const ScreenSize& screen) {
    const GameRun run = PlayScript(game, name, map, screen, MouseScript(screen, CameraOf(screen)), {1});
    const int32_t entry = game_e2e::GameEntryFlip(run, "Sofortkampf/" + std::string(name));
    EXPECT_GT(entry, 0) << run.output;
    return entry;
}

std::unique_ptr<play::World> RestingWorld(const InstalledGame& game, std::string_view name,
                                          const mapfile::MapFile& map, const ScreenSize& screen,
                                          int32_t frames) {
    const GameRun run = PlayScript(game, name, map, screen, MouseScript(screen, CameraOf(screen)), {frames});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::optional<play::ParsedSaveGame> save = game_e2e::FrameSave(game, frames);
    EXPECT_TRUE(save) << "no save of frame " << frames;
    return save ? std::move(save->Game) : std::make_unique<play::World>();
}

Saves::Saves(const InstalledGame& game, const std::vector<int32_t>& frames) {
    for (int32_t frame : frames) saves_.emplace_back(frame, game_e2e::FrameSave(game, frame));
}

const play::ParsedSaveGame* Saves::Find(int32_t frame) const {
    for (const auto& [f, save] : saves_)
        if (f == frame && save) return &*save;
    ADD_FAILURE() << "no save of frame " << frame;
    return nullptr;
}

const play::World& Saves::At(int32_t frame) const {
    static const play::World empty;
    const play::ParsedSaveGame* save = Find(frame);
    return save != nullptr ? *save->Game : empty;
}

const play::SaveGameValues& Saves::ValuesAt(int32_t frame) const {
    static const play::SaveGameValues none;
    const play::ParsedSaveGame* save = Find(frame);
    return save != nullptr ? save->Values : none;
}

const play::UnitRecord* FindUnit(const play::World& world, float id) {
    const play::UnitRecord* found = nullptr;
    world.Units.ForEachConst([&](const play::UnitRecord& u) {
        if (u.Id == id) found = &u;
    });
    return found;
}

const play::BuildingRecord* FindBuilding(const play::World& world, int32_t id) {
    const play::BuildingRecord* found = nullptr;
    world.Buildings.ForEachConst([&](const play::BuildingRecord& b) {
        if (b.Id == id) found = &b;
    });
    return found;
}

const play::BuildingRecord* BuildingAt(const play::World& world, int32_t tileX, int32_t tileY) {
    const play::BuildingRecord* found = nullptr;
    world.Buildings.ForEachConst([&](const play::BuildingRecord& b) {
        if (b.TileX == static_cast<float>(tileX) && b.TileY == static_cast<float>(tileY)) found = &b;
    });
    return found;
}

const play::UnitRecord& ExistingUnit(const play::World& world, float id) {
    static const play::UnitRecord none;
    const play::UnitRecord* found = FindUnit(world, id);
    if (found == nullptr) ADD_FAILURE() << "no unit " << id;
    return found != nullptr ? *found : none;
}

const play::BuildingRecord& ExistingBuilding(const play::World& world, int32_t id) {
    static const play::BuildingRecord none;
    const play::BuildingRecord* found = FindBuilding(world, id);
    if (found == nullptr) ADD_FAILURE() << "no building " << id;
    return found != nullptr ? *found : none;
}

const play::BuildingRecord& ExistingBuildingAt(const play::World& world, int32_t tileX, int32_t tileY) {
    static const play::BuildingRecord none;
    const play::BuildingRecord* found = BuildingAt(world, tileX, tileY);
    if (found == nullptr) ADD_FAILURE() << "no building at " << tileX << "," << tileY;
    return found != nullptr ? *found : none;
}

std::vector<const play::UnitRecord*> UnitsOfType(const play::World& world, int32_t type) {
    std::vector<const play::UnitRecord*> units;
    world.Units.ForEachConst([&](const play::UnitRecord& u) {
        if (u.Type == static_cast<float>(type)) units.push_back(&u);
    });
    return units;
}

int32_t Money(const play::World& world, int32_t player) {
    return world.Players[static_cast<size_t>(player)].Money;
}

int32_t LocalMoney(const play::World& world) {
    return Money(world, world.LocalPlayer);
}

}  // namespace command_e2e
