// "DATEN" of a game with 1000 units (with paths), 200 buildings and 200 shots on each side: building the
// host's message, and applying it on a client, which replaces the host's objects by the message's.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/net/message_bank.h"
#include "game/play/net/state_message.h"
#include "game/play/world/add_records.h"

namespace {

constexpr int32_t kUnits = 1000;
constexpr int32_t kBuildings = 200;
constexpr int32_t kShots = 200;

void AddSide(play::World& world, int32_t owner) {
    for (int32_t k = 0; k < kBuildings; ++k) {
        world.Buildings.Last();
        play::AddBuilding(world, {.Id = owner * 1000000 + k,
                                  .Type = 1100,
                                  .Owner = owner,
                                  .Hp = 300,
                                  .MaxHp = 400,
                                  .TileX = static_cast<float>(1 + k % 150),
                                  .TileY = static_cast<float>(1 + k / 150),
                                  .Queue = "2101      2402      "});
    }
    for (int32_t k = 0; k < kUnits; ++k) {
        world.Units.Last();
        play::AddUnit(world, {.Id = static_cast<float>(owner * 1000000 + k),
                              .Type = 2402,
                              .Class = 4,
                              .Owner = owner,
                              .Hp = 100,
                              .MaxHp = 100,
                              .X = 2.5f + k % 150,
                              .Y = 10.5f + k / 150.0f,
                              .TargetId = -1,
                              .Path = std::string(60, 'A'),
                              .Group = -1});
    }
    for (int32_t k = 0; k < kShots; ++k)
        play::AddShot(world, owner * 1000000 + k, 3004, 0, owner, 640.0f + k, 650, 45, 12, 10, 0, 30);
}

std::unique_ptr<play::World> Side(int32_t local) {
    auto world = std::make_unique<play::World>();
    world->MapWidth = 161;
    world->MapHeight = 161;
    world->LocalPlayer = local;
    AddSide(*world, 1);
    AddSide(*world, 2);
    return world;
}

void BM_BuildHostState(benchmark::State& state) {
    const std::unique_ptr<play::World> host = Side(1);
    net::NetMessage bank(net::kMaxMessageBytes);
    size_t bytes = 0;
    for (auto _ : state) {
        net::MessageWriter out(bank);
        play::BuildHostStateMessage(*host, {1, 40, nullptr}, 4, out);
        bytes = out.End();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildHostState)->Unit(benchmark::kMillisecond);

// The message of one side, and a bank to apply it from in every round.
struct Sent {
    Sent(const play::World& from, bool host) {
        net::MessageWriter out(Message);
        if (host)
            play::BuildHostStateMessage(from, {from.LocalPlayer, 40, nullptr}, 4, out);
        else
            play::BuildClientStateMessage(from, {from.LocalPlayer, 40, nullptr}, out);
        Message.SetLength(out.End());
    }
    net::NetMessage& Fresh() {
        Bank.Fill(Message.Bytes().first(Message.Length()));
        return Bank;
    }
    net::NetMessage Message{net::kMaxMessageBytes};
    net::NetMessage Bank{net::kMaxMessageBytes};
};

void BM_ApplyHostState(benchmark::State& state) {
    const std::unique_ptr<play::World> host = Side(1);
    const std::unique_ptr<play::World> client = Side(2);
    Sent sent(*host, true);
    for (auto _ : state) {
        float speed = 4;
        benchmark::DoNotOptimize(play::ApplyHostStateMessage(*client, sent.Fresh(), speed).Applied);
    }
}
BENCHMARK(BM_ApplyHostState)->Unit(benchmark::kMillisecond);

void BM_ApplyClientState(benchmark::State& state) {
    const std::unique_ptr<play::World> host = Side(1);
    const std::unique_ptr<play::World> client = Side(2);
    Sent sent(*client, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(play::ApplyClientStateMessage(*host, sent.Fresh(), 2).Applied);
}
BENCHMARK(BM_ApplyClientState)->Unit(benchmark::kMillisecond);

}  // namespace
