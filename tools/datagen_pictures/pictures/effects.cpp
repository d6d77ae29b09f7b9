// Particles: an explosion frame, debris and blood (ground marks), the fire particle that the game only
// ever adds as light (so it may fade into black), two kinds of smoke and the storm's dust. Except for the
// fire they are colour-keyed, so their edges are hard and no part fades into black.

#include <cmath>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/canvas.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/draw/relief.h"

namespace pictures {
namespace {

// A puff of smoke: a ragged cloud, shaded as a heap of round lumps.
rt::Image Puff(Rgb colour, uint32_t seed) {
    ReliefSprite s(32, 32, seed);
    Rng rng(seed);
    s.Paint(Blob({16, 16}, 11, 0.22f, seed), {colour, 0.0f, 0.03f}, {5, 9, Rise::Round});
    for (int i = 0; i < 4; ++i) {
        Vec2 c{16 + rng.Range(-5, 5), 16 + rng.Range(-5, 5)};
        s.Paint(Blob(c, rng.Range(5, 7), 0.15f, seed + static_cast<uint32_t>(i)),
                {colour * rng.Range(0.97f, 1.05f), 0.0f, 0.03f}, {1.5f, 5, Rise::Round, true});
    }
    return s.Lit().Keyed();
}

rt::Image Debris() {
    ReliefSprite s(32, 32, SeedOf("debris"));
    Rng rng(SeedOf("debris"));
    for (int i = 0; i < 7; ++i) {
        Vec2 c{rng.Range(6, 26), rng.Range(6, 26)};
        std::vector<Vec2> v;
        int corners = rng.Int(3, 5);
        float size = rng.Range(2, 4.5f);
        for (int k = 0; k < corners; ++k)
            v.push_back(c + Direction(static_cast<float>(k) * 360.0f / static_cast<float>(corners) +
                                      rng.Range(-20, 20)) *
                                (size * rng.Range(0.7f, 1.2f)));
        Rgb tone = Mix(Bytes(96, 88, 78), Bytes(124, 96, 66), rng.Unit());
        s.Paint(Polygon(v), {tone, 0.2f, 0.1f}, {3, 1, Rise::Flat});
    }
    return s.Lit().Keyed();
}

rt::Image Blood() {
    Canvas c(32, 32);
    Rng rng(SeedOf("blood"));
    c.Fill(Blob({16, 16}, 8, 0.35f, SeedOf("blood")), Bytes(140, 14, 12));
    for (int i = 0; i < 9; ++i) {
        Vec2 d = Direction(rng.Range(0, 360)) * rng.Range(9, 14);
        c.Fill(Circle(Vec2{16, 16} + d, rng.Range(0.8f, 2)), Bytes(150, 18, 14));
    }
    c.Fill(Blob({15, 15}, 4, 0.3f, 3), Bytes(176, 28, 22));
    return c.Keyed();
}

// Added as light: bright yellow inside, red at the rim, nothing outside.
rt::Image FireParticle() {
    Canvas c(64, 64, {}, 1);
    uint32_t seed = SeedOf("fire particle");
    c.FillAll([seed](Vec2 p) {
        Vec2 d = p - Vec2{32, 32};
        float r = Length(d) / 30 * (1 + 0.18f * Fbm(p.x / 7, p.y / 7, 0, 3, seed));
        float heat = Clamp01(1 - r);
        return Ramp({{0.0f, Bytes(0, 0, 0)},
                     {0.25f, Bytes(120, 20, 4)},
                     {0.6f, Bytes(250, 120, 20)},
                     {0.85f, Bytes(255, 210, 90)},
                     {1.0f, Bytes(255, 250, 210)}},
                    heat);
    });
    return c.Opaque();
}

rt::Image ExplosionFrame() {
    ReliefSprite s(64, 64, SeedOf("explosion"));
    uint32_t seed = SeedOf("explosion");
    s.Paint(Blob({32, 32}, 26, 0.3f, seed),
            RadialPaint({32, 32}, 28,
                        [](float t) {
                            return Ramp({{0.0f, Bytes(255, 246, 190)},
                                         {0.4f, Bytes(255, 190, 60)},
                                         {0.75f, Bytes(226, 90, 24)},
                                         {1.0f, Bytes(120, 40, 20)}},
                                        t);
                        }),
            {12, 14, Rise::Round}, 0.1f);
    s.Glow(Blob({32, 32}, 14, 0.3f, seed + 1), Bytes(120, 80, 20), 0.8f);
    return s.Lit().Keyed();
}

// Dust turning round its middle: three spiral arms of sand.
rt::Image DustSwirl() {
    Canvas c(32, 32);
    for (int arm = 0; arm < 3; ++arm)
        for (float t = 0; t < 1; t += 0.02f) {
            float angle = static_cast<float>(arm) * 120.0f + t * 300.0f;
            Vec2 p = Vec2{16, 16} + Direction(angle) * (3 + 11 * t);
            c.Fill(Circle(p, 3.2f - 1.6f * t), Mix(Bytes(236, 196, 130), Bytes(196, 146, 84), t));
        }
    c.Fill(Circle({16, 16}, 4), Bytes(240, 206, 144));
    return c.Keyed();
}

}  // namespace

void AddEffects(Catalogue& c) {
    c.push_back({Root::Daten, "BMP\\Explosion_-1.bmp", ExplosionFrame});
    c.push_back({Root::Daten, "BMP\\Explosion_0.bmp", Debris});
    c.push_back({Root::Daten, "BMP\\Explosion_1.bmp", Blood});
    c.push_back({Root::Daten, "BMP\\Explosion_2.bmp", FireParticle});
    c.push_back({Root::Daten, "BMP\\Rauch2.bmp", [] { return Puff(Bytes(104, 100, 96), SeedOf("Rauch2")); }});
    c.push_back({Root::Daten, "BMP\\Rauch.bmp", [] { return Puff(Bytes(206, 204, 198), SeedOf("Rauch")); }});
    c.push_back({Root::Daten, "BMP\\Sandsturm.bmp", DustSwirl});
}

}  // namespace pictures
