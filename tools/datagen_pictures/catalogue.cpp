/*
 * Builds the list of picture jobs by passing one Catalogue through the Add functions in a fixed
 * order, which contact sheets keep within a folder.
 */
#include "tools/datagen_pictures/catalogue.h"

namespace pictures {

Catalogue BuildCatalogue() {
    Catalogue c;
    AddTerrain(c);
    AddDecorations(c);
    AddFogEdges(c);
    AddUnits(c);
    AddTracks(c);
    AddBuildings(c);
    AddWalls(c);
    AddShadows(c);
    AddPanels(c);
    AddIcons(c);
    AddGlyphs(c);
    AddMenuBackground(c);
    AddEffects(c);
    AddProjectiles(c);
    AddEmbedded(c);
    return c;
}

bool IsJpeg(std::string_view name) {
    // Needs a character before the extension, and the case must match: "A.JPG" does not count.
    return name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
}

std::string DiskName(std::string_view name) {
    std::string out(name);
    for (char& ch : out)
        if (ch == '\\') ch = '/';
    return out;
}

}  // namespace pictures
