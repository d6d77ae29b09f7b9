// Shapes as signed distances in pixels (negative inside), so every edge is anti-aliased by its
// distance alone.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/datagen_pictures/draw/geometry.h"

namespace pictures {

struct Shape {
    std::function<float(Vec2)> distance;
    Rect bounds;  // nothing of the shape lies outside

    float Coverage(Vec2 p) const { return std::clamp(0.5f - distance(p), 0.0f, 1.0f); }
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float rx, float ry, float angle = 0);
// A box of half size `half`, turned by `angle` degrees about its centre, corners rounded by `corner`.
Shape Box(Vec2 centre, Vec2 half, float angle = 0, float corner = 0);
// An axis-aligned box from its corners.
Shape Rectangle(float x0, float y0, float x1, float y1, float corner = 0);
// A line from a to b with round ends, `radius` thick on each side.
Shape Capsule(Vec2 a, Vec2 b, float radius);
Shape Polygon(std::vector<Vec2> points);
Shape Ring(Vec2 centre, float radius, float halfWidth);
// A round shape with a ragged edge: its radius varies by up to `roughness` (a fraction) around it.
Shape Blob(Vec2 centre, float radius, float roughness, uint32_t seed);
// The part of a ring between two angles (degrees, clockwise on screen from `from` to `to`).
Shape Arc(Vec2 centre, float radius, float halfWidth, float from, float to);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// Grows the shape by d pixels (shrinks for d < 0).
Shape Grown(Shape s, float d);

}  // namespace pictures
