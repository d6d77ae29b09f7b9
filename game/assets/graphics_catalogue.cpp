#include "game/assets/graphics_catalogue.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/assets/end_program.h"
#include "game/assets/globe_slices.h"
#include "game/assets/loading_screen.h"
#include "game/assets/pictures.h"
#include "game/assets/textures.h"
#include "runtime/core/files.h"
#include "runtime/core/numbers.h"

namespace game {
namespace {

constexpr rt::Rgb kBlack{0, 0, 0};
constexpr rt::Rgb kLightSpotKey{1, 2, 3};
constexpr const char* kSliceFile = "BMP\\BMP.bmp";

struct PictureFile {
    int32_t Number;
    std::string File;
};
using PictureFiles = std::vector<PictureFile>;

struct NamedPicture {
    int32_t Number;
    const char* Name;
};

constexpr NamedPicture kBuildings[] = {
    {1052, "Kugel-Wachturm"},
    {1054, "Raketen-Wachturm"},
    {1056, "Ionen-Wachturm"},
    {1100, "Solarzelle"},
    {1102, "Verb_Solarzelle"},
    {1200, "kleine-Fabrik"},
    {1210, "Kaserne"},
    {1220, "Speeder-Fabrik"},
    {1230, "Quad-Fabrik"},
    {1240, "Panzer-Fabrik"},
    {1250, "Roboter-Fabrik"},
    {1260, "Gleiter-Fabrik"},
    {1300, "Verbrennungsanlage"},
    {1400, "Forschungslabor"},
    {1410, "Radarzentrale"},
    {1412, "Radarzentrale("},
    {1420, "Arzt"},
};

struct UnitPictures {
    int32_t Number;
    const char* Name;
    const char* TrackPrint;
};

constexpr UnitPictures kUnits[] = {
    {2001, "Bagger", "Bagger ="},           {2002, "Sammler", "Sammler ="},
    {2101, "Infanterie", "Trup ="},         {2102, "Panzerfaust", "Trup ="},
    {2103, "Lasertrup", "Trup ="},          {2107, "Pionier", "Trup ="},
    {2201, "MG-Speeder", "Speeder ="},      {2203, "Laser-Speeder", "Speeder ="},
    {2206, "Ionen-Speeder", "Speeder ="},   {2302, "Kugel-Quad", "Quad ="},
    {2304, "Raketen-Quad", "Quad ="},       {2305, "Plasma-Quad", "Quad ="},
    {2402, "Kugel-Panzer", "Panzer ="},     {2403, "Laser-Panzer", "Panzer ="},
    {2404, "Raketen-Panzer", "Panzer ="},   {2501, "MG-Roboter", "Roboter ="},
    {2505, "Plasma-Roboter", "Roboter ="},  {2506, "Ionen-Roboter", "Roboter ="},
    {2604, "Raketen-Gleiter", "Gleiter ="}, {2605, "Plasma-Gleiter", "Gleiter ="},
    {2606, "Ionen-Gleiter", "Gleiter ="},
};
constexpr int32_t kTrackPrintOffset = 50;

constexpr const char* kWeapons[] = {"MG", "Kugel", "Laser", "Rakete", "Plasma", "Ionen"};

constexpr NamedPicture kTileSets[] = {
    {100, "Erde-Sand"},  {200, "Erde-Wueste"}, {300, "Erde-Stein"},   {400, "Sand-Wueste"},
    {500, "Sand-Stein"}, {600, "Sand-Spice"},  {700, "Wueste-Stein"},
};
constexpr std::array<int32_t, 22> kTileNumbers = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                  12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34};

// The building and decoration shadows, in the order they are loaded and sized. The guard towers share the
// solar cell's.
constexpr NamedPicture kShadows[] = {
    {1301, "Verbrennungsanlage"}, {1101, "Solarzelle"},
    {1103, "Verb_Solarzelle"},    {1053, "Solarzelle"},
    {1055, "Solarzelle"},         {1057, "Solarzelle"},
    {1201, "kleine-Fabrik"},      {1211, "Kaserne"},
    {1221, "Speeder-Fabrik"},     {1231, "Quad-Fabrik"},
    {1241, "Panzer-Fabrik"},      {1251, "Roboter-Fabrik"},
    {1261, "Gleiter-Fabrik"},     {1401, "Forschungslabor"},
    {1411, "Radarzentrale"},      {1421, "Arzt"},
    {4963, "DEKO_Kaktus_3"},      {4964, "DEKO_Kaktus_4"},
    {4951, "DEKO_Baum_1"},
};

std::string Numbered(std::string_view prefix, int32_t n, std::string_view suffix) {
    return std::string(prefix) + std::to_string(n) + std::string(suffix);
}

// 18 to 33 and 712 to 734, as far as the catalogue has pictures for them.
const PictureFiles& EffectPictures() {
    static const PictureFiles files = {
        {18, "BMP\\Explosion_-1.bmp"}, {19, "BMP\\Explosion_0.bmp"}, {20, "BMP\\Explosion_1.bmp"},
        {21, "BMP\\Explosion_2.bmp"},  {22, "BMP\\Rauch2.bmp"},      {24, "BMP\\Rauch.bmp"},
        {31, "BMP\\Sandsturm.bmp"},    {32, "BMP\\Sandsturm.bmp"},   {33, "BMP\\Sandsturm.bmp"},
    };
    return files;
}

const PictureFiles& ResearchIcons() {
    static const PictureFiles files = {
        {712, "BMP\\M\\M_Kugel.bmp"},
        {713, "BMP\\M\\M_Laser.bmp"},
        {714, "BMP\\M\\M_Rakete.bmp"},
        {715, "BMP\\M\\M_Plasma.bmp"},
        {716, "BMP\\M\\M_Ionen.bmp"},
        {722, "BMP\\E\\MG-Speeder.bmp"},
        {723, "BMP\\E\\Raketen-Quad.bmp"},
        {724, "BMP\\E\\Kugel-Panzer.bmp"},
        {725, "BMP\\E\\MG-Roboter.bmp"},
        {726, "BMP\\E\\Plasma-Gleiter.bmp"},
        {730, "BMP\\ICON\\Stern.bmp"},
        {731, "BMP\\O\\Arzt.bmp"},
        {732, "BMP\\O\\Solarzelle.bmp"},
        {733, "BMP\\E\\Sammler.bmp"},
        {734, "BMP\\O\\Verbrennungsanlage.bmp"},
    };
    return files;
}

// The start point, walls, buildings, markers, units, shots and the fog and darkness edges.
const PictureFiles& WorldPictures() {
    static const PictureFiles files = [] {
        PictureFiles f = {{900, "BMP\\O\\leer.bmp"}};
        for (int32_t m = 0; m < 16; ++m) f.push_back({1000 + m, Numbered("BMP\\O\\", m, ".bmp")});
        for (const NamedPicture& b : kBuildings)
            f.push_back({b.Number, "BMP\\O\\" + std::string(b.Name) + ".bmp"});
        f.push_back({1422, "BMP\\ICON\\Herz.bmp"});
        f.push_back({1500, "BMP\\ICON\\Ziel-.bmp"});
        f.push_back({1501, "BMP\\ICON\\Feind.bmp"});
        f.push_back({1502, "BMP\\ICON\\Ziel.bmp"});
        f.push_back({1503, "BMP\\ICON\\Sammelpunkt.bmp"});
        for (const UnitPictures& u : kUnits) {
            f.push_back({u.Number, "BMP\\E\\" + std::string(u.Name) + ".bmp"});
            f.push_back({u.Number + kTrackPrintOffset, "BMP\\E\\" + std::string(u.TrackPrint) + ".bmp"});
        }
        for (int32_t w = 1; w <= 6; ++w)
            f.push_back({3000 + w, "BMP\\M\\M_" + std::string(kWeapons[w - 1]) + ".bmp"});
        f.push_back({3007, "BMP\\M\\M_Sammler.bmp"});
        f.push_back({3011, "BMP\\M\\M_Bagger.bmp"});
        f.push_back({3012, "BMP\\M\\M_Sammler.bmp"});
        for (int32_t w = 1; w <= 6; ++w)
            f.push_back({3100 + w, "BMP\\M\\S_" + std::string(kWeapons[w - 1]) + ".bmp"});
        for (int32_t m = 0; m < 16; ++m) f.push_back({3900 + m, Numbered("BMP\\B\\Dunkelheit_", m, ".bmp")});
        for (int32_t m = 0; m < 16; ++m) f.push_back({3950 + m, Numbered("BMP\\B\\Nebel_", m, ".bmp")});
        return f;
    }();
    return files;
}

PictureFiles TileSet(const NamedPicture& set) {
    PictureFiles f;
    for (int32_t n : kTileNumbers) {
        const std::string twoDigits = (n < 10 ? "0" : "") + std::to_string(n);
        f.push_back({4000 + set.Number + n, "BMP\\B\\" + std::string(set.Name) + "-" + twoDigits + ".bmp"});
    }
    return f;
}

const PictureFiles& Decorations() {
    static const PictureFiles files = {
        {4901, "BMP\\B\\DEKO_Baum_1.bmp"},
        {4913, "BMP\\B\\DEKO_Kaktus_3.bmp"},
        {4914, "BMP\\B\\DEKO_Kaktus_4.bmp"},
        {4921, "BMP\\B\\DEKO_Skelett.bmp"},
    };
    return files;
}

const PictureFiles& InterfacePanels() {
    static const PictureFiles files = {{800, "BMP\\Oberflaeche0.bmp"}, {801, "BMP\\Oberflaeche1.bmp"}};
    return files;
}

// Cursors and colour swatches.
const PictureFiles& CursorsAndSwatches() {
    static const PictureFiles files = {
        {9000, "BMP\\ICON\\Maus.bmp"},    {9001, "BMP\\ICON\\Maus_Menue.bmp"},
        {9005, "BMP\\ICON\\Maus_P.bmp"},  {9006, "BMP\\ICON\\Maus_F.bmp"},
        {9007, "BMP\\ICON\\Maus_F2.bmp"}, {9008, "BMP\\ICON\\Maus_F3.bmp"},
        {9009, "BMP\\ICON\\FF0000.bmp"},  {9010, "BMP\\ICON\\FFFF00.bmp"},
        {9011, "BMP\\ICON\\00FF00.bmp"},  {9012, "BMP\\ICON\\000000.bmp"},
        {9013, "BMP\\ICON\\0000FF.bmp"},  {9014, "BMP\\ICON\\404040.bmp"},
        {9015, "BMP\\ICON\\00FFFF.bmp"},
    };
    return files;
}

// Team cursors and markers, small icons, panel icons and the command buttons (there is no 9505).
const PictureFiles& InterfaceIcons() {
    static const PictureFiles files = [] {
        PictureFiles f;
        for (int32_t o = 0; o <= 4; ++o) f.push_back({9090 + o, Numbered("BMP\\ICON\\Maus_Team", o, ".bmp")});
        for (int32_t p = 1; p <= 4; ++p) f.push_back({9100 + p, Numbered("BMP\\ICON\\Team", p, ".bmp")});
        for (int32_t size : {24, 48, 62, 86})
            f.push_back({9200 + size, Numbered("BMP\\ICON\\", size, ".bmp")});
        const char* panel[] = {"-", "+", "%", "Spice", "V", "H"};
        for (int32_t i = 0; i < 6; ++i)
            f.push_back({9300 + i, "BMP\\ICON\\" + std::string(panel[i]) + ".bmp"});
        for (int32_t s = 0; s <= 3; ++s) f.push_back({9500 + s, Numbered("BMP\\ICON\\auto_", s, ".bmp")});
        f.push_back({9504, "BMP\\ICON\\Verkauf.bmp"});
        f.push_back({9506, "BMP\\ICON\\ZOOM_-.bmp"});
        f.push_back({9507, "BMP\\ICON\\ZOOM_+.bmp"});
        return f;
    }();
    return files;
}

void LoadTextures(game::Session& game, const PictureFiles& files) {
    for (const PictureFile& p : files) LoadTexture(game, p.Number, p.File);
}

// A picture whose load is not tested: a missing file leaves its number empty.
void LoadUntested(rt::Screen& screen, int32_t n, std::string_view file, bool withSprite) {
    if (screen.LoadPictureFile(n, file) && withSprite) screen.CreateSprite3D(n);
}

void CreateFilledPicture(rt::Screen& screen, int32_t n, rt::Rgb colour) {
    screen.CreatePicture(n, 1, 1);
    if (rt::Image* image = screen.EditPicture(n)) image->pixels[0] = rt::ToArgb(colour);
}

void LoadGlyphStrip(game::Session& game) {
    const int32_t width = game.Display.ScreenWidth;
    for (int32_t w : {1280, 1152, 1024, 800, 640})
        if (w == width)
            LoadUntested(*game.Screen, game::kGlyphStrip, Numbered("BMP\\Zeichensatz", w, "-.bmp"), false);
}

// The first drawn sizes at the start-up zoom: terrain tiles overlap by a pixel, edges and decorations fit
// the cell, the small icons are 8 pixels.
void SetFirstSpriteSizes(rt::Screen& screen, float zoomScale) {
    SizeZoomedSprites(screen, zoomScale);
    for (int32_t n : {9224, 9248, 9262, 9286}) screen.SetSprite3DSize(n, 8, 8);
}

// The slices are cut in memory; the file that the last one is written to is a by-product of the loading
// and may fail to be written.
void LoadGlobeSlices(game::Session& game) {
    rt::Screen& screen = *game.Screen;
    rt::Image last;
    for (int32_t c = 0; c < kGlobeColumns; ++c) {
        DrawLoadingScreen(game, 55 + c / 2);
        for (int32_t r = 0; r < kGlobeRows; ++r) {
            rt::Image slice = CutGlobeSlice(*screen.PictureImage(game::kGlobeTexture), r, c);
            const int32_t n = GlobeSliceNumber(r, c);
            if (r == kGlobeRows - 1 && c == kGlobeColumns - 1) last = slice;
            if (!screen.CreatePicture(n, slice.width, slice.height)) continue;
            *screen.EditPicture(n) = std::move(slice);
            screen.CreateSprite3D(n);
        }
    }
    const std::vector<uint8_t> bytes = rt::EncodeBmp24(last);
    rt::WriteFileAtomically(kSliceFile,
                            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void RecordPictureSizes(game::Session& game, int32_t n) {
    game.World->PictureSizes.Set(n, game.Screen->PictureWidth(n), game.Screen->PictureHeight(n));
}

}  // namespace

void LoadAllGraphics(game::Session& game) {
    rt::Screen& screen = *game.Screen;
    screen.SetFiltering(true);
    screen.SetTransparentColour(kBlack);
    LoadGlyphStrip(game);
    LoadUntested(screen, game::kGroupDigits, "BMP\\Gruppe.bmp", false);
    game.MapLists = ListMaps();

    DrawLoadingScreen(game, 5);
    LoadTextures(game, EffectPictures());
    CreateFilledPicture(screen, 50, {255, 128, 0});
    CreateFilledPicture(screen, 51, {255, 0, 0});
    LoadTextures(game, ResearchIcons());

    DrawLoadingScreen(game, 10);
    LoadTextures(game, WorldPictures());
    for (const NamedPicture& set : kTileSets) {
        DrawLoadingScreen(game, set.Number / 20 + 10);
        LoadTextures(game, TileSet(set));
    }
    LoadTextures(game, Decorations());
    DrawLoadingScreen(game, 45);

    LoadTextures(game, InterfacePanels());
    LoadUntested(screen, 9020, "BMP\\Kegel3.jpg", true);
    LoadUntested(screen, 9021, "BMP\\Licht.jpg", true);
    LoadTextures(game, CursorsAndSwatches());
    DrawLoadingScreen(game, 50);
    LoadTextures(game, InterfaceIcons());

    SetFirstSpriteSizes(screen, game.Display.ZoomScale);
    // The sun and the globe texture are not loaded with LoadTexture: without them the program ends silently.
    screen.LoadPictureFile(game::kSun, "BMP\\Sonne.jpg");
    if (!screen.CreateSprite3D(game::kSun)) EndProgram(game, kExitFailed);
    screen.SetFiltering(true);
    DrawLoadingScreen(game, 55);
    if (!screen.LoadPictureFile(game::kGlobeTexture, "BMP\\text9.jpg")) EndProgram(game, kExitFailed);
    LoadGlobeSlices(game);

    screen.ClearScreen(kBlack);
    LoadUntested(screen, game::kLightSpot, "BMP\\Licht.jpg", true);
    screen.SetPictureKey(game::kLightSpot, kLightSpotKey);
    for (int32_t n = 0; n < play::PictureSizeTable::kCount; ++n) RecordPictureSizes(game, n);
}

void LoadShadowsForHour(game::Session& game) {
    const std::string hour = std::to_string(game.World->Hour);
    for (const NamedPicture& s : kShadows)
        LoadTexture(game, s.Number, "BMP\\O\\Schatten\\" + std::string(s.Name) + "_" + hour + ".bmp");
    SizeShadowSprites(game);
    for (const NamedPicture& s : kShadows) RecordPictureSizes(game, s.Number);
}

void SizeZoomedSprites(rt::Screen& screen, float zoomScale) {
    const int32_t cell = rt::Round(32.0 * zoomScale);
    // The terrain tiles overlap their neighbours by a pixel; darkness, fog edges and decorations do not.
    for (int32_t n = 3900; n <= 6000; ++n) screen.SetSprite3DSize(n, cell + 1, cell + 1);
    for (int32_t n = 4900; n <= 4920; ++n) screen.SetSprite3DSize(n, cell, cell);
    for (int32_t n = 3900; n <= 4000; ++n) screen.SetSprite3DSize(n, cell, cell);
}

void SizeShadowSprites(game::Session& game) {
    for (const NamedPicture& s : kShadows) {
        const int32_t size =
            rt::Round(rt::Half(game.Screen->PictureWidth(s.Number)) * double{game.Display.ZoomScale});
        game.Screen->SetSprite3DSize(s.Number, size, size);
    }
}

}  // namespace game
