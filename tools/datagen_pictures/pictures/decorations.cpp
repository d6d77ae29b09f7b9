#include "tools/datagen_pictures/pictures/decorations.h"

#include <string>

#include "tools/datagen_pictures/catalogue.h"
#include "tools/datagen_pictures/draw/noise.h"
#include "tools/datagen_pictures/pictures/once.h"
#include "tools/datagen_pictures/pictures/palette.h"

namespace pictures {
namespace {

ReliefSprite Draw(std::string_view name) {
    ReliefSprite d(64, 64, SeedOf(name));
    d.Paint(Circle({32, 32}, 14), {Bytes(70, 120, 60), 0.1f, 0.1f}, {20, 10, Rise::Round});
    return d;
}

DrawnOnce<ReliefSprite> drawn(Draw);

}  // namespace

const ReliefSprite& DecorationRelief(std::string_view name) {
    return drawn.Get(name);
}

void AddDecorations(Catalogue& c) {
    for (const char* name : {"DEKO_Baum_1", "DEKO_Kaktus_3", "DEKO_Kaktus_4", "DEKO_Skelett"})
        c.push_back({Root::Daten, std::string("BMP\\B\\") + name + ".bmp",
                     [name] { return DecorationRelief(name).Lit().Keyed(); }});
}

}  // namespace pictures
