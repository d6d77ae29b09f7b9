// Reading and patching the values of save game bytes in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace play::testing {

inline int32_t I32At(const std::string& bytes, size_t offset) {
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(bytes.at(offset + i));
    return static_cast<int32_t>(u);
}

inline void PutI32(std::string& bytes, size_t offset, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Where the values of a file without buildings, units and shots stand, for a map of w x h (MapWidth x
// MapHeight) and StatsSampleIndex samples.
struct EmptyListOffsets {
    size_t MapWidth, MapHeight, Ground, NextObjectId, Economy, PlayerCount, LocalPlayer, Fog, GameTime,
        Statistics, StatsSampleIndex, Samples, Decorations, Sandstorms, Settings, TaskText;

    EmptyListOffsets(int32_t w, int32_t h, int32_t statsSampleIndex = 0) {
        MapWidth = 24;
        MapHeight = 28;
        Ground = 32;
        NextObjectId = Ground + 4 * size_t(w - 1) * size_t(h - 1);
        Economy = NextObjectId + 8;
        PlayerCount = Economy + 6 * 16 * 4;
        LocalPlayer = PlayerCount + 4;
        Fog = LocalPlayer + 4;
        GameTime = Fog + 4 * size_t(w + 1) * size_t(h + 1);
        Statistics = GameTime + 8;
        StatsSampleIndex = Statistics + 6 * 8 * 4;
        Samples = StatsSampleIndex + 4;
        Decorations = Samples + 12 * 4 * size_t(statsSampleIndex + 1);
        Sandstorms = Decorations + 4;
        Settings = Sandstorms + 4;
        TaskText = Settings + 12;
    }
};

}  // namespace play::testing
