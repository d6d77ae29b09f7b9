#include "game/shell/scene/menu_globe.h"

#include <algorithm>
#include <array>

#include "game/assets/pictures.h"
#include "runtime/core/numbers.h"

namespace shell {
namespace {

constexpr float kTurnPerFrame = 0.2f;

// The screen point of longitude alpha and latitude beta on the sphere of radius g about the centre. The
// latitude's sine gives the height; beyond the pole (beta above 90) the formula folds back.
rt::Point SpherePoint(rt::Point centre, int32_t g, float alpha, float beta) {
    const float height = static_cast<float>(g) * rt::SinDeg(beta);
    const float ring = rt::SqrtF(std::max(0.0f, static_cast<float>(g * g) - height * height));
    return {centre.x + rt::Round(rt::SinDeg(alpha) * ring), centre.y + rt::Round(height)};
}

// The half of the turning sphere that faces the viewer, on either of the two turns a longitude can be on.
bool FacesViewer(float lambda) {
    return (lambda > 70.0f && lambda < 270.0f) || (lambda > 430.0f && lambda < 630.0f);
}

}  // namespace

void SetUpGlobe(MenuGlobe& globe, int32_t globeGridSize, float screenScale) {
    const int32_t n = globeGridSize;
    globe.GlobeGridSize = n;
    const auto degrees = [n](int32_t cells) { return static_cast<float>(cells) * 36.0f / n / 4.0f * 10.0f; };
    globe.GlobeStep = degrees(1);
    for (int32_t i = 0; i <= 4 * n; ++i)
        for (int32_t j = -n; j <= n; ++j)
            AddMenuParticle(globe.MenuParticles, i, j + n, degrees(i), degrees(j));
    globe.GlobeRadius = rt::Round(-240.0f * screenScale);
}

void UpdateLightning(MenuGlobe& globe) {
    globe.FlashAlpha = 0;
    globe.FlashCounter += rt::Random(3);
    if (globe.FlashCounter > 100) globe.FlashCounter = 0;
    const int32_t bound = rt::Random(10) + 5;
    // A later k overwrites an earlier one.
    for (int32_t k = 2; k <= bound; ++k) {
        const int32_t strike = rt::Random(2 * k) + 70;
        if (globe.FlashCounter == strike) globe.FlashAlpha = 5 * k + rt::Random(3 * k + 10) + 10;
    }
}

void DrawGlobe(rt::Screen& screen, const MenuLayout& layout, MenuGlobe& globe) {
    screen.SetFiltering(false);
    globe.GlobeAngle += kTurnPerFrame;
    if (globe.GlobeAngle >= 360.0f) globe.GlobeAngle -= 360.0f;
    const float s = layout.ScreenScale;
    const rt::Point centre{rt::Round(512.0f * s), rt::Round(384.0f * s)};
    const int32_t g = globe.GlobeRadius;
    const float step = globe.GlobeStep;
    MenuParticleList& cells = globe.MenuParticles;
    for (bool more = cells.First(); more; more = cells.Next()) {
        const MenuParticleRecord& cell = cells.Current();
        if (cell.Column >= 4 * globe.GlobeGridSize) continue;
        const float lambda = cell.Longitude + globe.GlobeAngle;
        if (!FacesViewer(lambda)) continue;
        const float phi = cell.Latitude;
        const std::array<rt::Point, 4> corners = {
            SpherePoint(centre, g, lambda, phi), SpherePoint(centre, g, lambda + step, phi),
            SpherePoint(centre, g, lambda + step, phi + step), SpherePoint(centre, g, lambda, phi + step)};
        const int32_t slice = game::kGlobeSliceBase + 100 * cell.Row + cell.Column;
        screen.SetSprite3DCorners(slice, corners);
        screen.SetBlendMode(rt::BlendMode::InvDestColorSrcColor);
        screen.DrawSprite3D(slice, 0, 0, 255);
        screen.SetBlendMode(rt::BlendMode::SrcAlphaDestAlpha);
        screen.DrawSprite3D(slice, 0, 0, globe.FlashAlpha);
    }
}

}  // namespace shell
