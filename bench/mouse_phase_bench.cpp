// The mouse phase on the largest map with 1000 units and 200 buildings, 300 of the units selected: a frame
// with the mouse resting, one with a drag held over the view, one while a building is being placed; and the
// right-click order of 300 selected units among 2000, which tests every unit and building for each of them.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "game/play/interface/mouse/mouse_phase.h"
#include "game/play/interface/mouse/orders.h"
#include "game/play/world/add_records.h"
#include "game/session/session.h"
#include "runtime/media/input.h"

namespace {

constexpr int32_t kMapSide = 160;
constexpr int32_t kSelected = 300;
constexpr int32_t kBuildings = 200;
constexpr float kTank = 2402;
constexpr int32_t kSolarCell = 1100;

void NoZoom(game::Session&) {}

struct BenchGame {
    explicit BenchGame(int32_t units) {
        game.Input = &input;
        game.Settings.Effekt_Sprache = 0;
        play::World& w = *game.World;
        w.MapWidth = w.MapHeight = kMapSide + 1;
        w.LocalPlayer = 1;
        w.Players[1].Money = 1000000;
        w.PictureSizes.Set(static_cast<int32_t>(kTank), 64, 64);
        w.PictureSizes.Set(kSolarCell, 128, 128);
        for (int32_t x = 1; x < kMapSide; ++x)
            for (int32_t y = 1; y < kMapSide; ++y)
                play::AddFloorPlate(w, x * 1000 + y, 4121 + (x + y) % 4, x, y);
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> cell(2, kMapSide - 2);
        for (int32_t i = 0; i < units; ++i) {
            const float x = cell(rng), y = cell(rng);
            play::AddUnit(w, {.Id = static_cast<float>(100010 + 10 * i),
                              .Type = kTank,
                              .Class = 4,
                              .Owner = 1 + i % 2,
                              .Hp = 100,
                              .MaxHp = 100,
                              .X = x,
                              .Y = y,
                              .TargetId = -1,
                              .DestX = x,
                              .DestY = y,
                              .Selection = i < 2 * kSelected && i % 2 == 0 ? 2.0f : 0.0f,
                              .WaypointX = x,
                              .WaypointY = y,
                              .PlayerOrder = -1,
                              .Group = -1});
        }
        for (int32_t i = 0; i < kBuildings; ++i)
            play::AddBuilding(w, {.Id = 500010 + 10 * i,
                                  .Type = kSolarCell,
                                  .Owner = 1 + i % 2,
                                  .Hp = 100,
                                  .MaxHp = 100,
                                  .Progress = 1,
                                  .ProgressTotal = 1,
                                  .TileX = static_cast<float>(2 + 8 * (i % 19)),
                                  .TileY = static_cast<float>(2 + 8 * (i / 19))});
        game.Camera = {-2000, -2000};
        game.Cursor.CursorPixelX = game.Cursor.MouseX = 400;
        game.Cursor.CursorPixelY = game.Cursor.MouseY = 400;
    }

    rt::Input input{rt::InputScript()};
    game::Session game;
};

void BM_MouseFrame(benchmark::State& state) {
    BenchGame bench(1000);
    game::Session& game = bench.game;
    const int64_t mode = state.range(0);
    if (mode == 2) {
        // Over a free site, so that the test walks every plate.
        game.Interface.BuildItem = kSolarCell;
        game.Cursor.CursorPixelX = game.Cursor.CursorPixelY = 506;
    }
    if (mode == 1) {
        // A held drag over most of the view.
        game.Interface.DragStartX = game.Interface.DragStartY = 2100;
        game.InputState.Snapshot.LeftButton = true;
        play::HandleMouse(game, NoZoom);
        play::HandleMouse(game, NoZoom);
        game.Cursor.CursorPixelX = game.Cursor.CursorPixelY = 700;
    }
    for (auto _ : state) play::HandleMouse(game, NoZoom);
    state.SetLabel(mode == 0 ? "resting" : mode == 1 ? "dragging" : "placing");
}
BENCHMARK(BM_MouseFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_RightClickOrder(benchmark::State& state) {
    BenchGame bench(2000);
    for (auto _ : state) play::GiveOrders(bench.game);
}
BENCHMARK(BM_RightClickOrder)->Unit(benchmark::kMillisecond);

}  // namespace
