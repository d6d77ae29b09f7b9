// The 3D sprite draws a recording screen saw, as (sprite, x, y, alpha), for the tests of the map view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/media/recording_screen.h"

namespace play::testing {

struct SpriteDraw {
    int32_t Sprite = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Alpha = 0;
    bool operator==(const SpriteDraw&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SpriteDraw& d) {
    return out << "{" << d.Sprite << " at " << d.X << "," << d.Y << " alpha " << d.Alpha << "}";
}

inline std::vector<SpriteDraw> SpriteDraws(const std::vector<rt::ScreenCall>& calls) {
    std::vector<SpriteDraw> draws;
    for (const rt::ScreenCall& c : calls)
        if (c.op == "DrawSprite3D") draws.push_back({c.args[0], c.args[1], c.args[2], c.args[3]});
    return draws;
}
inline std::vector<SpriteDraw> SpriteDraws(const rt::RecordingScreen& screen) {
    return SpriteDraws(screen.Calls());
}

// The names of the calls, in order, leaving out the sprite set-up (sizes and rotations).
inline std::vector<std::string> CallNames(const std::vector<rt::ScreenCall>& calls) {
    std::vector<std::string> names;
    for (const rt::ScreenCall& c : calls) {
        if (c.op != "SetSprite3DSize" && c.op != "SetSprite3DRotation") names.push_back(c.op);
    }
    return names;
}
inline std::vector<std::string> CallNames(const rt::RecordingScreen& screen) {
    return CallNames(screen.Calls());
}

// The calls of a frame body up to the end of the map view's last batch, without the interface drawn over
// it afterwards.
inline std::vector<rt::ScreenCall> MapViewCalls(const rt::RecordingScreen& screen) {
    const std::vector<rt::ScreenCall>& calls = screen.Calls();
    size_t end = calls.size();
    while (end > 0 && calls[end - 1].op != "End3DFrame") --end;
    return {calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(end)};
}

// Every call as one line of its name and arguments; a sprite draw without the drawn size the recording adds.
inline std::vector<std::string> CallLines(const rt::RecordingScreen& screen) {
    std::vector<std::string> calls;
    for (const rt::ScreenCall& c : screen.Calls()) {
        std::string s = c.op;
        const size_t shown = c.op == "DrawSprite3D" ? 4 : c.args.size();
        for (size_t i = 0; i < shown; ++i) s += " " + std::to_string(c.args[i]);
        calls.push_back(s);
    }
    return calls;
}

}  // namespace play::testing
