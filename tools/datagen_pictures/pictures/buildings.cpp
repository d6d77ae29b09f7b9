#include "tools/datagen_pictures/pictures/buildings.h"

#include <string>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/pictures/once.h"
#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {
namespace {

int SizeOf(std::string_view name) {
    if (name.ends_with("Wachturm") || name == "Radarzentrale(") return 64;
    if (name.ends_with("-Fabrik") && name != "kleine-Fabrik") return 192;
    if (name == "Verbrennungsanlage") return 192;
    return 128;
}

ReliefSprite Draw(std::string_view name) {
    int size = SizeOf(name);
    ReliefSprite b(size, size, SeedOf(name));
    b.Paint(Rectangle(4, 4, static_cast<float>(size - 4), static_cast<float>(size - 4), 4),
            {kConcrete, 0.1f, 0.05f}, {18, 3, Rise::Flat});
    return b;
}

DrawnOnce<ReliefSprite> drawn(Draw);

}  // namespace

const ReliefSprite& BuildingRelief(std::string_view name) {
    return drawn.Get(name);
}

void AddBuildings(Catalogue& c) {
    for (const char* name : {"Kugel-Wachturm", "Raketen-Wachturm", "Ionen-Wachturm", "Solarzelle",
                             "kleine-Fabrik", "Kaserne", "Speeder-Fabrik", "Quad-Fabrik", "Panzer-Fabrik",
                             "Roboter-Fabrik", "Gleiter-Fabrik", "Verbrennungsanlage", "Forschungslabor",
                             "Radarzentrale", "Arzt", "Verb_Solarzelle", "Radarzentrale("})
        c.push_back({Root::Daten, std::string("BMP\\O\\") + name + ".bmp",
                     [name] { return BuildingRelief(name).Lit().Keyed(); }});
    c.push_back({Root::Daten, "BMP\\O\\leer.bmp", [] { return rt::Image(64, 64, rt::Argb(0, 0, 0)); }});
}

}  // namespace pictures
