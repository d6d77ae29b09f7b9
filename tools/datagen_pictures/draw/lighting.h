// The one light of every picture: the sun from the top left, 50 degrees above the ground.
#pragma once

#include <cmath>

namespace pictures {

// Toward the light, in picture axes (x right, y down, z up out of the picture).
constexpr float kLightX = -0.4545f, kLightY = -0.4545f, kLightZ = 0.766f;
constexpr float kLightGround = 0.6428f;  // length of the light's ground direction
constexpr float kAmbient = 0.42f;

struct Surface {
    float diffuse;  // 1 on flat ground, more on slopes facing the light, less facing away
    float highlight;
};

// The light on a surface with the height slopes dh/dx and dh/dy (pixels per pixel).
inline Surface Light(float dx, float dy) {
    float nl = 1 / std::sqrt(dx * dx + dy * dy + 1);
    float nx = -dx * nl, ny = -dy * nl, nz = nl;
    float diffuse = std::fmax(0.0f, nx * kLightX + ny * kLightY + nz * kLightZ) / kLightZ;
    const float hx = kLightX, hy = kLightY, hz = kLightZ + 1;
    float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    float nh = std::fmax(0.0f, (nx * hx + ny * hy + nz * hz) / hl);
    return {diffuse, std::pow(nh, 24.0f)};
}

// The brightness factor for a diffuse value, partly in the shadow of higher parts (lit 0..1).
inline float Brightness(float diffuse, float lit = 1) {
    return kAmbient + (1 - kAmbient) * diffuse * (0.45f + 0.55f * lit);
}

}  // namespace pictures
