/*
 * Makes damaged file contents, puts them into an installed game and judges the run that met them.
 * Plain functions such as FirstHalf and closures such as the one from Head both fit Damage, so
 * test tables can mix them. DamageFile reads, damages and writes back, while Place can also put
 * down a file too large to build in memory. After the run, the checks read its exit code, output
 * and trace.
 */
#include "tests/hostile/hostile_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "tests/game/game_runs.h"

namespace hostile_e2e {

std::string Noise(size_t size, uint32_t seed) {
    // The standard fixes this generator's sequence, so a failing case repeats with the same bytes,
    // and shorter noise is a prefix of longer noise.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::string Empty(const std::string&) {
    return {};
}

std::string FirstHalf(const std::string& intact) {
    return intact.substr(0, intact.size() / 2);
}

std::string NoiseOfItsSize(const std::string& intact) {
    return Noise(intact.size());
}

Damage NoiseAfter(size_t kept) {
    return [kept](const std::string& intact) {
        // Without the minimum, a file shorter than kept would wrap the unsigned subtraction below
        // into a huge noise size.
        const size_t head = std::min(kept, intact.size());
        return intact.substr(0, head) + Noise(intact.size() - head);
    };
}

Damage Head(size_t count) {
    return [count](const std::string& intact) { return intact.substr(0, count); };
}

Damage RepeatedTo(size_t size) {
    return [size](const std::string& intact) {
        // Whole copies are appended: 10 bytes repeated to 25 give 30. An empty file stays empty,
        // as the loop would otherwise never end.
        std::string bytes = intact;
        while (!intact.empty() && bytes.size() < size) bytes += intact;
        return bytes;
    };
}

Damage PatchedI32(size_t offset, int32_t value) {
    return [offset, value](const std::string& intact) {
        std::string bytes = intact;
        const auto u = static_cast<uint32_t>(value);
        // Lowest byte first: 16385 becomes 01 40 00 00. A patch past the end throws from at()
        // instead of growing the file.
        for (size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<char>(u >> (8 * i));
        return bytes;
    };
}

void Place(const InstalledGame& game, std::string_view datenName, Placement placement,
           std::string_view bytes) {
    const std::filesystem::path path = game.Daten(datenName);
    std::filesystem::remove(path);
    switch (placement) {
        case Placement::Bytes:
            game.Write(datenName, bytes);
            return;
        case Placement::BeyondEveryReader: {
            std::filesystem::create_directories(path.parent_path());
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_GE(fd, 0) << path;
            // Extending leaves a hole that reads as zeros; 300 << 20 is 314572800 bytes.
            EXPECT_EQ(::ftruncate(fd, off_t{300} << 20), 0);
            ::close(fd);
            return;
        }
    }
}

void ExpectOrderlyEnd(const GameRun& run, int code) {
    EXPECT_EQ(run.exitCode, code) << run.output;
    // Returns here on an empty trace, since back() below needs an element.
    ASSERT_FALSE(run.trace.empty()) << run.output;
    EXPECT_EQ(run.trace.back(), "exit\t" + std::to_string(code)) << run.output;
    // Searched separately because a sanitizer can report an error and let the program exit with
    // the expected code.
    for (const char* report : {"Sanitizer", "runtime error"})
        EXPECT_EQ(run.output.find(report), std::string::npos) << run.output;
}

int CountStartingWith(const std::vector<std::string>& trace, std::string_view prefix) {
    return static_cast<int>(std::count_if(trace.begin(), trace.end(),
                                          [prefix](const std::string& l) { return l.starts_with(prefix); }));
}

bool GameStarted(const GameRun& run) {
    return CountStartingWith(run.trace, "game\t") > 0;
}

void WriteCrowdMap(const InstalledGame& game) {
    mapfile::MapFile map = game_e2e::ReadMapFile(game, kCrowdMap);
    const auto line = [](int32_t id, int32_t x, int32_t y, int32_t player) {
        return mapfile::MapObjectLine{std::to_string(id), std::to_string(x), std::to_string(y),
                                      std::to_string(player), "0"};
    };
    map.Objects = {line(900, 10, 10, 1), line(900, 40, 40, 2)};
    const int32_t buildings[] = {1052, 1054, 1056, 1100, 1102, 1200, 1210, 1220, 1230,
                                 1240, 1250, 1260, 1300, 1400, 1410, 1412, 1420};
    // Seventeen buildings, three cells apart, fill row 30 from x = 4 to 52.
    int32_t x = 4;
    for (int32_t id : buildings) {
        map.Objects.push_back(line(id, x, 30, 1));
        x += 3;
    }
    const int32_t units[] = {2001, 2002, 2101, 2102, 2103, 2107, 2201, 2203, 2206, 2302, 2304,
                             2305, 2402, 2403, 2404, 2501, 2505, 2506, 2604, 2605, 2606};
    // Player 1's crowd stands on (14, 14), player 2's on (18, 14).
    for (int32_t player : {1, 2})
        for (int32_t id : units) map.Objects.push_back(line(id, 10 + 4 * player, 14, player));
    // No goals: whatever the values make of the crowds, the game runs on.
    map.Script = {""};
    game_e2e::WriteMapFile(game, kCrowdMap, map);
}

std::string DamageFile(const InstalledGame& game, std::string_view datenName, const Damage& damage) {
    std::string bytes = damage(game.Read(datenName));
    game.Write(datenName, bytes);
    return bytes;
}

}  // namespace hostile_e2e
