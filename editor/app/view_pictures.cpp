/*
 * Fills the number-to-image map that the view draws from. Each table entry is read as a bitmap,
 * made opaque except for its black pixels, scaled to its shown size and stored under its number. A
 * file that cannot be read leaves its number out, and the drawing code skips numbers it does not
 * find.
 */
#include "editor/app/view_pictures.h"

#include <optional>
#include <span>
#include <string>

#include "runtime/core/files.h"
#include "runtime/core/image.h"

namespace editor {
namespace {

// The largest shipped picture is far below this.
constexpr uint64_t kMaxPictureBytes = 16u * 1024 * 1024;

// The number is 100 plus the ground code for tiles and the ItemId for objects; size is the edge in
// view pixels, where one map tile is 30.
struct PictureFile {
    int32_t number;
    const char* file;
    int32_t size;
};

// The order does not matter, as the pictures are looked up by number. A new type shows in the view
// only once it has an entry here that loads.
constexpr PictureFile kPictures[] = {
    {101, "BMP\\B\\TEX_Erde.bmp", 30},
    {102, "BMP\\B\\TEX_Sand.bmp", 30},
    {103, "BMP\\B\\TEX_Wueste.bmp", 30},
    {104, "BMP\\B\\TEX_Stein.bmp", 30},
    {105, "BMP\\B\\TEX_Spice.bmp", 30},
    {2001, "BMP\\E\\Bagger.bmp", 30},
    {2002, "BMP\\E\\Sammler.bmp", 30},
    {2101, "BMP\\E\\Infanterie.bmp", 15},
    {2102, "BMP\\E\\Panzerfaust.bmp", 15},
    {2103, "BMP\\E\\Lasertrup.bmp", 15},
    {2107, "BMP\\E\\Pionier.bmp", 15},
    {2201, "BMP\\E\\MG-Speeder.bmp", 30},
    {2203, "BMP\\E\\Laser-Speeder.bmp", 30},
    {2206, "BMP\\E\\Ionen-Speeder.bmp", 30},
    {2302, "BMP\\E\\Kugel-Quad.bmp", 30},
    {2304, "BMP\\E\\Raketen-Quad.bmp", 30},
    {2305, "BMP\\E\\Plasma-Quad.bmp", 30},
    {2402, "BMP\\E\\Kugel-Panzer.bmp", 30},
    {2403, "BMP\\E\\Laser-Panzer.bmp", 30},
    {2404, "BMP\\E\\Raketen-Panzer.bmp", 30},
    {2501, "BMP\\E\\MG-Roboter.bmp", 30},
    {2505, "BMP\\E\\Plasma-Roboter.bmp", 30},
    {2506, "BMP\\E\\Ionen-Roboter.bmp", 30},
    {2604, "BMP\\E\\Raketen-Gleiter.bmp", 30},
    {2605, "BMP\\E\\Plasma-Gleiter.bmp", 30},
    {2606, "BMP\\E\\Ionen-Gleiter.bmp", 30},
    {1052, "BMP\\O\\Kugel-Wachturm.bmp", 30},
    {1054, "BMP\\O\\Raketen-Wachturm.bmp", 30},
    {1056, "BMP\\O\\Ionen-Wachturm.bmp", 30},
    {1000, "BMP\\O\\15.bmp", 30},
    {1300, "BMP\\O\\Verbrennungsanlage.bmp", 90},
    {1100, "BMP\\O\\Solarzelle.bmp", 60},
    {1200, "BMP\\O\\kleine-Fabrik.bmp", 60},
    {1210, "BMP\\O\\Kaserne.bmp", 60},
    {1220, "BMP\\O\\Speeder-Fabrik.bmp", 90},
    {1230, "BMP\\O\\Quad-Fabrik.bmp", 90},
    {1240, "BMP\\O\\Panzer-Fabrik.bmp", 90},
    {1250, "BMP\\O\\Roboter-Fabrik.bmp", 90},
    {1260, "BMP\\O\\Gleiter-Fabrik.bmp", 90},
    {1400, "BMP\\O\\Forschungslabor.bmp", 60},
    {1410, "BMP\\O\\Radarzentrale.bmp", 60},
    {1420, "BMP\\O\\Arzt.bmp", 60},
    {900, "BMP\\ICON\\Zie-l-.bmp", 30},
};

// Works on the full-size pixels first and scales last. After smooth scaling, edge pixels are
// mixtures and the exact test for black would miss them.
QImage Shown(const rt::Image& picture, int32_t size) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int32_t y = 0; y < picture.height; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int32_t x = 0; x < picture.width; ++x) {
            // Sets the alpha byte whatever it held before, so 0x00010101 becomes an opaque
            // 0xFF010101.
            uint32_t p = picture.At(x, y) | 0xFF000000u;
            line[x] = (p & 0xFFFFFFu) == 0 ? 0 : p;  // black is transparent
        }
    }
    // The aspect ratio is ignored: a picture that is not square is stretched to fill size x size.
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

// A picture already stored under the number is replaced; on failure the map stays as it was, with
// any earlier picture still in place.
bool LoadEditorTexture(ViewPictures& pictures, int32_t number, std::string_view file, int32_t size) {
    std::optional<rt::Image> picture = rt::ReadBmpFile(file, kMaxPictureBytes);
    if (!picture) return false;
    pictures[number] = Shown(*picture, size);
    return true;
}

ViewPictures LoadViewPictures() {
    ViewPictures pictures;
    // Ground code 0 is drawn as picture 100. Its colour is (1, 1, 1) because pure black would turn
    // transparent in Shown.
    pictures[100] = Shown(rt::Image(64, 64, rt::Argb(1, 1, 1)), 30);
    // The result is ignored on purpose of the contract: one unreadable file costs only its own
    // picture.
    for (const PictureFile& p : kPictures) LoadEditorTexture(pictures, p.number, p.file, p.size);
    return pictures;
}

}  // namespace editor
