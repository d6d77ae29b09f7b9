/*
 * Builds each shape as a closure that returns the signed distance to its edge, with bounds one
 * pixel larger than the figure because Coverage still fades for half a pixel outside. The closures
 * capture their parameters by value, so a shape may outlive what it was built from. Union,
 * Subtract and Grown move their operands into a new closure, so shapes nest to any depth and each
 * distance call walks down that tree.
 */
#include "tools/datagen_pictures/draw/shapes.h"

#include <cmath>

#include "tools/datagen_pictures/draw/noise.h"

namespace pictures {

Shape Circle(Vec2 c, float r) {
    return {[c, r](Vec2 p) { return Length(p - c) - r; }, Around(c, r + 1)};
}

Shape Ellipse(Vec2 c, float rx, float ry, float angle) {
    auto d = [c, rx, ry, angle](Vec2 p) {
        Vec2 q = Rotate(p - c, -angle);
        float k0 = std::hypot(q.x / rx, q.y / ry);
        float k1 = std::hypot(q.x / (rx * rx), q.y / (ry * ry));
        // The middle has k0 and k1 near 0, so the quotient below would be 0/0; the smaller radius
        // is the depth there.
        if (k1 < 1e-6f) return -std::min(rx, ry);
        // An estimate of the distance, exact on the axes: with rx 10, ry 5 and q (12, 0), k0 is
        // 1.2, k1 is 0.12 and the result 2.
        return k0 * (k0 - 1) / k1;
    };
    return {d, Around(c, std::max(rx, ry) + 1)};
}

Shape Box(Vec2 c, Vec2 half, float angle, float corner) {
    auto d = [c, half, angle, corner](Vec2 p) {
        Vec2 q = Rotate(p - c, -angle);
        // The box is shrunk by the corner radius here and grown back at the end, which rounds it
        // without changing its size: half 10, corner 2 and q (12, 0) give qx 4, then 4 - 2 = 2.
        float qx = std::abs(q.x) - half.x + corner, qy = std::abs(q.y) - half.y + corner;
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - corner;
    };
    return {d, Around(c, Length(half) + 1)};
}

Shape Rectangle(float x0, float y0, float x1, float y1, float corner) {
    return Box({(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2}, 0, corner);
}

Shape Capsule(Vec2 a, Vec2 b, float r) {
    auto d = [a, b, r](Vec2 p) {
        Vec2 pa = p - a, ba = b - a;
        float len2 = Dot(ba, ba);
        // When a and b coincide h stays 0 and the capsule becomes a circle.
        float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
        return Length(pa - ba * h) - r;
    };
    return {d, Grow(Join(Around(a, 0), Around(b, 0)), r + 1)};
}

Shape Polygon(std::vector<Vec2> v) {
    // Needs at least one point, and neighbouring points must differ, since the edge length divides
    // below.
    Rect bounds{v[0].x, v[0].y, v[0].x, v[0].y};
    for (Vec2 p : v) bounds = Join(bounds, Around(p, 0));
    auto d = [v](Vec2 p) {
        float best = Dot(p - v[0], p - v[0]);
        float sign = 1;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            Vec2 e = v[j] - v[i], w = p - v[i];
            float h = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
            Vec2 b = w - e * h;
            best = std::min(best, Dot(b, b));
            // Counts the edges crossed by a level line from p: an odd number leaves the sign
            // negative, inside. Either winding works, and the half-open y range counts a shared
            // corner once.
            bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(best);
    };
    return {d, Grow(bounds, 1)};
}

Shape Ring(Vec2 c, float r, float halfWidth) {
    return {[c, r, halfWidth](Vec2 p) { return std::abs(Length(p - c) - r) - halfWidth; },
            Around(c, r + halfWidth + 1)};
}

Shape Blob(Vec2 c, float r, float roughness, uint32_t seed) {
    auto d = [c, r, roughness, seed](Vec2 p) {
        Vec2 q = p - c;
        float len = Length(q);
        if (len < 1e-4f) return -r;
        Vec2 u = q * (1 / len);
        // Noise is read along a circle of directions, so the edge closes without a jump at the
        // full turn.
        float edge = r * (1 + roughness * Fbm(u.x * 1.6f + 7, u.y * 1.6f + 7, 0, 3, seed));
        return len - edge;
    };
    return {d, Around(c, r * (1 + roughness) + 1)};
}

Shape Arc(Vec2 c, float r, float halfWidth, float from, float to) {
    float mid = (from + to) / 2, half = (to - from) / 2;
    auto d = [c, r, halfWidth, mid, half](Vec2 p) {
        // Turned so that the arc's middle lies at angle 0: from 30 to 90 becomes -30 to 30, one
        // test on the absolute angle. Past the ends the nearer end point counts, which rounds
        // them.
        Vec2 q = Rotate(p - c, -mid);
        float a = std::atan2(q.y, q.x) * (180.0f / kPi);
        if (std::abs(a) <= half) return std::abs(Length(q) - r) - halfWidth;
        Vec2 e1 = Direction(half) * r, e2 = Direction(-half) * r;
        return std::min(Length(q - e1), Length(q - e2)) - halfWidth;
    };
    return {d, Around(c, r + halfWidth + 1)};
}

Shape Union(Shape a, Shape b) {
    // Copied before the captures below move a and b away.
    Rect r = Join(a.bounds, b.bounds);
    return {[a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a.distance(p), b.distance(p)); },
            r};
}

Shape Subtract(Shape a, Shape b) {
    Rect r = a.bounds;
    return {[a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a.distance(p), -b.distance(p)); },
            r};
}

Shape Grown(Shape s, float d) {
    // Shrinking keeps the old bounds, which still enclose the smaller shape.
    Rect r = Grow(s.bounds, std::max(d, 0.0f));
    return {[s = std::move(s), d](Vec2 p) { return s.distance(p) - d; }, r};
}

}  // namespace pictures
