// Colours as floats 0..1 per channel, the working form of every drawing step.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace pictures {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

constexpr Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
constexpr Rgb operator-(Rgb a, Rgb b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b};
}
constexpr Rgb operator*(Rgb a, Rgb b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}
constexpr Rgb operator*(Rgb a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}
constexpr Rgb operator*(float k, Rgb a) {
    return a * k;
}

constexpr Rgb Bytes(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f};
}
constexpr Rgb Grey(float v) {
    return {v, v, v};
}
constexpr Rgb Mix(Rgb a, Rgb b, float t) {
    return a + (b - a) * t;
}

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline Rgb Clamp01(Rgb c) {
    return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b)};
}
inline float SmoothStep(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// A colour ramp: stops sorted by position.
struct Stop {
    float at;
    Rgb colour;
};
inline Rgb Ramp(std::initializer_list<Stop> stops, float t) {
    const Stop* prev = stops.begin();
    if (t <= prev->at) return prev->colour;
    for (const Stop* s = stops.begin() + 1; s != stops.end(); ++s) {
        if (t <= s->at) return Mix(prev->colour, s->colour, (t - prev->at) / (s->at - prev->at));
        prev = s;
    }
    return prev->colour;
}

// 0..1 to a byte, rounded half up; the values are never exact halves in practice.
inline uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

}  // namespace pictures
