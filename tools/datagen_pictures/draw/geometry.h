// Points and boxes in picture pixels: x to the right, y down, pixel (x, y) covers x..x+1.
#pragma once

#include <algorithm>
#include <cmath>

namespace pictures {

struct Vec2 {
    float x = 0, y = 0;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}
constexpr Vec2 operator*(float k, Vec2 a) {
    return a * k;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}

constexpr float kPi = 3.14159265358979f;
inline float Radians(float degrees) {
    return degrees * (kPi / 180.0f);
}
// The unit vector at an angle: 0 points right, 90 down.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
inline Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
inline Rect Around(Vec2 c, float r) {
    return {c.x - r, c.y - r, c.x + r, c.y + r};
}
inline Rect Join(Rect a, Rect b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
inline Rect Grow(Rect a, float d) {
    return {a.x0 - d, a.y0 - d, a.x1 + d, a.y1 + d};
}

}  // namespace pictures
