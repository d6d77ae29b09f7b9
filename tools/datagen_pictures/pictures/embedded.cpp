// The installer's side picture (128 x 256) and the launcher's picture (350 x 410), which those programs
// carry inside them. The launcher's picture is cut into two doors, meeting along a stepped seam across
// x 0 to 140, and five 210 x 40 buttons at (140, 150 + 40 i); each button shows its caption.

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/canvas.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/pictures/palette.h"
#include "tools/datagen_pictures/pictures/title.h"

namespace pictures {
namespace {

const Rgb kCaption = Bytes(255, 196, 64);

rt::Image InstallerSide() {
    Canvas c(128, 256, Bytes(1, 1, 1), 1);
    Rng rng(SeedOf("installer stars"));
    for (int i = 0; i < 40; ++i)
        c.Fill(Circle({rng.Range(0, 128), rng.Range(0, 256)}, rng.Range(0.3f, 0.7f)),
               Grey(rng.Range(0.2f, 0.5f)));
    PaintTitle(c, "ZORVAK", {6, 104, 122, 130});
    c.Fill(Rectangle(8, 136, 120, 138), kPanelAccent);
    PaintCaption(c, "INSTALLATION", {64, 150}, 11, Bytes(236, 160, 70));
    return c.Opaque();
}

rt::Image Launcher() {
    Canvas c(350, 410, Bytes(1, 1, 1), 1);
    Rng rng(SeedOf("launcher stars"));
    for (int i = 0; i < 80; ++i)
        c.Fill(Circle({rng.Range(0, 350), rng.Range(0, 200)}, rng.Range(0.3f, 0.8f)),
               Grey(rng.Range(0.2f, 0.55f)));
    // The planet's surface: a low horizon with a thin glowing atmosphere, rock below it.
    Vec2 centre{175, 1550};
    float radius = 1380;
    c.Fill(Circle(centre, radius + 14), RadialPaint(centre, radius + 14, [radius](float t) {
               return Bytes(255, 140, 50) * (0.6f * (1 - SmoothStep((radius - 1) / (radius + 14), 1.0f, t)));
           }));
    c.Fill(Circle(centre, radius),
           [](Vec2 p) { return PlanetSurface(p, 57) * (0.55f + 0.45f * SmoothStep(170, 260, p.y)); });
    PaintTitle(c, "ZORVAK", {20, 48, 330, 118});
    c.Fill(Rectangle(40, 126, 310, 128), kPanelAccent);
    const char* captions[] = {"Spielen", "Updaten", "Hilfe", "Homepage", "Beenden"};
    for (int i = 1; i <= 5; ++i) {
        float top = 150.0f + 40.0f * static_cast<float>(i);
        // A dark plate behind each caption so it reads on the rock.
        c.Fill(Rectangle(150, top + 5, 340, top + 35, 6), Bytes(20, 10, 6), 0.55f);
        PaintCaption(c, captions[i - 1], {245, top + 20}, 19, kCaption);
    }
    return c.Opaque();
}

}  // namespace

void AddEmbedded(Catalogue& c) {
    c.push_back({Root::Embedded, "installer_side.bmp", InstallerSide});
    c.push_back({Root::Embedded, "launcher.bmp", Launcher});
}

}  // namespace pictures
