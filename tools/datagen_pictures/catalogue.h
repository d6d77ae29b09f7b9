// Every picture the generator makes: where it goes and how it is drawn.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/image.h"

namespace pictures {

enum class Root {
    Daten,     // the data folder of the installation
    Embedded,  // pictures the installer and the launcher carry inside their program files
};

struct PictureJob {
    Root root;
    std::string name;  // as the programs write it ("BMP\\O\\0.bmp"); a JPEG when it ends in ".jpg"
    std::function<rt::Image()> make;
};
using Catalogue = std::vector<PictureJob>;

Catalogue BuildCatalogue();
bool IsJpeg(std::string_view name);
// The name with '/' separators, as it lies on disk below its root.
std::string DiskName(std::string_view name);

// Each kind of picture adds its jobs.
void AddTerrain(Catalogue& c);
void AddDecorations(Catalogue& c);
void AddFogEdges(Catalogue& c);
void AddUnits(Catalogue& c);
void AddTracks(Catalogue& c);
void AddBuildings(Catalogue& c);
void AddWalls(Catalogue& c);
void AddShadows(Catalogue& c);
void AddPanels(Catalogue& c);
void AddIcons(Catalogue& c);
void AddGlyphs(Catalogue& c);
void AddMenuBackground(Catalogue& c);
void AddEffects(Catalogue& c);
void AddProjectiles(Catalogue& c);
void AddEmbedded(Catalogue& c);

}  // namespace pictures
