// Track prints, laid behind moving units every 0.4 cells or on a sharp turn, drawn at the unit's size,
// turned by its heading and faded. The marks run left to right and cover about the stretch between two
// prints (26 of 64 pixels), their ends thinned out so that consecutive prints join.

#include <cmath>
#include <functional>
#include <string>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/canvas.h"

namespace pictures {
namespace {

const Rgb kMark = Bytes(62, 46, 30);

// The marks as coverage, thinned toward the ends of the stretch by an ordered pattern; a mark's coverage
// below 1 thins it as well. What is left is drawn solid.
rt::Image Print(int size, float from, float to, const std::function<void(Canvas&)>& marks) {
    Canvas c(size, size);
    marks(c);
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float px = static_cast<float>(x) + 0.5f;
            float density = SmoothStep(from, from + 6, px) * SmoothStep(to, to - 6, px);
            bool kept = density * c.Alpha(x, y) >= (static_cast<float>(kBayer[y & 3][x & 3]) + 0.5f) / 16;
            c.Alpha(x, y) = kept ? 1.0f : 0.0f;
        }
    return c.Keyed();
}

// Tyre marks along y with a tread pattern of cross bars.
void TyreMarks(Canvas& c, float y, float width, float pitch) {
    for (float x = 0; x < 64; x += pitch)
        c.Fill(Rectangle(x, y - width / 2, x + pitch * 0.55f, y + width / 2), kMark);
    c.Fill(Rectangle(0, y - width / 2, 64, y - width / 2 + 1), kMark);
    c.Fill(Rectangle(0, y + width / 2 - 1, 64, y + width / 2), kMark);
}

rt::Image Footprints(int size, std::initializer_list<Vec2> feet, float length, float width, bool toes) {
    return Print(size, 0, static_cast<float>(size), [&](Canvas& c) {
        for (Vec2 f : feet) {
            c.Fill(Box(f, {length / 2, width / 2}, 0, width / 3), kMark);
            if (toes)
                for (float dy : {-width / 3, 0.0f, width / 3})
                    c.Fill(Box(f + Vec2{length / 2 + 2.5f, dy * 1.2f}, {2.5f, width / 8}, 0, 0.8f), kMark);
        }
    });
}

}  // namespace

void AddTracks(Catalogue& c) {
    const float from = 19, to = 45;
    const struct {
        const char* name;
        std::function<rt::Image()> draw;
    } prints[] = {
        {"Bagger =",
         [=] {
             return Print(64, from, to, [](Canvas& k) {
                 for (float y : {13.0f, 51.0f}) TyreMarks(k, y, 7, 3);
             });
         }},
        {"Sammler =",
         [=] {
             return Print(64, from, to, [](Canvas& k) {
                 for (float y : {9.0f, 55.0f}) TyreMarks(k, y, 9, 3.5f);
             });
         }},
        {"Trup =",
         [] {
             return Footprints(32, {{11, 12.5f}, {21, 19.5f}}, 5, 3, false);
         }},
        {"Speeder =",
         [=] {
             return Print(64, from, to, [](Canvas& k) {
                 for (float y : {19.0f, 45.0f}) k.Fill(Rectangle(0, y - 1, 64, y + 1), kMark);
             });
         }},
        {"Quad =",
         [=] {
             return Print(64, from, to, [](Canvas& k) {
                 for (float y : {12.0f, 52.0f}) TyreMarks(k, y, 9, 4);
             });
         }},
        {"Panzer =",
         [=] {
             return Print(64, from, to, [](Canvas& k) {
                 for (float y : {12.5f, 51.5f}) {
                     k.Fill(Rectangle(0, y - 6, 64, y - 4.5f), kMark);
                     k.Fill(Rectangle(0, y + 4.5f, 64, y + 6), kMark);
                     for (float x = 0; x < 64; x += 3.5f) k.Fill(Rectangle(x, y - 6, x + 1.6f, y + 6), kMark);
                 }
             });
         }},
        {"Roboter =",
         [] {
             return Footprints(64, {{42, 25}, {22, 39}}, 13, 9, true);
         }},
        {"Gleiter =",
         [=] {
             // Hovering leaves only a faint stir of dust behind the engine.
             return Print(64, from, to, [](Canvas& k) { k.Fill(Ellipse({32, 32}, 16, 5), kMark, 0.3f); });
         }},
    };
    for (const auto& p : prints)
        c.push_back({Root::Daten, std::string("BMP\\E\\") + p.name + ".bmp", p.draw});
}

}  // namespace pictures
